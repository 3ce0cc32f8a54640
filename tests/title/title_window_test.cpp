// The title window through its real widgets: mouse input goes in through the window, as the
// window system delivers it, so the curtains really stand in the way of what they cover.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets.h"
#include "platform/message_box.h"
#include "screens/title_window.h"
#include "sound/game_sound.h"
#include "support/recording_sound.h"
#include "support/test_desktop.h"

namespace pikarin {
namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using Calls = std::vector<std::string>;

const QString kGameTitle = QStringLiteral("ぴかりん大冒険");

class TitleTest : public ::testing::Test {
 protected:
  TitleTest() {
    form_ = new TitleWindow([this] { OpenMainWindow(); }, Desktop{host_, sound_, boxes_});
    // The tests move the curtains themselves, tick by tick.
    form_->curtain_timer().setInterval(24 * 60 * 60 * 1000);
    form_->show();
    // The pointer starts on the left curtain, wherever an earlier test left it.
    MoveTo({40, 40});
  }
  ~TitleTest() override { delete form_.data(); }

  // The calls since the last look.
  Calls TakeCalls() { return std::exchange(calls_, {}); }

  virtual void OpenMainWindow() { ++main_windows_opened_; }

  void Ticks(int n) {
    for (int i = 0; i < n; ++i) form_->Tick();
  }
  void OpenCurtains() {
    Ticks(46);
    TakeCalls();
  }

  // Mouse input at a point of the client area, in through the window.
  QPoint InWindow(QPoint client_point) const {
    return form_->client()->mapTo(form_.data(), client_point);
  }
  void MoveTo(QPoint client_point) {
    QTest::mouseMove(form_->windowHandle(), InWindow(client_point));
    pointer_ = client_point;
  }
  void ClickAt(QPoint client_point, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(form_->windowHandle(), button, {}, InWindow(client_point));
    pointer_ = client_point;
  }
  static QPoint Centre(const QWidget* control) { return control->geometry().center(); }
  // Over the middle of `control`, or one pixel beside it: the window system reports only
  // movements that change the position.
  void MoveOver(const QWidget* control) {
    const QPoint centre = Centre(control);
    MoveTo(pointer_ == centre ? centre + QPoint(1, 0) : centre);
  }
  void ClickOn(const QWidget* control) { ClickAt(Centre(control)); }

  std::string Shows(const ImageControl* button) const { return button->picture().file(); }
  std::pair<std::string, std::string> Buttons() const {
    return {Shows(form_->first_button()), Shows(form_->second_button())};
  }

  platform::ScopedAssetDir assets_{PIKARIN_ASSET_DIR};
  ScriptedDialogs boxes_;
  QuickHost host_;
  int& program_ends_ = host_.ends;
  Calls calls_;
  RecordingSound sound_{calls_};
  int main_windows_opened_ = 0;
  QPoint pointer_;
  QPointer<TitleWindow> form_;
};

using Pictures = std::pair<std::string, std::string>;
const Pictures kFirstMenu{"word_start.svg", "word_end.svg"};
const Pictures kStartLit{"word_start_lit.svg", "word_end.svg"};
const Pictures kEndLit{"word_start.svg", "word_end_lit.svg"};
const Pictures kSecondMenu{"word_story.svg", "word_versus.svg"};
const Pictures kStoryLit{"word_story_lit.svg", "word_versus.svg"};
const Pictures kVersusLit{"word_story.svg", "word_versus_lit.svg"};

TEST_F(TitleTest, LoadShowsTheFirstMenuStartsTheTitleMusicOnceAndTheCurtains) {
  EXPECT_EQ(TakeCalls(), (Calls{"music:load:msensei.mid", "music:play"}));
  EXPECT_EQ(Buttons(), kFirstMenu);
  EXPECT_EQ(form_->menu_level(), 0);
  EXPECT_FALSE(form_->hover_on_first());
  EXPECT_TRUE(form_->curtain_timer().isActive());
}

TEST(TitleWindow, IsAFramelessFixedWindowCentredOnTheScreenWithItsTimerAndCloseMark) {
  platform::ScopedAssetDir assets(PIKARIN_ASSET_DIR);
  // The game's own sound calls: with the test's dummy audio driver they must simply go silent.
  GameSound sound;
  QuickHost host;
  ScriptedDialogs dialogs;
  auto* form = new TitleWindow(nullptr, Desktop{host, sound, dialogs});
  form->show();
  EXPECT_TRUE(form->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(form->size(), QSize(500, 229));
  EXPECT_EQ(form->minimumSize(), form->maximumSize());
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE((form->frameGeometry().center() - area.center()).manhattanLength(), 1);
  EXPECT_EQ(form->curtain_timer().interval(), 100);
  EXPECT_TRUE(form->curtain_timer().isActive());
  EXPECT_EQ(form->close_mark()->geometry(), QRect(480, 8, 8, 8));
  EXPECT_EQ(form->close_mark()->toolTip(), QStringLiteral("終了します"));
  EXPECT_EQ(form->first_button()->geometry(), QRect(152, 136, 145, 49));
  EXPECT_EQ(form->second_button()->geometry(), QRect(312, 136, 145, 49));
  delete form;
}

TEST_F(TitleTest, CurtainsMoveTenPixelsApartEachTickAndStopOutsideTheWindow) {
  EXPECT_EQ(form_->left_curtain()->geometry(), QRect(0, 0, 257, 233));
  EXPECT_EQ(form_->right_curtain()->geometry(), QRect(256, 0, 313, 233));
  for (int tick = 1; tick <= 46; ++tick) {
    SCOPED_TRACE(tick);
    form_->Tick();
    EXPECT_EQ(form_->left_curtain()->pos(), QPoint(-10 * tick, 0));
    EXPECT_EQ(form_->right_curtain()->pos(), QPoint(256 + 10 * tick, 0));
    EXPECT_EQ(form_->curtain_timer().isActive(), tick < 46);
  }
  EXPECT_EQ(form_->left_curtain()->geometry().right(), -460 + 256);
  EXPECT_GE(form_->right_curtain()->x(), form_->client()->width());
}

TEST_F(TitleTest, TheRealTimerOpensTheCurtains) {
  form_->curtain_timer().setInterval(1);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !form_->curtain_timer().isActive(); }, 10000));
  EXPECT_EQ(form_->left_curtain()->x(), -460);
  EXPECT_EQ(form_->right_curtain()->x(), 716);
}

// Whether every pixel of `control` would get the mouse rather than a curtain.
bool Uncovered(const TitleWindow& form, const QWidget* control) {
  const QRect area = control->geometry();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (form.client()->childAt(x, y) != control) return false;
    }
  }
  return true;
}

TEST_F(TitleTest, ControlsBecomeWhollyUsableOnlyOnceTheCurtainsUncoverThem) {
  struct Case {
    const char* name;
    const QWidget* control;
    int ticks_to_uncover;
  };
  const Case cases[] = {{"first button", form_->first_button(), 11},
                        {"second button", form_->second_button(), 21},
                        {"close mark", form_->close_mark(), 24}};
  int ticks = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ticks(c.ticks_to_uncover - 1 - ticks);
    EXPECT_FALSE(Uncovered(*form_, c.control));
    form_->Tick();
    ticks = c.ticks_to_uncover;
    EXPECT_TRUE(Uncovered(*form_, c.control));
  }
}

TEST_F(TitleTest, ACurtainTakesTheMouseOverWhatItCovers) {
  TakeCalls();
  // Closed curtains: nothing reacts.
  MoveOver(form_->first_button());
  ClickOn(form_->first_button());
  ClickOn(form_->second_button());
  ClickOn(form_->close_mark());
  EXPECT_EQ(TakeCalls(), Calls{});
  EXPECT_EQ(Buttons(), kFirstMenu);
  EXPECT_TRUE(boxes_.Requests().empty());

  // After 10 ticks the left curtain still hides the first button's left edge, not its middle.
  Ticks(10);
  const QPoint left_edge(form_->first_button()->x(), Centre(form_->first_button()).y());
  MoveTo(left_edge);
  ClickAt(left_edge);
  EXPECT_EQ(TakeCalls(), Calls{});
  EXPECT_EQ(form_->menu_level(), 0);
  MoveOver(form_->first_button());
  EXPECT_EQ(TakeCalls(), Calls{"effect:sentaku.wav"});

  // After 20 ticks the right curtain still hides the second button's right edge.
  Ticks(10);
  const QPoint right_edge(form_->second_button()->geometry().right(),
                          Centre(form_->second_button()).y());
  MoveTo(right_edge);
  ClickAt(right_edge);
  EXPECT_EQ(TakeCalls(), Calls{});
  EXPECT_TRUE(boxes_.Requests().empty());
  form_->Tick();
  ClickAt(right_edge);
  EXPECT_EQ(TakeCalls(), Calls{"effect:pi.wav"});
  EXPECT_EQ(boxes_.Requests().size(), 1u);
}

TEST_F(TitleTest, HighlightFollowsTheMouseWithASoundOnlyWhenItMoves) {
  OpenCurtains();
  struct Step {
    const char* action;
    Pictures shows;
    Calls sounds;
  };
  // The highlight starts on neither button but counts as being on the second.
  const Step steps[] = {
      {"second", kFirstMenu, {}},
      {"first", kStartLit, {"effect:sentaku.wav"}},
      {"first", kStartLit, {}},
      {"background", kStartLit, {}},
      {"second", kEndLit, {"effect:sentaku.wav"}},
      {"second", kEndLit, {}},
      {"first", kStartLit, {"effect:sentaku.wav"}},
      {"click first", kSecondMenu, {"effect:pi.wav"}},
      {"first", kStoryLit, {"effect:sentaku.wav"}},
      {"second", kVersusLit, {"effect:sentaku.wav"}},
      {"background", kVersusLit, {}},
      {"second", kVersusLit, {}},
      {"first", kStoryLit, {"effect:sentaku.wav"}},
  };
  for (const Step& step : steps) {
    const std::string action = step.action;
    SCOPED_TRACE(action);
    if (action == "first") MoveOver(form_->first_button());
    if (action == "second") MoveOver(form_->second_button());
    if (action == "background") MoveTo({40, 40});
    if (action == "click first") ClickOn(form_->first_button());
    EXPECT_EQ(Buttons(), step.shows);
    EXPECT_EQ(TakeCalls(), step.sounds);
  }
  EXPECT_EQ(form_->menu_level(), 1);
  EXPECT_EQ(main_windows_opened_, 0);
}

// The same menu from the keyboard: Left and Right light a button (with the hover sound), Return
// or Space clicks the lit one (with its sound); with none lit, Return lights the first.
TEST_F(TitleTest, KeysLightAndClickTheButtons) {
  OpenCurtains();
  struct Step {
    Qt::Key key;
    Pictures shows;
    Calls sounds;
  };
  const Step steps[] = {
      {Qt::Key_Return, kStartLit, {"effect:sentaku.wav"}},
      {Qt::Key_Right, kEndLit, {"effect:sentaku.wav"}},
      {Qt::Key_Right, kEndLit, {}},
      {Qt::Key_Left, kStartLit, {"effect:sentaku.wav"}},
      {Qt::Key_Left, kStartLit, {}},
      {Qt::Key_Space, kSecondMenu, {"effect:pi.wav"}},
      {Qt::Key_Right, kVersusLit, {"effect:sentaku.wav"}},
      {Qt::Key_Left, kStoryLit, {"effect:sentaku.wav"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(QKeySequence(step.key).toString().toStdString());
    QTest::keyClick(form_.data(), step.key);
    EXPECT_EQ(Buttons(), step.shows);
    EXPECT_EQ(TakeCalls(), step.sounds);
  }
  // Return on the lit story: the main window opens, the music stops.
  QTest::keyClick(form_.data(), Qt::Key_Return);
  EXPECT_EQ(main_windows_opened_, 1);
  EXPECT_EQ(TakeCalls(), (Calls{"effect:pi.wav", "music:stop"}));
}

TEST_F(TitleTest, RightFirstAndEscapeFromTheKeyboard) {
  OpenCurtains();
  QTest::keyClick(form_.data(), Qt::Key_Right);
  EXPECT_EQ(Buttons(), kEndLit) << "Right lights the second button at once";
  boxes_.Add(MessageAnswer::No);
  QTest::keyClick(form_.data(), Qt::Key_Return);  // end: the exit question
  boxes_.Add(MessageAnswer::Yes);
  QTest::keyClick(form_.data(), Qt::Key_Escape);
  ASSERT_EQ(boxes_.Requests().size(), 2u);
  EXPECT_EQ(boxes_.Requests()[0].first, platform::FirstAnswer::Yes) << "えんど chosen: Yes first";
  EXPECT_EQ(boxes_.Requests()[1].text, QStringLiteral("終了しますか？"));
  EXPECT_EQ(boxes_.Requests()[1].first, platform::FirstAnswer::No) << "Escape: No first";
  EXPECT_EQ(program_ends_, 1);
}

TEST_F(TitleTest, StartLeadsToTheSecondMenuWithNothingHighlightedAndNoWayBack) {
  OpenCurtains();
  MoveOver(form_->first_button());
  ClickOn(form_->first_button());
  EXPECT_EQ(form_->menu_level(), 1);
  EXPECT_FALSE(form_->hover_on_first());
  EXPECT_EQ(Buttons(), kSecondMenu);
  // Still over the first button: the next movement highlights the story.
  MoveOver(form_->first_button());
  EXPECT_EQ(Buttons(), kStoryLit);
  EXPECT_EQ(TakeCalls(), (Calls{"effect:sentaku.wav", "effect:pi.wav", "effect:sentaku.wav"}));
}

TEST_F(TitleTest, OnlyASingleLeftClickCounts) {
  OpenCurtains();
  MoveOver(form_->first_button());
  TakeCalls();
  ClickAt(Centre(form_->first_button()), Qt::RightButton);
  EXPECT_EQ(form_->menu_level(), 0);
  // Pressed on the button but let go elsewhere.
  QTest::mousePress(form_->windowHandle(), Qt::LeftButton, {},
                    InWindow(Centre(form_->first_button())));
  QTest::mouseRelease(form_->windowHandle(), Qt::LeftButton, {}, InWindow({40, 40}));
  EXPECT_EQ(form_->menu_level(), 0);
  EXPECT_EQ(TakeCalls(), Calls{});

  // A double click on start is one click: it must not also choose the story.
  QTest::mouseDClick(form_->windowHandle(), Qt::LeftButton, {},
                     InWindow(Centre(form_->first_button())));
  EXPECT_EQ(form_->menu_level(), 1);
  EXPECT_EQ(TakeCalls(), Calls{"effect:pi.wav"});
  EXPECT_EQ(main_windows_opened_, 0);
  EXPECT_FALSE(form_->unloaded());
}

TEST_F(TitleTest, VersusModeSaysItIsNotAvailableAsOftenAsAsked) {
  OpenCurtains();
  ClickOn(form_->first_button());
  MoveOver(form_->first_button());
  MoveOver(form_->second_button());
  ASSERT_EQ(Buttons(), kVersusLit);
  TakeCalls();
  for (int i = 0; i < 3; ++i) ClickOn(form_->second_button());
  ASSERT_EQ(boxes_.Requests().size(), 3u);
  for (const auto& request : boxes_.Requests()) {
    EXPECT_EQ(request.text, QStringLiteral("対戦モードは現在利用できません。"));
    EXPECT_EQ(request.title, kGameTitle);
    EXPECT_EQ(request.buttons, MessageButtons::Ok);
  }
  EXPECT_EQ(TakeCalls(), Calls(3, "effect:pi.wav"));
  EXPECT_EQ(form_->menu_level(), 1);
  EXPECT_EQ(Buttons(), kVersusLit);
  EXPECT_EQ(program_ends_, 0);
  EXPECT_EQ(main_windows_opened_, 0);
}

TEST_F(TitleTest, ExitConfirmationFromTheEndButtonAndTheCloseMark) {
  OpenCurtains();
  struct Case {
    const char* from;
    const QWidget* control;
    MessageAnswer answer;
    Calls sounds;
  };
  const Case cases[] = {
      {"end button, No", form_->second_button(), MessageAnswer::No, {"effect:pi.wav"}},
      {"close mark, No", form_->close_mark(), MessageAnswer::No, {}},
      {"end button, Yes", form_->second_button(), MessageAnswer::Yes, {"effect:pi.wav"}},
      {"close mark, Yes", form_->close_mark(), MessageAnswer::Yes, {}},
  };
  MoveOver(form_->first_button());
  MoveOver(form_->second_button());
  ASSERT_EQ(Buttons(), kEndLit);
  TakeCalls();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    const int ends_before = program_ends_;
    const std::size_t boxes_before = boxes_.Requests().size();
    boxes_.Add(c.answer);
    ClickOn(c.control);
    ASSERT_EQ(boxes_.Requests().size(), boxes_before + 1);
    const auto& request = boxes_.Requests().back();
    EXPECT_EQ(request.text, QStringLiteral("終了しますか？"));
    EXPECT_EQ(request.title, kGameTitle);
    EXPECT_EQ(request.buttons, MessageButtons::YesNo);
    EXPECT_EQ(program_ends_ - ends_before, c.answer == MessageAnswer::Yes ? 1 : 0);
    EXPECT_EQ(TakeCalls(), c.sounds);
    // No leaves the first menu and its highlight as they were.
    EXPECT_EQ(form_->menu_level(), 0);
    EXPECT_EQ(Buttons(), kEndLit);
    EXPECT_TRUE(form_->isVisible());
  }
  EXPECT_EQ(boxes_.Unanswered(), 0);
  EXPECT_EQ(main_windows_opened_, 0);
}

// A close request from the desktop asks the same question; No keeps the title.
TEST_F(TitleTest, CloseRequestAsksBeforeEnding) {
  boxes_.Add(MessageAnswer::No);
  form_->close();
  ASSERT_EQ(boxes_.Requests().size(), 1u);
  EXPECT_EQ(boxes_.Requests().back().text, QStringLiteral("終了しますか？"));
  EXPECT_TRUE(form_->isVisible());
  EXPECT_EQ(program_ends_, 0);
  boxes_.Add(MessageAnswer::Yes);
  form_->close();
  EXPECT_EQ(program_ends_, 1);
}

// The main window the story opens: it looks at the title as it finds it, and yields as a
// loading window may.
class StoryChoiceTest : public TitleTest {
 protected:
  void OpenMainWindow() override {
    TitleTest::OpenMainWindow();
    calls_at_open_ = calls_;
    title_alive_at_open_ = !form_.isNull();
    title_visible_at_open_ = title_alive_at_open_ && form_->isVisible();
    curtains_moving_at_open_ = title_alive_at_open_ && form_->curtain_timer().isActive();
    QApplication::processEvents();
    title_alive_after_yield_ = !form_.isNull();
  }
  Calls calls_at_open_;
  bool title_alive_at_open_ = false;
  bool title_visible_at_open_ = true;
  bool curtains_moving_at_open_ = true;
  bool title_alive_after_yield_ = false;
};

TEST_F(StoryChoiceTest, StopsTheMusicUnloadsTheTitleAndOpensTheMainWindowOnce) {
  Ticks(30);  // the story may be chosen while the curtains are still moving
  TakeCalls();
  // The pointer comes onto the button as it clicks.
  ClickOn(form_->first_button());
  ClickOn(form_->first_button());
  EXPECT_EQ(main_windows_opened_, 1);
  EXPECT_EQ(calls_at_open_,
            (Calls{"effect:sentaku.wav", "effect:pi.wav", "effect:pi.wav", "music:stop"}));
  EXPECT_TRUE(title_alive_at_open_);
  EXPECT_FALSE(title_visible_at_open_);
  EXPECT_FALSE(curtains_moving_at_open_);
  EXPECT_TRUE(title_alive_after_yield_);
  EXPECT_EQ(TakeCalls(), calls_at_open_);
  EXPECT_TRUE(boxes_.Requests().empty());

  ASSERT_FALSE(form_.isNull());
  EXPECT_TRUE(form_->unloaded());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(form_.isNull());
  EXPECT_EQ(main_windows_opened_, 1);
}

TEST_F(StoryChoiceTest, AStoryClickDeliveredAfterTheUnloadDoesNothing) {
  OpenCurtains();
  ClickOn(form_->first_button());
  ClickOn(form_->first_button());
  ASSERT_FALSE(form_.isNull());
  // Input already on its way to the window when it went.
  TitleWindow* title = form_.data();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QWidget* first = title->client()->childAt(Centre(title->first_button()));
  ASSERT_NE(first, nullptr);
  QApplication::sendEvent(first, &press);
  QApplication::sendEvent(first, &release);
  EXPECT_EQ(main_windows_opened_, 1);
  EXPECT_EQ(TakeCalls(),
            (Calls{"effect:sentaku.wav", "effect:pi.wav", "effect:pi.wav", "music:stop"}));
}

}  // namespace
}  // namespace pikarin
