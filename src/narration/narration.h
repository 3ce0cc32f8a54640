#pragma once

#include <functional>
#include <optional>
#include <string>

#include "board/position.h"
#include "game/game_events.h"

namespace pikarin::narration {

// What the words of an event need besides the event: the name of the current opponent, and
// what a story picture shows (the pictures are described where they are named).
struct Listener {
  std::string opponent;
  std::function<std::string(StoryPicture)> describe;
};

// The words a screen reader says for `event`, in Japanese; empty for an event that is not said.
std::string WordsFor(const GameEvent& event, const Listener& listener);

// "D3 空き", "E4 カビ隊長".
std::string SquareWords(Square square, SquareHolds holds, const std::string& opponent);
// "ぴかりん 7、カビ隊長 2".
std::string CountsWords(PieceCounts counts, const std::string& opponent);
// "ぴかりんの勝ち。ぴかりん 40、カビ隊長 24" (a draw is the hero's win).
std::string ResultWords(PieceCounts counts, const std::string& opponent);

// The whole board, row by row in one breath: runs of the same holder joined, empty rows
// together ("1行目から3行目 空き。4行目 A から C 空き、D カビ隊長、E ぴかりん、F から H 空き").
std::string BoardWords(const Position& position, const std::string& opponent);

// Where the match stands: the counts, whose turn it is, and each side's last move.
struct MatchStanding {
  PieceCounts counts;
  Side to_move = Side::Hero;
  std::optional<Square> hero_last;
  std::optional<Square> opponent_last;
};
std::string StandingWords(const MatchStanding& standing, const std::string& opponent);

}  // namespace pikarin::narration
