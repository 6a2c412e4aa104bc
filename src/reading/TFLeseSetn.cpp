#include "reading/TFLeseSetn.h"

TFLeseSetn::TFLeseSetn(TFMain &main) : ExerciseWindow(main, 13)
{
}
