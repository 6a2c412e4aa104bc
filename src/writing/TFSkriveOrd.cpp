#include "writing/TFSkriveOrd.h"

TFSkriveOrd::TFSkriveOrd(TFMain &main) : ExerciseWindow(main, 20)
{
}
