#include "numbers/TRegne1.h"

TRegne1::TRegne1(TFMain &main) : ExerciseWindow(main, 32)
{
    addPrintButton();
}
