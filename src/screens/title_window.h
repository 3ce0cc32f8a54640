#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>
#include <string_view>

#include "host/sound.h"
#include "input/commands.h"
#include "screens/controls.h"
#include "screens/desktop.h"

namespace pikarin {

class Voice;
class TitleImage;

// The title window and the program's first: two curtains slide apart over the title
// picture and uncover two word buttons. The first menu offers start and end, start leads to the
// second, which offers the story and the versus mode.
//
// Constructing it opens it: the first menu is set up, the title music starts and the curtains
// begin to open. Create it with new: choosing the story unloads it (it
// is hidden at once and deleted once control is back in the event loop), then calls
// `open_main_window`, which must not touch the title window.
class TitleWindow : public QWidget, public input::CommandTaker {
 public:
  // `sound` plays the title music and the menu's sounds.
  TitleWindow(std::function<void()> open_main_window, Desktop desktop, QWidget* parent = nullptr);
  ~TitleWindow() override;

  // One tick of the curtain timer (every 100 ms): the curtains move 10 pixels apart.
  void Tick();
  // Left and Right light a button, Confirm clicks the lit one, Cancel asks to end.
  bool TakeCommand(input::CommandEvent event) override;

  // The window's state, for tests.
  int menu_level() const { return menu_level_; }
  bool hover_on_first() const { return lit_ == Lit::First; }
  bool unloaded() const { return unloaded_; }
  QTimer& curtain_timer() { return curtain_timer_; }

  // Controls, for tests. Positions are in the client area, inside the one-pixel border.
  QWidget* client() const { return client_; }
  const ImageControl* left_curtain() const { return left_curtain_; }
  const ImageControl* right_curtain() const { return right_curtain_; }
  const ImageControl* first_button() const;   // first button
  const ImageControl* second_button() const;  // second button
  const ImageControl* close_mark() const;     // close mark

 protected:
  // A close request from the desktop asks the same question as the close mark.
  void closeEvent(QCloseEvent* event) override;
  // The keys give the window's commands.
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void BuildControls();
  // Which button shows its lit picture: the mouse over it, or the keyboard's choice.
  enum class Lit { None, First, Second };

  void MoveOverFirst();
  void MoveOverSecond();
  // Lights a button, with the choosing sound.
  void Light(Lit button);
  void DescribeForScreenReaders();
  // The buttons show the words of the menu, the lit one lit, and are named by their words; a
  // screen reader is told which one is lit.
  void ShowMenu();
  void ClickFirst();
  void ClickSecond();
  // The exit question; from the keys it starts on No, so a Return meant for the menu ends
  // nothing.
  void ConfirmExit(platform::FirstAnswer first = platform::FirstAnswer::Yes);

  std::function<void()> open_main_window_;
  Desktop desktop_;
  // The first menu (すたーと, えんど) or the second (おはなし, たいせん).
  int menu_level_ = 0;
  Lit lit_ = Lit::None;
  bool unloaded_ = false;

  QWidget* client_ = nullptr;
  Voice* voice_ = nullptr;
  TitleImage* first_button_ = nullptr;
  TitleImage* second_button_ = nullptr;
  TitleImage* close_mark_ = nullptr;
  ImageControl* left_curtain_ = nullptr;
  ImageControl* right_curtain_ = nullptr;
  QTimer curtain_timer_;
};

}  // namespace pikarin
