#pragma once

#include "shell/ExerciseWindow.h"

// Writing sentences that were first shown and read.
class TFSkriveSetn : public ExerciseWindow {
    Q_OBJECT
public:
    explicit TFSkriveSetn(TFMain &main);
};
