#pragma once

#include <QFont>
#include <QRect>

#include <optional>

namespace kv {

// A ring of small square marks around the dial: the point at `radius` × W (see
// dial::point) plus `box` (right and bottom edges exclusive) is outlined with `penWidth`.
struct MarkStyle {
    double radius = 0;
    int penWidth = 1;
    QRect box;
};

// A hand: its length as a fraction of the face width, and its pen width.
struct HandStyle {
    double length = 0;
    int width = 1;
};

// What a clock face looks like, as each clock window draws it: a yellow face with a
// blue rim, black numerals, marks and hands. Lengths and radii are fractions of the
// face width W.
struct FaceStyle {
    int rimInset = 3; // the rim is the ellipse (inset, inset, W - inset, H - inset)
    int rimWidth = 4;
    QFont numeralFont;
    double numeralRadius = 0.43;
    int numeralStep = 1; // 1: all twelve numerals; 3: only 3, 6, 9 and 12
    std::optional<MarkStyle> minuteMarks;
    MarkStyle hourMarks;
    HandStyle hourHand;
    HandStyle minuteHand;
    std::optional<HandStyle> secondHand;

    // The large face of the analog clock window, with second hand and minute marks.
    // `scale` is the screen height / 600.
    static FaceStyle analogClock(double scale);
    // The three small faces to choose from: numerals at the quarters, no minute marks.
    static FaceStyle choiceClock();
    // The face that the pupil sets with buttons: all numerals, hands widened with `scale`.
    static FaceStyle settingClock(double scale);

    // The same look drawn at `ratio` device pixels to one: every size in
    // pixels or points multiplied, the fractions of the face kept.
    FaceStyle scaled(double ratio) const;
};

} // namespace kv
