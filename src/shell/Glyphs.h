#pragma once

#include <QIcon>
#include <QPixmap>

// The small pictures on the program's buttons, drawn in code so that the
// buttons look the same wherever the program runs.
enum class Glyph { Close, Change, Help, Read, Next, Previous, Print, Quit, Ok, Cancel };

QIcon glyph(Glyph which);

class QPainter;

// The program's own picture, a twig with leaves, drawn to fill `size`: the
// splash shows it large, the info window beside its text.
QPixmap twigPicture(QSize size);
// Draws the twig into the rectangle (0, 0, size); the program's icon files
// are made from it too.
void paintTwig(QPainter &painter, QSizeF size);
