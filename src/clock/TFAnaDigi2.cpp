#include "clock/TFAnaDigi2.h"

TFAnaDigi2::TFAnaDigi2(TFMain &main) : ExerciseWindow(main, 43)
{
}
