#pragma once

#include "shell/ExerciseWindow.h"

// Counting dots and answering.
class THvorMange : public ExerciseWindow {
    Q_OBJECT
public:
    explicit THvorMange(TFMain &main);
};
