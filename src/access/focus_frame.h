#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

namespace pikarin {

// The keyboard focus, drawn plainly for players who see little: a frame three pixels wide, its
// outer two pixels in whichever of navy and white stands out on `background`, its inner pixel in
// the other, so it shows on any colour.
void DrawFocusFrame(QPainter& painter, const QRect& rect, const QColor& background);

// Qt's own controls (push buttons, text fields, in every window and message box) draw the same
// frame around the keyboard focus. Safe to call more than once.
void InstallFocusFrames();

}  // namespace pikarin
