#pragma once

#include <QPoint>
#include <QSize>

// The arithmetic of an analog clock face, in image pixels with y growing downwards.
// Rounding is to the nearest integer, halves to even; the centre is (W div 2, H div 2).
namespace kv::dial {

QPoint centre(QSize face);

// The point at `radius` from the centre in the direction `theta`, measured clockwise
// from 12 o'clock: (round(sin θ × r + W div 2), round(H div 2 − cos θ × r)).
// Numerals and marks are placed by it.
QPoint point(QSize face, double theta, double radius);

// Hand angles, measured clockwise from 3 o'clock: the hour hand moves on with the minutes.
double hourAngle(int hour, int minute);
double minuteAngle(int minute);
double secondAngle(int second);

// The end of a hand of `length` pixels at `angle`: centre + (round(cos α × L), round(sin α × L)).
QPoint handEnd(QPoint centre, double angle, double length);

} // namespace kv::dial
