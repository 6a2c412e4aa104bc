/*
 * Builds the clock windows' face presets and scales a face to device pixels. analogClock and
 * settingClock derive point sizes and pen widths from the screen scale. choiceClock and
 * settingClock start from smallFace, which has a thinner rim, numerals at 0.42 of the width and
 * two-pixel hour marks. scaled multiplies every size in pixels or points by the ratio and leaves
 * the fractions of the face unchanged.
 */
#include "clock/FaceStyle.h"

#include "platform/Rounding.h"

namespace kv {

namespace {

QFont boldFont(const QString &family, int pointSize)
{
    // An empty family leaves the application's default family in place.
    QFont font = family.isEmpty() ? QFont() : QFont(family);
    font.setPointSize(pointSize);
    font.setBold(true);
    return font;
}

// The small faces draw their hour marks at the point's lower right, two pixels square.
FaceStyle smallFace(int numeralPointSize)
{
    FaceStyle style;
    style.rimInset = 2;
    style.rimWidth = 2;
    style.numeralFont = boldFont({}, numeralPointSize);
    style.numeralRadius = 0.42;
    // The box starts at the point itself, unlike the analog face's box, which is centred on it.
    style.hourMarks = {0.36, 2, QRect(0, 0, 2, 2)};
    style.hourHand = {0.26, 3};
    style.minuteHand = {0.34, 2};
    return style;
}

} // namespace

FaceStyle FaceStyle::analogClock(double scale)
{
    FaceStyle style;
    // For example, scale 1.5 gives an 18-point numeral font.
    style.numeralFont = boldFont(QStringLiteral("Arial"), kv::round(scale * 12));
    style.minuteMarks = MarkStyle{0.38, 1, QRect(-1, -1, 2, 2)};
    style.hourMarks = {0.38, 2, QRect(-2, -2, 4, 4)};
    style.hourHand = {0.26, 3};
    style.minuteHand = {0.34, 2};
    style.secondHand = HandStyle{0.36, 1};
    return style;
}

FaceStyle FaceStyle::choiceClock()
{
    FaceStyle style = smallFace(6);
    style.numeralStep = 3;
    return style;
}

FaceStyle FaceStyle::settingClock(double scale)
{
    FaceStyle style = smallFace(kv::round(scale * 8));
    style.hourHand.width = kv::round(scale * 4);
    style.minuteHand.width = kv::round(scale * 2);
    return style;
}

FaceStyle FaceStyle::scaled(double ratio) const
{
    const auto px = [ratio](int pixels) { return kv::round(pixels * ratio); };
    const auto mark = [&](MarkStyle m) {
        m.penWidth = px(m.penWidth);
        // Each edge value is rounded on its own, so at ratio 2 the box (-1, -1, 2, 2) becomes (-2,
        // -2, 4, 4).
        m.box = QRect(px(m.box.x()), px(m.box.y()), px(m.box.width()), px(m.box.height()));
        return m;
    };
    FaceStyle style = *this;
    style.rimInset = px(rimInset);
    style.rimWidth = px(rimWidth);
    // A font sized in pixels reports a point size of -1, so its pixel size is scaled instead.
    if (numeralFont.pointSizeF() > 0)
        style.numeralFont.setPointSizeF(numeralFont.pointSizeF() * ratio);
    else
        style.numeralFont.setPixelSize(px(numeralFont.pixelSize()));
    // Only the rings and hands a style has are scaled; an absent optional one stays absent.
    if (minuteMarks)
        style.minuteMarks = mark(*minuteMarks);
    style.hourMarks = mark(hourMarks);
    style.hourHand.width = px(hourHand.width);
    style.minuteHand.width = px(minuteHand.width);
    if (secondHand)
        style.secondHand->width = px(secondHand->width);
    return style;
}

} // namespace kv
