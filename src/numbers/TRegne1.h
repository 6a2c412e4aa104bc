#pragma once

#include "shell/ExerciseWindow.h"

// Sums with plus and minus up to a chosen largest number.
class TRegne1 : public ExerciseWindow {
    Q_OBJECT
public:
    explicit TRegne1(TFMain &main);
};
