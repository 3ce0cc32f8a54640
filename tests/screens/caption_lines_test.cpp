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
  // The initializer lets a case leave the names out without -Wmissing-field-initializers.
  QStringList names = {};  // NOLINT(readability-redundant-member-init)
  friend void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.name; }
};

class CaptionBreaks : public ::testing::TestWithParam<BreakCase> {};

TEST_P(CaptionBreaks, BreakWhereTheRulesAllow) {
  const BreakCase& c = GetParam();
  EXPECT_EQ(BreakCaptionIntoLines(QString::fromUtf8(c.caption), Monospaced, c.width, c.names),
            QString::fromUtf8(c.lines));
}

// Phrases as ICU finds them: ここは|すべての|カビを|つかさどる, つかさどる|カビ|大王の|居城.
INSTANTIATE_TEST_SUITE_P(
    Phrases, CaptionBreaks,
    ::testing::Values(
        // Even character breaks would give 8 and 7: 「ここはすべてのカ／ビをつかさどる」.
        BreakCase{"between_phrases", "ここはすべてのカビをつかさどる", 80,
                  "ここはすべての\nカビをつかさどる"},
        // A line more rather than 「つか／さどる」.
        BreakCase{"phrases_before_fewer_lines", "カビをつかさどる", 60, "カビを\nつかさどる"},
        BreakCase{"names_split_by_the_dictionary", "つかさどるカビ大王の居城", 70,
                  "つかさどるカビ\n大王の居城"},
        BreakCase{"names_whole",
                  "つかさどるカビ大王の居城",
                  70,
                  "つかさどる\nカビ大王の居城",
                  {QStringLiteral("カビ大王")}},
        // A phrase wider than a line breaks inside; the other breaks stay between phrases.
        BreakCase{"too_long_phrase", "ここはつかさどる", 30, "ここは\nつか\nさどる"},
        // A name wider than a line is broken rather than overflowing.
        BreakCase{"too_long_name", "カビ大王", 20, "カビ\n大王", {QStringLiteral("カビ大王")}}));

// Runs of katakana that ICU takes as one word each: these show the character breaks that remain
// where no phrase break fits, and the rules that hold for every break.
INSTANTIATE_TEST_SUITE_P(
    Table, CaptionBreaks,
    ::testing::Values(
        BreakCase{"fits", "アイウエオ", 50, "アイウエオ"},
        // Greedy filling would leave 「キ」 alone; the even break has two lines of 4 and 3.
        BreakCase{"even", "アイウエオカキ", 60, "アイウエ\nオカキ"},
        BreakCase{"three_even", "アイウエオカキクケコサシスセソ", 60,
                  "アイウエオ\nカキクケコ\nサシスセソ"},
        // The even break would start a line with the prolonged sound mark or a small kana,
        // and the next one would leave two characters alone.
        BreakCase{"no_start_long_vowel", "アイウーエオ", 40, "アイ\nウーエオ"},
        BreakCase{"no_start_small_kana", "アイキャエオ", 40, "アイ\nキャエオ"},
        BreakCase{"dots_stay_together", "アイウ・・・", 40, "アイ\nウ・・・"},
        BreakCase{"no_end_bracket", "アイ「ウエ」", 40, "アイ\n「ウエ」"},
        BreakCase{"closing_bracket", "アイウエ」オカキ", 50, "アイウエ」\nオカキ"},
        // At a space where it costs no extra line, even if the halves are uneven.
        BreakCase{"space", "アイウ　エオカキク", 60, "アイウ　\nエオカキク"},
        BreakCase{"latin_word_whole", "アイウ abcd", 60, "アイウ \nabcd"},
        BreakCase{"leading_spaces", "  アイ!!", 80, "  アイ!!"},
        BreakCase{"too_wide_piece", "abcdefgh", 40, "abcdefgh"}, BreakCase{"empty", "", 40, ""}));

// Every story caption as the main window sets it, in the game's own font and width: nothing is
// lost or added, every line fits, lines break only between phrases (or at spaces), no name of the
// story is broken, no line starts with a mark that must follow the character before it, and no
// caption ends in a line of one or two characters.
TEST_F(GameTest, StoryCaptionsBreakBetweenPhrasesWithinTheCaptionBox) {
  const QFontMetrics metrics = window_->story_panel().caption()->fontMetrics();
  const int width = window_->story_panel().caption()->width();
  for (int step = 0; step <= Story::kLastStep; ++step) {
    const std::string_view text = StepCaption(step);
    if (text.empty()) continue;
    const QString caption = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    window_->screens().story.SetCaption(text);
    const QString broken = window_->story_panel().caption()->text();
    SCOPED_TRACE("step " + std::to_string(step) + ": " + broken.toStdString());
    ASSERT_EQ(QString(broken).remove('\n'), caption);
    const QStringList lines = broken.split('\n');
    const QList<qsizetype> phrase_starts = PhraseBoundaries(caption);
    qsizetype at = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
      EXPECT_LE(metrics.horizontalAdvance(lines[i].trimmed()), width);
      at += lines[i].size();
      // A caption may begin with dots; a line after a break may not.
      if (i == 0) continue;
      EXPECT_FALSE(QStringLiteral("・…ー、。」！ぁぃぅぇぉっゃゅょ").contains(lines[i].front()));
      const qsizetype line_start = at - lines[i].size();
      EXPECT_TRUE(phrase_starts.contains(line_start) || lines[i - 1].back().isSpace())
          << "line " << i + 1 << " starts inside a phrase";
    }
    for (const std::string_view name : StoryNames()) {
      const QString whole = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
      EXPECT_EQ(broken.count(whole), caption.count(whole)) << name;
    }
    if (lines.size() > 1) {
      EXPECT_GT(lines.last().trimmed().size(), 2);
    }
  }
}

}  // namespace
}  // namespace pikarin
