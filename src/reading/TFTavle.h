#pragma once

#include "shell/ExerciseWindow.h"

// A board of letter buttons that sound their letter.
class TFTavle : public ExerciseWindow {
    Q_OBJECT
public:
    explicit TFTavle(TFMain &main);
};
