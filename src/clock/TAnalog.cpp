#include "clock/TAnalog.h"

TAnalog::TAnalog(TFMain &main) : ExerciseWindow(main, 40)
{
}
