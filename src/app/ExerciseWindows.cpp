/*
 * Constructs every exercise window against the main menu and hands each to the menu's addExercise
 * in the order listed; only then are the help windows made.
 */
#include "app/ExerciseWindows.h"

#include "clock/TAnalog.h"
#include "clock/TDigital.h"
#include "clock/TFAnaDigi.h"
#include "clock/TFAnaDigi2.h"
#include "numbers/TFTallene.h"
#include "numbers/THvorMange.h"
#include "numbers/TRegne1.h"
#include "numbers/TRegne2.h"
#include "reading/TFBokstav.h"
#include "reading/TFLeseOrd.h"
#include "reading/TFLeseSetn.h"
#include "reading/TFTavle.h"
#include "shell/TFMain.h"
#include "writing/TFOrdtest.h"
#include "writing/TFSkriveOrd.h"
#include "writing/TFSkriveSetn.h"
#include "writing/TfrmSkrivOrd_1.h"

void createExerciseWindows(TFMain &main)
{
    ExerciseWindow *windows[] = {
        new TfrmSkrivOrd_1(main), new TFBokstav(main), new TFLeseOrd(main), new TFLeseSetn(main),
        new TFSkriveOrd(main),    new TFOrdtest(main), new TFSkriveSetn(main), new TFTallene(main),
        new THvorMange(main),     new TFAnaDigi(main), new TFAnaDigi2(main),  new TFTavle(main),
        new TRegne1(main),        new TRegne2(main),   new TAnalog(main),     new TDigital(main),
    };
    // Registration follows construction of all sixteen, so no window is registered before the
    // others exist.
    for (ExerciseWindow *window : windows)
        main.addExercise(window);
    // Called last, so every exercise is already registered when the help windows are created.
    main.createHelpWindows();
}
