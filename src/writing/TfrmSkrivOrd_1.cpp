#include "writing/TfrmSkrivOrd_1.h"

TfrmSkrivOrd_1::TfrmSkrivOrd_1(TFMain &main) : ExerciseWindow(main, 21)
{
}
