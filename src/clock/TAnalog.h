#pragma once

#include "shell/ExerciseWindow.h"

// Reading an analog clock.
class TAnalog : public ExerciseWindow {
    Q_OBJECT
public:
    explicit TAnalog(TFMain &main);
};
