#pragma once

#include "shell/ExerciseWindow.h"

// The numbers 0 to 15 with dots.
class TFTallene : public ExerciseWindow {
    Q_OBJECT
public:
    explicit TFTallene(TFMain &main);
};
