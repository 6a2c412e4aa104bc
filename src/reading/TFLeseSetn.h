#pragma once

#include "shell/ExerciseWindow.h"

// Sentences in word boxes, read word by word.
class TFLeseSetn : public ExerciseWindow {
    Q_OBJECT
public:
    explicit TFLeseSetn(TFMain &main);
};
