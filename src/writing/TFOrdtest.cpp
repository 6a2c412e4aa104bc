#include "writing/TFOrdtest.h"

TFOrdtest::TFOrdtest(TFMain &main) : ExerciseWindow(main, 23)
{
}
