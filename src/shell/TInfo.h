#pragma once

#include "shell/HelpWindows.h"

// About the program: general information with a picture, every key of the
// program, and the warranty page. It opens on the page it was closed on.
class TInfo : public TextPagesWindow {
    Q_OBJECT
public:
    explicit TInfo(TFMain &main);
};
