#pragma once

#include <QColor>
#include <QCursor>
#include <QLabel>
#include <QRect>
#include <QWidget>
#include <functional>
#include <vector>

#include "screens/picture.h"

namespace pikarin {

class FocusRing;

// The layout's Japanese typeface; the platform maps it to an installed font of its metrics.
inline QString kGothic() {
  return QStringLiteral("ＭＳ Ｐゴシック");
}

// Windows are laid out in twips, 15 to a pixel at 96 dots per inch.
constexpr int Px(int twips) {
  return twips / 15;
}
// A control's place and size given in twips, as the layout tables write them.
constexpr QRect TwipRect(int left, int top, int width, int height) {
  return {Px(left), Px(top), Px(width), Px(height)};
}

// An image control: shows its picture stretched to its own size, or at the picture's natural
// size from its top-left corner. Clicks go to whatever lies below unless it takes them.
class ImageControl : public QWidget {
 public:
  ImageControl(QWidget* parent, QRect geometry, Picture picture, bool stretch);

  const Picture& picture() const { return picture_; }
  void SetPicture(const Picture& picture);
  // "Takes the picture of" another control, as the game copies pictures between controls.
  void TakePictureOf(const ImageControl& other) { SetPicture(other.picture()); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Picture picture_;
  bool stretch_;
};

// A filled rounded rectangle or oval with an optional border, drawn behind other controls.
class ShapeControl : public QWidget {
 public:
  enum class Kind { RoundedRectangle, Oval };
  ShapeControl(QWidget* parent, QRect geometry, Kind kind, QColor fill, QColor border,
               int border_width);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Kind kind_;
  QColor fill_;
  QColor border_;
  int border_width_;
};

// A label that runs a command when clicked: pressed and released over it with the left button.
// From the keyboard it is reached with Tab (or as its window arranges, see TakeKeyboardFocus):
// it then shows a plain focus frame, and Return, Enter or Space runs the command. Focus it got
// otherwise (the window opening) shows nothing and runs nothing, so the mouse sees the label as
// it always was.
class ClickableLabel : public QLabel {
  // A class of its own to Qt, so screen readers are told the role the game gives it rather
  // than a plain label's.
  Q_OBJECT

 public:
  using QLabel::QLabel;
  void SetCommand(std::function<void()> command) { command_ = std::move(command); }
  // Runs the command, as a click does.
  void Activate() {
    if (command_) command_();
  }
  // Takes the focus as the keyboard gives it: the frame shows, and Return runs the command.
  void TakeKeyboardFocus();
  bool has_keyboard_focus() const { return hasFocus() && keyboard_focus_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowFocusRing();

  std::function<void()> command_;
  bool pressed_ = false;
  bool keyboard_focus_ = false;
  bool keyboard_focus_asked_ = false;
  // The frame around it while it has the keyboard focus, made when first needed.
  FocusRing* ring_ = nullptr;
};

// A label with a transparent background, in a layout font and colour.
QLabel* MakeLabel(QWidget* parent, QRect geometry, const QString& text, const QFont& font,
                  QColor colour, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

// The children of `parent` (at any depth) that are controls of kind T. (The control classes
// have no meta-object of their own, so Qt's findChildren cannot tell them apart.)
template <typename T>
std::vector<T*> OfKind(const QWidget* parent) {
  std::vector<T*> found;
  for (QWidget* child : parent->findChildren<QWidget*>()) {
    if (auto* control = dynamic_cast<T*>(child)) found.push_back(control);
  }
  return found;
}

// A mouse pointer drawn from a 32 x 32 or 16 x 16 picture, with its hot spot in picture pixels.
QCursor PictureCursor(const Picture& picture, QPoint hot_spot);

}  // namespace pikarin
