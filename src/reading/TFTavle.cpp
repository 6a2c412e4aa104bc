#include "reading/TFTavle.h"

TFTavle::TFTavle(TFMain &main) : ExerciseWindow(main, 11)
{
    addPrintButton();
}
