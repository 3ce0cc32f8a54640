#pragma once

#include <QLabel>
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

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::function<void()> closed_;
  QLabel* label1_;
};

}  // namespace pikarin
