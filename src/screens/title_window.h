#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>
#include <string_view>

#include "board/types.h"
#include "screens/controls.h"

namespace pikarin {

class TitleImage;

// What the title window asks of the sound layer. The game uses the real calls; tests put
// recorders in their place to hear which effect or piece was asked for, and when.
struct TitleSound {
  std::function<void(std::string_view name)> play_wave;   // PlayWave(name, 0)
  std::function<void(std::string_view name)> read_music;  // MTReadFile(name)
  std::function<void()> play_music;                       // MTPlay()
  std::function<void()> stop_music;                       // MTStop()
};

// The game's own PlayWave, MTReadFile, MTPlay and MTStop.
TitleSound GameTitleSound();

// Form3, the title window and the program's first: two curtains slide apart over the title
// picture and uncover two word buttons. The first menu offers start and end, start leads to the
// second, which offers the story and the versus mode.
//
// Constructing it runs its Load event: the first menu is set up, the title music starts and
// the curtains begin to open (Timer1). Create it with new: choosing the story unloads it (it
// is hidden at once and deleted once control is back in the event loop), then calls
// `open_main_window`, which must not touch the title window.
class Form3 : public QWidget {
 public:
  explicit Form3(std::function<void()> open_main_window, TitleSound sound = GameTitleSound(),
                 QWidget* parent = nullptr);
  ~Form3() override;

  // One tick of Timer1 (every 100 ms): the curtains move 10 pixels apart.
  void Tick();

  // The window's state, for tests.
  Int menu_level() const { return MenuLevel; }
  Int hover_on_first() const { return HoverOnFirst; }
  bool unloaded() const { return unloaded_; }
  QTimer& timer1() { return timer1_; }

  // Controls, for tests. Positions are in the client area, inside the one-pixel border.
  QWidget* client() const { return client_; }
  const ImageControl* maku1() const { return maku1_; }
  const ImageControl* maku2() const { return maku2_; }
  const ImageControl* image10() const;  // first button
  const ImageControl* image11() const;  // second button
  const ImageControl* image2() const;   // close mark

 protected:
  // A close request from the desktop asks the same question as the close mark.
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void BuildControls();
  void MoveOverFirst();
  void MoveOverSecond();
  void ClickFirst();
  void ClickSecond();
  void ConfirmExit();

  std::function<void()> open_main_window_;
  TitleSound sound_;
  Int MenuLevel = 0;
  Int HoverOnFirst = kFalse;
  bool unloaded_ = false;

  QWidget* client_ = nullptr;
  TitleImage* image10_ = nullptr;
  TitleImage* image11_ = nullptr;
  TitleImage* image2_ = nullptr;
  ImageControl* maku1_ = nullptr;
  ImageControl* maku2_ = nullptr;
  // The hidden holders of the eight word pictures that the buttons take theirs from.
  ImageControl* image8_ = nullptr;   // start
  ImageControl* image9_ = nullptr;   // start, highlighted
  ImageControl* image1_ = nullptr;   // end
  ImageControl* image7_ = nullptr;   // end, highlighted
  ImageControl* image15_ = nullptr;  // story
  ImageControl* image14_ = nullptr;  // story, highlighted
  ImageControl* image12_ = nullptr;  // versus
  ImageControl* image13_ = nullptr;  // versus, highlighted
  QTimer timer1_;
};

}  // namespace pikarin
