#include "reading/LetterSheets.h"

#include "platform/Rounding.h"
#include "shell/Widgets.h"

#include <QPainter>

namespace reading {

namespace {

// Longest texts a sheet prints: a caption or word longer than this is cut.
constexpr int MaxPageText = 40;
constexpr int MaxCellText = 4;

// Draws text with its cell's top-left corner at (left, top), as the sheets'
// positions are reckoned: from the text's full height, not its baseline.
void textOut(QPainter &painter, int left, int top, const QString &text)
{
    painter.drawText(left, top + painter.fontMetrics().ascent(), text);
}

int textWidth(const QPainter &painter, const QString &text)
{
    return painter.fontMetrics().horizontalAdvance(text);
}

} // namespace

void paintLetterPage(QPainter &painter, QSize page, const LetterPage &sheet)
{
    using kv::round;
    const int W = page.width(), H = page.height();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    painter.setPen(QPen(Qt::black, 5));
    painter.setBrush(Qt::white);
    painter.drawRect(QRect(QPoint(round(0.02 * W), round(0.02 * H)), QPoint(round(0.98 * W), round(0.98 * H))));

    painter.setFont(arialFont(360, true));
    painter.setPen(sheet.letterColour);
    const QString letter = sheet.letter.left(MaxPageText);
    const int letterHeight = painter.fontMetrics().height();
    const double letterRise = sheet.upperCase ? 0.2 : 0.1;
    textOut(painter, (W - textWidth(painter, letter)) / 2, round(letterRise * (H - letterHeight)), letter);

    // The picture is about 50 mm high on A4 and keeps its shape on screen; a
    // page without one prints the letter and the word alone.
    if (!sheet.picture.isNull() && sheet.pictureAspect > 0) {
        const int h = round(H * 50 / 300.0);
        const int w = round(W * (sheet.pictureAspect * 50) / 210);
        sheet.picture.paint(painter, QRectF((W - w) / 2, round(0.75 * (H - h)), w, h));
    }

    painter.setFont(arialFont(60, true));
    painter.setPen(Qt::blue);
    const QString word = sheet.word.left(MaxPageText);
    const int wordHeight = painter.fontMetrics().height();
    textOut(painter, (W - textWidth(painter, word)) / 2, round(0.92 * (H - wordHeight)), word);
    painter.restore();
}

void paintLetterBoard(QPainter &painter, QSize page, const QList<BoardCell> &cells)
{
    using kv::round;
    const int W = page.width(), H = page.height();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(arialFont(48, true));

    // Horizontal measures follow from vertical ones, so that the cells have
    // the same shape on paper whatever the page's proportions.
    const double r = (double(W) / H) * (210.0 / 300.0);
    const int mV = round(0.025 * H), mH = round(mV * r);
    painter.setPen(QPen(Qt::black, 5));
    painter.setBrush(Qt::white);
    painter.drawRect(QRect(QPoint(mH, mV), QPoint(W - mH, H - mV)));

    painter.setBrush(QColor(255, 255, 128));
    const int gV = round(0.01 * H), gH = round(gV * r);
    const int cH = (H - 2 * mV - 6 * gV) / 5;
    const int cW = round(cH * r);
    const int L0 = (W - 6 * cW - 5 * gH) / 2;
    const int textHeight = painter.fontMetrics().height();
    for (int k = 0; k < cells.size(); ++k) {
        const int x = L0 + gH + (k % 6) * (cW + gH);
        const int y = mV + gV + (k / 6) * (cH + gV);
        painter.setPen(QPen(Qt::black, 5));
        painter.drawRect(QRect(QPoint(x, y), QPoint(x + cW, y + cH)));
        const QString caption = cells.at(k).caption.left(MaxCellText);
        painter.setPen(cells.at(k).colour);
        textOut(painter, x + (cW - textWidth(painter, caption)) / 2, y + round(0.6 * (cH - textHeight)), caption);
    }
    painter.restore();
}

} // namespace reading
