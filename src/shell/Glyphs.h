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
// Draws the twig into the rectangle (0, 0, size).
void paintTwig(QPainter &painter, QSizeF size);
// Draws the twig in the middle of a square of `side`: the program's icon, and
// what its icon files are made from.
void paintTwigIcon(QPainter &painter, int side);
// The windows' icon: the icon theme's `themeName`, the picture the desktop's
// menu shows for the program, where one is installed; else the twig.
QIcon programIcon(const QString &themeName);
