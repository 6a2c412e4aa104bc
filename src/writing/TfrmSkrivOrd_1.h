#pragma once

#include "shell/ExerciseWindow.h"

// Writing words from the word lists.
class TfrmSkrivOrd_1 : public ExerciseWindow {
    Q_OBJECT
public:
    explicit TfrmSkrivOrd_1(TFMain &main);
};
