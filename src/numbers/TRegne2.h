#pragma once

#include "shell/ExerciseWindow.h"

// Sums with the four operations.
class TRegne2 : public ExerciseWindow {
    Q_OBJECT
public:
    explicit TRegne2(TFMain &main);
};
