#include "reading/TFLeseOrd.h"

TFLeseOrd::TFLeseOrd(TFMain &main) : ExerciseWindow(main, 12)
{
}
