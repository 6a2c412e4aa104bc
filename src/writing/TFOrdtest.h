#pragma once

#include "shell/ExerciseWindow.h"

// A word, spoken and shown briefly, written from memory and scored.
class TFOrdtest : public ExerciseWindow {
    Q_OBJECT
public:
    explicit TFOrdtest(TFMain &main);
};
