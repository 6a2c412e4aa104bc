#pragma once

#include "shell/ExerciseWindow.h"

// A word spelled out in letter boxes under its picture, sounded out letter by letter.
class TFLeseOrd : public ExerciseWindow {
    Q_OBJECT
public:
    explicit TFLeseOrd(TFMain &main);
};
