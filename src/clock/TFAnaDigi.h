#pragma once

#include "shell/ExerciseWindow.h"

// Choosing the analog clock that shows a digital time.
class TFAnaDigi : public ExerciseWindow {
    Q_OBJECT
public:
    explicit TFAnaDigi(TFMain &main);
};
