// The words of each event, as a Japanese listener hears them.
#include <gtest/gtest.h>

#include "board/board_text.h"
#include "narration/narration.h"

namespace pikarin::narration {
namespace {

// Reads a name like D4 as column 'D' - 'A' + 1 = 4 and row 4; only one upper-case letter and one
// digit are read.
Square At(const char* name) {
  return {name[0] - 'A' + 1, name[1] - '0'};
}

// The listener's opponent is カビ隊長, and only the HeroName picture has words, which follow a caption
// that brings it in; other pictures add nothing.
const Listener kListener{"カビ隊長", [](StoryPicture picture) {
                           return picture == StoryPicture::HeroName
                                      ? std::string("こちらを向くぴかりん")
                                      : std::string();
                         }};

TEST(Narration, EachEventIsSaidInItsWords) {
  struct Case {
    const char* what;
    GameEvent event;
    std::string words;
  };
  // In these cases, MatchStarted names its own opponent, not the listener's, a run of one turned
  // square is said alone while longer runs are said from first to last, scores read hero then
  // opponent, and a draw counts as the hero's win.
  const std::vector<Case> cases = {
      {"a match begins", MatchStarted{"カビ男爵", At("D4"), SquareHolds::Opponent},
       "カビ男爵との対戦。ぴかりんの番。カーソルは D4 カビ男爵"},
      {"the cursor on an empty square", CursorMoved{At("C4"), SquareHolds::Nothing, true},
       "C4 空き"},
      {"the cursor on the hero's piece", CursorMoved{At("E4"), SquareHolds::Hero, true},
       "E4 ぴかりん"},
      {"the cursor against the edge", CursorMoved{At("A1"), SquareHolds::Nothing, false},
       "A1 空き、端"},
      {"a move turning one piece", MovePlayed{Side::Hero, At("C4"), {{At("D4")}}, {4, 1}},
       "ぴかりん C4、D4 を返す。ぴかりん 4、カビ隊長 1"},
      {"a move turning runs in two directions",
       MovePlayed{Side::Opponent,
                  At("C3"),
                  {{At("D4"), At("E5"), At("F6")}, {At("C4"), At("C5")}},
                  {10, 9}},
       "カビ隊長 C3、D4 から F6、C4 から C5 を返す。ぴかりん 10、カビ隊長 9"},
      {"a square where no move can be played", MoveRefused{At("A1")}, "そこには打てません"},
      {"the opponent passes", Passed{Side::Opponent}, "カビ隊長 ぱす。ぴかりんの番"},
      {"the hero passes", Passed{Side::Hero}, "ぴかりん ぱす"},
      {"the turn comes back", HeroToMove{}, "ぴかりんの番"},
      {"a key while the opponent thinks", OpponentStillThinking{"カビ隊長"}, "カビ隊長 思考中"},
      {"a win", MatchJudged{{40, 24}}, "ぴかりんの勝ち。ぴかりん 40、カビ隊長 24"},
      {"a draw is a win", MatchJudged{{32, 32}},
       "引き分け、ぴかりんの勝ち。ぴかりん 32、カビ隊長 32"},
      {"a loss", MatchJudged{{20, 44}}, "ぴかりんの負け。ぴかりん 20、カビ隊長 44"},
      {"the hint", HintShown{{At("C4"), At("D3"), At("E6")}}, "打てる場所 C4、D3、E6"},
      {"no hint", HintShown{{}}, "打てる場所はありません"},
      {"a caption on the same picture", StoryTold{"ある日・・・", StoryPicture::None},
       "ある日・・・"},
      {"a caption with a new picture, its indent dropped",
       StoryTold{"        ぴかりん!!", StoryPicture::HeroName}, "ぴかりん!!。こちらを向くぴかりん"},
  };
  for (const Case& c : cases) EXPECT_EQ(WordsFor(c.event, kListener), c.words) << c.what;
}

TEST(Narration, TheBoardIsSaidRowByRowWithRunsAndEmptyRowsJoined) {
  // Rows run from 1 at the top; in these rows 1 is the hero's piece and 2 the opponent's, as the
  // expected words for rows 4 and 5 show.
  const Position position = PositionFromRows({"........", "........", "........", "...21...",
                                              "...12...", "........", "........", "1111111."});
  // Consecutive empty rows are joined (1 to 3, 6 to 7), and in a row, adjacent squares with the
  // same content are joined from first to last column.
  EXPECT_EQ(BoardWords(position, "カビ隊長"),
            "1行目から3行目 空き。"
            "4行目 A から C 空き、D カビ隊長、E ぴかりん、F から H 空き。"
            "5行目 A から C 空き、D ぴかりん、E カビ隊長、F から H 空き。"
            "6行目から7行目 空き。"
            "8行目 A から G ぴかりん、H 空き");
}

TEST(Narration, TheStandingSaysTheCountsTheTurnAndTheLastMoves) {
  // The standing takes counts, the side to move and each side's last move; an absent move is left
  // out, and with neither present a fixed phrase takes their place.
  EXPECT_EQ(StandingWords({{2, 2}, Side::Hero, std::nullopt, std::nullopt}, "カビ隊長"),
            "ぴかりん 2、カビ隊長 2。ぴかりんの番。まだ手はありません");
  EXPECT_EQ(StandingWords({{3, 3}, Side::Hero, At("C4"), At("E3")}, "カビ隊長"),
            "ぴかりん 3、カビ隊長 3。ぴかりんの番。最後の手 ぴかりん C4、カビ隊長 E3");
  EXPECT_EQ(StandingWords({{4, 1}, Side::Opponent, At("C4"), std::nullopt}, "カビ男爵"),
            "ぴかりん 4、カビ男爵 1。カビ男爵の番。最後の手 ぴかりん C4");
}

}  // namespace
}  // namespace pikarin::narration
