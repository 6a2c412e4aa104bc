#include "clock/TDigital.h"

TDigital::TDigital(TFMain &main) : ExerciseWindow(main, 41)
{
}
