#pragma once

#include "numbers/Sums.h"

#include <QSize>

class QPainter;

// The arithmetic worksheets: a bordered page of ten cells, two to a row,
// each with its letter a) … j) and one sum to work out; the answers are not
// printed. Drawn on any painter over a page of `page` device units, so the
// same routine serves the printer, a PDF and a picture.
namespace sumsheet {

// Arithmetic 1: every sum in columns, the sign placed for three-digit
// numbers when the largest number is above 99.
void paint1(QPainter &painter, QSize page, const sums::Sheet &sheet, int largest);

// Arithmetic 2: addition and subtraction in columns, multiplication (with a
// filled dot) and division on one line.
void paint2(QPainter &painter, QSize page, const sums::Sheet &sheet);

} // namespace sumsheet
