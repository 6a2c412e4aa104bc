#pragma once

#include "shell/ExerciseWindow.h"

// The alphabet page by page: a letter with its picture and word.
class TFBokstav : public ExerciseWindow {
    Q_OBJECT
public:
    explicit TFBokstav(TFMain &main);
};
