#include "screens/caption_lines.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include "game_fixture.h"
#include "story/story.h"

namespace pikarin {
namespace {

// Every character is 10 wide, a space too.
int Monospaced(const QString& line) {
  return static_cast<int>(line.size()) * 10;
}

struct BreakCase {
  const char* name;
  const char* caption;
  int width;
  const char* lines;
  friend void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.name; }
};

class CaptionBreaks : public ::testing::TestWithParam<BreakCase> {};

TEST_P(CaptionBreaks, BreakWhereTheRulesAllow) {
  const BreakCase& c = GetParam();
  EXPECT_EQ(BreakCaptionIntoLines(QString::fromUtf8(c.caption), Monospaced, c.width),
            QString::fromUtf8(c.lines));
}

INSTANTIATE_TEST_SUITE_P(
    Table, CaptionBreaks,
    ::testing::Values(
        BreakCase{"fits", "あいうえお", 50, "あいうえお"},
        // Greedy filling would leave 「お」 alone; the even break has two lines of 4 and 3.
        BreakCase{"even", "あいうえおかき", 60, "あいうえ\nおかき"},
        BreakCase{"three_even", "あいうえおかきくけこさしすせそ", 60,
                  "あいうえお\nかきくけこ\nさしすせそ"},
        // The even break would start a line with the prolonged sound mark or a small kana,
        // and the next one would leave two characters alone.
        BreakCase{"no_start_long_vowel", "あいうーえお", 40, "あい\nうーえお"},
        BreakCase{"no_start_small_kana", "あいきゃえお", 40, "あい\nきゃえお"},
        BreakCase{"dots_stay_together", "あいう・・・", 40, "あい\nう・・・"},
        BreakCase{"no_end_bracket", "あい「うえ」", 40, "あい\n「うえ」"},
        BreakCase{"closing_bracket", "あいうえ」おかき", 50, "あいうえ」\nおかき"},
        // At a space where it costs no extra line, even if the halves are uneven.
        BreakCase{"space", "あいう　えおかきく", 60, "あいう　\nえおかきく"},
        BreakCase{"latin_word_whole", "あいう abcd", 60, "あいう \nabcd"},
        BreakCase{"leading_spaces", "  あい!!", 80, "  あい!!"},
        BreakCase{"too_wide_piece", "abcdefgh", 40, "abcdefgh"}, BreakCase{"empty", "", 40, ""}));

// Every story caption, in the game's own font and width: nothing is lost or added, every line
// fits, no line starts with a mark that must follow the character before it, and no caption
// ends in a line of one or two characters.
TEST_F(GameTest, StoryCaptionsBreakEvenlyWithinTheCaptionBox) {
  const QFontMetrics metrics = window_->caption()->fontMetrics();
  for (int step = 0; step <= Story::kLastStep; ++step) {
    const std::string_view text = StepCaption(step);
    const QString caption = QString::fromUtf8(text.data(), static_cast<int>(text.size()));
    if (caption.isEmpty()) continue;
    const QString broken = BreakCaptionIntoLines(
        caption, [&](const QString& line) { return metrics.horizontalAdvance(line); }, 545);
    EXPECT_EQ(QString(broken).remove('\n'), caption);
    const QStringList lines = broken.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
      EXPECT_LE(metrics.horizontalAdvance(lines[i].trimmed()), 545) << step;
      // A caption may begin with dots; a line after a break may not.
      if (i == 0) continue;
      EXPECT_FALSE(QStringLiteral("・…ー、。」！ぁぃぅぇぉっゃゅょ").contains(lines[i].front()))
          << "step " << step << ": " << broken.toStdString();
    }
    if (lines.size() > 1) {
      EXPECT_GT(lines.last().trimmed().size(), 2) << broken.toStdString();
    }
  }
}

}  // namespace
}  // namespace pikarin
