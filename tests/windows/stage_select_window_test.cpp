/*
 * Tests for the stage-select dialog, built fresh for each case over the fixture's shared game. The
 * tests expect the field to open with "1" whatever the current step is. OK or Return takes a whole
 * number from -32768 to 32767, writes it to the story's step and accepts the dialog. Anything else
 * beeps and leaves the window open with the text selected. The step is set to 5 before each
 * dialog, so an unchanged 5 means nothing was taken.
 */
#include "screens/stage_select_window.h"

#include <QApplication>
#include <QTest>

#include "window_test_support.h"

namespace pikarin {
namespace {

class StageSelectTest : public WindowTest {
 protected:
  // The story whose story_step the dialog writes when OK takes a number.
  Story& story() { return desktop_.game.story(); }
};

TEST_F(StageSelectTest, OpensWithOneAndTakesWholeNumbersAsTheNextStep) {
  struct Case {
    const char* text;
    int mes;
  };
  // Covers both ends of the range, signs, leading zeros, "-0" and surrounding spaces or tabs,
  // which the expected values show are trimmed.
  const Case cases[] = {
      {"1", 1},         {"0", 0},   {"8", 8},       {"23", 23},   {"36", 36},    {"37", 37},
      {"1000", 1000},   {"-1", -1}, {"-300", -300}, {" 23 ", 23}, {"\t12 ", 12}, {"-32768", -32768},
      {"32767", 32767}, {"+5", 5},  {"007", 7},     {"-0", 0},
  };
  for (const Case& c : cases) {
    // Reset before each case so that the step a case checks is not left over from the one before.
    story().story_step = 5;
    StageSelectWindow stage_select(game_, boxes_, &main_window_);
    stage_select.show();
    // Opens at "1" even though the step is 5.
    EXPECT_EQ(stage_select.step_field()->text(), QStringLiteral("1"));
    stage_select.step_field()->setText(QString::fromUtf8(c.text));
    Click(stage_select.ok_button());
    EXPECT_EQ(story().story_step, c.mes) << '"' << c.text << '"';
    EXPECT_FALSE(stage_select.isVisible()) << '"' << c.text << '"';
    EXPECT_EQ(stage_select.result(), QDialog::Accepted);
  }
  // Checked once after the loop, so it covers every accepted case: none of them beeped.
  EXPECT_EQ(boxes_.Beeps(), 0);
}

// The field has the keyboard from the start; Return there is the OK button.
TEST_F(StageSelectTest, TheFieldHasTheKeyboardAndReturnConfirms) {
  story().story_step = 5;
  StageSelectWindow stage_select(game_, boxes_, &main_window_);
  stage_select.show();
  stage_select.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&stage_select));
  EXPECT_EQ(QApplication::focusWidget(), stage_select.step_field());
  stage_select.step_field()->selectAll();
  QTest::keyClicks(stage_select.step_field(), "23");
  QTest::keyClick(stage_select.step_field(), Qt::Key_Return);
  EXPECT_EQ(story().story_step, 23);
  EXPECT_FALSE(stage_select.isVisible());
}

// Refused: letters, empty or blank text, fractions, values one past either end of the range,
// embedded spaces, hex notation and full-width digits.
TEST_F(StageSelectTest, RefusesAnythingElseWithABeepAndTheTextSelected) {
  const char* const refused[] = {
      "abc", "",  "   ", "1.5",  "32768", "-32769", "99999999999999999999",
      "12a", "-", "1 2", "0x10", "１２",  // full-width digits are not our digits
  };
  for (const char* text : refused) {
    story().story_step = 5;
    StageSelectWindow stage_select(game_, boxes_, &main_window_);
    stage_select.show();
    // The beep counter on the shared boxes_ keeps counting across cases, so each case compares
    // with its own starting count.
    const int beeps = boxes_.Beeps();
    stage_select.step_field()->setText(QString::fromUtf8(text));
    // Clears any selection left by setText, so a selection after the click can only come from the
    // refusal.
    stage_select.step_field()->deselect();
    Click(stage_select.ok_button());
    EXPECT_EQ(boxes_.Beeps(), beeps + 1) << '"' << text << '"';
    EXPECT_EQ(story().story_step, 5) << '"' << text << '"';
    EXPECT_TRUE(stage_select.isVisible()) << '"' << text << '"';
    // The whole refused text is selected, so the next typing replaces it.
    EXPECT_EQ(stage_select.step_field()->selectedText(), QString::fromUtf8(text))
        << '"' << text << '"';
    EXPECT_EQ(stage_select.step_field()->text(), QString::fromUtf8(text));
  }
}

// exec() runs its own modal loop, so the steps are queued on a zero-delay timer to run inside that
// loop; the results are checked after exec returns.
TEST_F(StageSelectTest, AfterARefusalTypingReplacesTheTextAndEnterTakesIt) {
  story().story_step = 5;
  StageSelectWindow stage_select(game_, boxes_, &main_window_);
  bool checked = false;
  QTimer::singleShot(0, [&] {
    QLineEdit* field = stage_select.step_field();
    // The initial "1" is selected as the window opens: typing replaces it.
    QTest::keyClicks(field, "2x");
    Click(stage_select.ok_button());
    // Recorded here while the window is still open: the refusal of "2x" kept the window up and
    // selected the text.
    checked = stage_select.isVisible() && field->selectedText() == QStringLiteral("2x");
    // Typing over the selected "2x" leaves just "23", which Return then takes.
    QTest::keyClicks(field, "23");
    QTest::keyClick(field, Qt::Key_Return);
  });
  EXPECT_EQ(stage_select.exec(), QDialog::Accepted);
  EXPECT_TRUE(checked);
  // Exactly one beep, from the refused "2x".
  EXPECT_EQ(boxes_.Beeps(), 1);
  EXPECT_EQ(story().story_step, 23);
}

// Neither Escape nor close() ends the dialog; close() returns false and the step stays 5.
TEST_F(StageSelectTest, OnlyTheButtonClosesTheWindow) {
  story().story_step = 5;
  StageSelectWindow stage_select(game_, boxes_, &main_window_);
  stage_select.show();
  QTest::keyClick(&stage_select, Qt::Key_Escape);
  EXPECT_FALSE(stage_select.close());
  EXPECT_TRUE(stage_select.isVisible());
  EXPECT_EQ(story().story_step, 5);
}

}  // namespace
}  // namespace pikarin
