#pragma once

#include <QLabel>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>
#include <string>

namespace pikarin {

// The evaluation window: the final opponent's ratings of every candidate square, newest
// block on top, as plain lines on white. A small tool window of its own, without an owner.
class EvaluationWindow : public QWidget {
 public:
  // `closed` runs when the player closes the window with its close box.
  explicit EvaluationWindow(std::function<void()> closed);

  // Shows `text`, whose carriage returns start new lines.
  void ShowText(const std::string& text);
  QString text() const { return text_->text(); }

  // The window's size with its frame and title bar.
  static constexpr QSize kOuterSize{209, 504};

  // Where the window opens (its inside's top-left) beside the main window's frame `main`
  // on the `screen` area, `outer` being its size with the frame: on the right where that has
  // room, else on the left, level with the main window's top; where neither side has room,
  // against the screen's right edge, over the main window's right part and away from its board,
  // on the left.
  static QPoint PlaceBeside(const QRect& main, const QSize& outer, const QRect& screen);

 protected:
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Sizes the inside so that the framed window has kOuterSize.
  void FitOuterSize();

  std::function<void()> closed_;
  QMargins fitted_frame_;
  QLabel* text_;
};

}  // namespace pikarin
