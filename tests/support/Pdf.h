#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

// What poppler's tools read from a printed sheet: the tests check the paper,
// not the painter calls. Without the tools (scripts/test.sh installs
// poppler-utils) the answers match no sheet, so the checks fail.
namespace pdf {

// The text of page `page` (from 1), or of every page when `page` is 0.
QString text(const QByteArray &pdf, int page = 0);
int pageCount(const QByteArray &pdf);
// The first page's size in points (A4 portrait is 595 × 842).
QSize pageSize(const QByteArray &pdf);

} // namespace pdf
