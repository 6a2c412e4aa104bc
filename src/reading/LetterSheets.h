#pragma once

#include "pictures/Picture.h"

#include <QColor>
#include <QList>
#include <QSize>
#include <QString>

class QPainter;

// The printed sheets of the letters window and the letter board, drawn on
// any painter over a page of W × H device pixels (a printer page, a PDF, an
// image). Sizes are fractions of the page; fonts are Arial bold at fixed
// point sizes, so the painter's device must report its real resolution.
namespace reading {

// One letter page, portrait: the letter large at the top, the picture under
// it and the word at the bottom, inside a frame.
struct LetterPage {
    QString letter;          // as shown, in the window's letter case
    QColor letterColour;
    bool upperCase = true;   // capitals stand lower on the page
    QString word;
    pictures::Picture picture; // null: the page has the letter and the word only
    double pictureAspect = 0;  // width / height of the picture on screen
};
void paintLetterPage(QPainter &painter, QSize page, const LetterPage &sheet);

// One cell of the printed letter board: a caption in its colour.
struct BoardCell {
    QString caption;
    QColor colour;
};
// The letter board, landscape: the cells in rows of six on light yellow.
void paintLetterBoard(QPainter &painter, QSize page, const QList<BoardCell> &cells);

} // namespace reading
