#pragma once

#include <QIcon>

// The small pictures on the program's buttons, drawn in code so that the
// buttons look the same wherever the program runs.
enum class Glyph { Close, Change, Help, Read, Next, Previous, Print, Quit, Ok, Cancel };

QIcon glyph(Glyph which);
