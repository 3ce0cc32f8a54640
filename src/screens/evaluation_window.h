#pragma once

#include <QLabel>
#include <QMargins>
#include <QWidget>
#include <functional>
#include <string>

namespace pikarin {

// Form5, the evaluation window: the final opponent's ratings of every candidate square, newest
// block on top, as plain lines on white. A small tool window of its own, without an owner.
class Form5 : public QWidget {
 public:
  // `closed` runs when the player closes the window with its close box.
  explicit Form5(std::function<void()> closed);

  // Shows `text`, whose carriage returns start new lines.
  void ShowText(const std::string& text);
  QString text() const { return label1_->text(); }

  // The window's size with its frame and title bar.
  static constexpr QSize kOuterSize{209, 504};

 protected:
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Sizes the inside so that the framed window has kOuterSize.
  void FitOuterSize();

  std::function<void()> closed_;
  QMargins fitted_frame_;
  QLabel* label1_;
};

}  // namespace pikarin
