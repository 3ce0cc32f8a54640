#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>

namespace pikarin {

// How the windows read to a screen reader (through Qt's accessibility, which the desktop's
// AT-SPI bridge serves to Orca and the like). Windows and controls carry an accessible name
// (setAccessibleName) and, where the kind Qt would guess is wrong, a role set here; pictures that
// carry meaning have a description, decorative ones are hidden.

// Makes the game's accessible interfaces the ones Qt uses. Safe to call more than once.
void InstallAccessibility();

// How long a window opened by a key waits before a control in it takes the focus, in
// milliseconds. Orca 48 handles a key only after the game has acted on it: a control that already
// holds the focus in the window the key opened becomes Orca's focus unsaid, and the focus event
// about it is then dropped as nothing new. By this time Orca has dealt with the key.
inline constexpr int kFocusAfterOpeningMs = 250;

// `widget` reads as `role` (a window, a button, a picture...).
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);
// `widget` is decoration: screen readers skip it.
void MarkDecorative(QWidget* widget);
// A role or decoration was given to `widget` here.
bool IsDescribed(const QWidget* widget);

// `widget`, or a widget it lies in, is out of sight: under an opaque sibling drawn over it (the
// board and its labels under the story screen), or parked outside its parent's area. Screen
// readers are told it is not showing.
bool CoveredOnScreen(const QWidget* widget);

}  // namespace pikarin
