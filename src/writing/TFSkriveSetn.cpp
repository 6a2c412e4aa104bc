#include "writing/TFSkriveSetn.h"

TFSkriveSetn::TFSkriveSetn(TFMain &main) : ExerciseWindow(main, 22)
{
}
