#pragma once

#include "shell/ExerciseWindow.h"

// Writing the word for a picture with the keyboard or with letter tiles.
class TFSkriveOrd : public ExerciseWindow {
    Q_OBJECT
public:
    explicit TFSkriveOrd(TFMain &main);
};
