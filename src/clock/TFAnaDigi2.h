#pragma once

#include "shell/ExerciseWindow.h"

// Setting an analog clock to a digital time.
class TFAnaDigi2 : public ExerciseWindow {
    Q_OBJECT
public:
    explicit TFAnaDigi2(TFMain &main);
};
