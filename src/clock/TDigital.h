#pragma once

#include "shell/ExerciseWindow.h"

// Reading a digital clock.
class TDigital : public ExerciseWindow {
    Q_OBJECT
public:
    explicit TDigital(TFMain &main);
};
