#include "reading/TFBokstav.h"

TFBokstav::TFBokstav(TFMain &main) : ExerciseWindow(main, 10)
{
    addPrintButton();
}
