#include "numbers/TRegne2.h"

TRegne2::TRegne2(TFMain &main) : ExerciseWindow(main, 33)
{
    addPrintButton();
}
