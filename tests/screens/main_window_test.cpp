#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "board/board_text.h"
#include "game_fixture.h"
#include "screens/about_window.h"
#include "screens/stage_select_window.h"
#include "screens/wait_window.h"

namespace pikarin {
namespace {

TEST_F(GameTest, LoadShowsThePrologueOverTheOpeningPosition) {
  EXPECT_EQ(window_->size(), QSize(605, 605));
  EXPECT_TRUE(window_->story_panel().story_screen()->isVisible());
  EXPECT_EQ(window_->story_panel().shown_story_picture(), StoryPicture::CastleNight);
  EXPECT_EQ(window_->story_panel().caption()->text(), QStringLiteral("ぷろろーぐ"));
  EXPECT_EQ(game_->StoryStep(), 0);
  EXPECT_EQ(game_->Wait(), WaitSetting::Slow);
  EXPECT_EQ(settings().stage, 0);
  EXPECT_EQ(PositionText(game_->Position()),
            "........\n........\n........\n...21...\n...12...\n........\n........\n........\n");
  int visible = 0;
  for (int piece = 0; piece < 64; ++piece)
    visible += window_->board_panel().piece_image(piece)->isVisibleTo(window_->client());
  EXPECT_EQ(visible, 4);
  EXPECT_EQ(window_->board_panel().piece_image(28)->picture(), Picture("piece_hero.svg"));
  EXPECT_EQ(window_->board_panel().piece_count(Side::Hero)->text(), QStringLiteral("2"));
  EXPECT_EQ(window_->board_panel().piece_count(Side::Opponent)->text(), QStringLiteral("2"));
  EXPECT_EQ(window_->board_panel().opponent_name()->text(), QString()) << "no opponent yet";
  EXPECT_EQ(sounds_.entries(), (std::vector<std::string>{"music:load:spain.mid"}))
      << "the match music is loaded, not played";
  // Only the quit button lies above the story screen.
  EXPECT_EQ(window_->client()->childAt(580, 12), window_->quit_button());
  EXPECT_EQ(window_->client()->childAt(300, 300), window_->story_panel().story_screen());
}

// Pieces sit on their uneven grid; the fifth column starts higher up than the fifth row.
TEST_F(GameTest, PieceImagesSitOnTheirGrid) {
  const int left[] = {128, 168, 216, 264, 304, 352, 400, 448};
  const int top[] = {128, 168, 216, 264, 312, 352, 400, 448};
  for (int y = 1; y <= 8; ++y) {
    for (int x = 1; x <= 8; ++x) {
      EXPECT_EQ(window_->board_panel().piece_image(PieceIndex(x, y))->geometry(),
                QRect(left[x - 1], top[y - 1], 32, 32))
          << x << "," << y;
    }
  }
}

TEST_F(GameTest, QuitConfirmationAsksAndNoKeepsEverything) {
  RunStep(8);
  ClickSquare(3, 4);
  const std::string before = PositionText(game_->Position());
  boxes_.Add(platform::MessageAnswer::No);
  boxes_.Add(platform::MessageAnswer::No);
  boxes_.Add(platform::MessageAnswer::No);
  window_->quit_button()->click();
  Click(window_->command_row().quit_command());
  window_->close();  // a close request from the desktop
  ASSERT_EQ(boxes_.Requests().size(), 3u);
  for (const auto& request : boxes_.Requests()) {
    EXPECT_EQ(request.text, QStringLiteral("終了しますか?"));
    EXPECT_EQ(request.title, QStringLiteral("ぴかりん大冒険"));
    EXPECT_EQ(request.buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(request.first, platform::FirstAnswer::Yes) << "asked by the mouse, it starts on Yes";
  }
  EXPECT_EQ(boxes_.Beeps(), 3);
  EXPECT_EQ(program_ends_, 0);
  EXPECT_TRUE(window_->isVisible());
  EXPECT_EQ(PositionText(game_->Position()), before);
  EXPECT_TRUE(InMatch());
}

TEST_F(GameTest, QuitConfirmationYesEndsTheProgram) {
  boxes_.Add(platform::MessageAnswer::Yes);
  window_->quit_button()->click();
  EXPECT_EQ(program_ends_, 1);
  boxes_.Add(platform::MessageAnswer::Yes);
  window_->close();
  EXPECT_EQ(program_ends_, 2);
}

// The commands open their windows modally; what is chosen there reaches the game.
TEST_F(GameTest, CommandsOpenTheirWindowsModally) {
  AnswerNextModal([](QWidget* modal) {
    auto* stage_select = dynamic_cast<StageSelectWindow*>(modal);
    ASSERT_NE(stage_select, nullptr);
    stage_select->step_field()->setText(QStringLiteral("23"));
    stage_select->ok_button()->click();
  });
  Click(window_->story_panel().stage_dot(), {2, 2});
  EXPECT_EQ(game_->StoryStep(), 23);
  ClickCaption();
  EXPECT_TRUE(InMatch());
  EXPECT_EQ(settings().stage, 4);

  AnswerNextModal([](QWidget* modal) {
    auto* wait_window = dynamic_cast<WaitWindow*>(modal);
    ASSERT_NE(wait_window, nullptr);
    Click(wait_window->fast_label(), {5, 5});
  });
  Click(window_->command_row().wait_command(), {5, 5});
  EXPECT_EQ(game_->Wait(), WaitSetting::Fast);

  AnswerNextModal([](QWidget* modal) {
    auto* about_window = dynamic_cast<AboutWindow*>(modal);
    ASSERT_NE(about_window, nullptr);
    about_window->close_button()->click();
  });
  Click(window_->command_row().help_command(), {5, 5});
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(program_ends_, 0);
}

// The board picture is 600 pixels square and the window's inside 603: the strip left free on
// the right and at the bottom must read as part of the board's night sky.
TEST_F(GameTest, WindowBackgroundContinuesTheBoardPictureAtItsEdges) {
  RunStep(8);
  const QImage shown = window_->client()->grab().toImage();
  const auto close = [](QColor a, QColor b) {
    return std::abs(a.red() - b.red()) <= 16 && std::abs(a.green() - b.green()) <= 16 &&
           std::abs(a.blue() - b.blue()) <= 16;
  };
  for (int y : {5, 150, 300, 450, 595}) {
    EXPECT_TRUE(close(shown.pixelColor(599, y), shown.pixelColor(601, y))) << y;
  }
  // Along the bottom, where no command label lies.
  for (int x : {5, 300, 520, 595}) {
    EXPECT_TRUE(close(shown.pixelColor(x, 599), shown.pixelColor(x, 601))) << x;
  }
}

// On the story screen only the caption's box and the dot take clicks; the strip below the box
// is the story screen's own.
TEST_F(GameTest, OnlyTheCaptionBoxAdvancesTheStory) {
  RunStep(1);
  const QRect box(24, 496, 545, 81);
  EXPECT_EQ(window_->story_panel().caption()->geometry(), box);
  for (const QPoint at : {QPoint(300, 590), QPoint(10, 540), QPoint(300, 400)}) {
    QWidget* under = window_->client()->childAt(at);
    ASSERT_NE(under, nullptr);
    EXPECT_NE(under, window_->story_panel().caption()) << at.x() << "," << at.y();
    Click(under, under->mapFrom(window_->client(), at));
  }
  EXPECT_EQ(game_->StoryStep(), 2);
  QWidget* under = window_->client()->childAt(box.bottomLeft() + QPoint(1, 0));
  EXPECT_EQ(under, window_->story_panel().caption());
}

// The hero's name is sized to its text from its place on the yellow plate.
TEST_F(GameTest, HeroNameLabelFitsItsText) {
  RunStep(8);
  const QLabel* name = nullptr;
  for (const QLabel* label : window_->client()->findChildren<QLabel*>()) {
    if (label->text() == QStringLiteral("ぴかりん")) name = label;
  }
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->pos(), QPoint(16, 88));
  EXPECT_EQ(name->size(), name->sizeHint());
  EXPECT_LT(name->width(), 122);
}

TEST_F(GameTest, CaptionPointerBobsOnTheTimer) {
  EXPECT_EQ(game_->story().pointer_phase, 0);
  EXPECT_NE(window_->story_panel().caption()->cursor().shape(), Qt::BitmapCursor);
  for (int waited = 0; waited < 3000 && game_->story().pointer_phase == 0; waited += 10) {
    QTest::qWait(10);
  }
  EXPECT_EQ(game_->story().pointer_phase, 1);
  EXPECT_EQ(window_->story_panel().caption()->cursor().shape(), Qt::BitmapCursor);
}

// Both pointer pictures point from the bar: against the mouse the triangle moves, the bar
// stays.
TEST_F(GameTest, CaptionPointerTriangleBobsAgainstAFixedHotSpot) {
  window_->screens().story.SetCaptionPointer(0);
  const QCursor down = window_->story_panel().caption()->cursor();
  window_->screens().story.SetCaptionPointer(1);
  const QCursor up = window_->story_panel().caption()->cursor();
  EXPECT_EQ(down.hotSpot(), up.hotSpot());
  EXPECT_EQ(down.hotSpot(), QPoint(16, 25));
  EXPECT_NE(down.pixmap().toImage(), up.pixmap().toImage());
}

}  // namespace
}  // namespace pikarin
