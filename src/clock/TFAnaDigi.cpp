#include "clock/TFAnaDigi.h"

TFAnaDigi::TFAnaDigi(TFMain &main) : ExerciseWindow(main, 42)
{
}
