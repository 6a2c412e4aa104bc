#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// What poppler's tools read from a printed sheet: the tests check the paper,
// not the painter calls. Without the tools (scripts/test.sh installs
// poppler-utils) the answers match no sheet, so the checks fail.
namespace pdf {

// The bytes of a PDF file the program wrote; empty when it cannot be read.
QByteArray file(const QString &path);

// The text of page `page` (from 1), or of every page when `page` is 0.
QString text(const QByteArray &pdf, int page = 0);
int pageCount(const QByteArray &pdf);
// The first page's size in points (A4 portrait is 595 × 842).
QSize pageSize(const QByteArray &pdf);
// The first page drawn in grey at `dpi` dots an inch; a null image when
// it cannot be drawn.
QImage firstPage(const QByteArray &pdf, int dpi);

} // namespace pdf
