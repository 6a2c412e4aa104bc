#include "numbers/TFTallene.h"

TFTallene::TFTallene(TFMain &main) : ExerciseWindow(main, 30)
{
    addPrintButton();
}
