#include "numbers/THvorMange.h"

THvorMange::THvorMange(TFMain &main) : ExerciseWindow(main, 31)
{
}
