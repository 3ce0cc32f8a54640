#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>

#include "commands.h"
#include "match/match_flow.h"
#include "opponent_choice.h"

namespace pikarin {
namespace {

// A player: 1..4 the opponents of those stages, 0 the random mover.
struct Player {
  int stage = 0;
  std::string name;
};

std::optional<Player> ParsePlayer(const std::string& text) {
  if (text == "random") return Player{0, "random"};
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '4') {
    return Player{text[0] - '0', "cpu" + text};
  }
  return std::nullopt;
}

struct Opening {
  Position position;
  Side to_move = Side::Hero;
};

// One game between two players, played through the game's own match flow on no screen, with
// an instant host and no sound. There is no computer side (stage 0): every move is played as
// the hero plays his, on the square the player to move chooses, and the flow handles the
// passes and the end of the game as in the story's matches.
class ArenaGame final : public MatchScreen {
 public:
  ArenaGame(const Opening& opening, std::mt19937& rng) : rng_(rng) {
    match_.SetPosition(opening.position, opening.to_move);
  }

  // The side to move plays; the flow then passes for a side that cannot move, or ends the game.
  void Play(const Player& player) {
    const Side side = match_.ToMove();
    if (player.stage == 0) {
      const MoveList moves = LegalMoves(board_.Position(), side);
      std::uniform_int_distribution<int> pick(0, moves.size() - 1);
      match_.HeroMove(moves[pick(rng_)]);
    } else {
      match_.HeroMove(ChoiceOf(player.stage, board_.Position(), side));
    }
  }

  bool Over() const { return match_.MatchDecided(); }
  Opening Position() const { return {board_.Position(), match_.ToMove()}; }
  // The counts the game was judged on.
  int Score(Side side) const { return final_counts_.Of(side); }

 private:
  // The flow shows the result of the game one of these two ways; the board is reset after.
  void ShowGameOver() override { final_counts_ = board_.Counts(); }
  void ShowWinPicture() override { final_counts_ = board_.Counts(); }
  void ShowTurn(Side, std::string_view) override {}
  void ShowCursorOn(Square) override {}
  void HideCursor() override {}
  void ShowPassNoticeOutOfView() override {}
  void MovePassNoticeIntoView() override {}
  void HidePassNotice() override {}
  void HideWinPicture() override {}

  std::mt19937& rng_;
  NullBoardView view_;
  InstantHost host_;
  SilentSound sound_;
  MatchSettings settings_;  // stage 0: no computer side
  EvaluationLog evaluation_;
  BoardModel board_{view_, host_};
  MatchFlow match_{board_, settings_, evaluation_, *this, host_, sound_};
  PieceCounts final_counts_;
};

Opening StartingPosition() {
  NullBoardView view;
  InstantHost host;
  BoardModel board(view, host);
  board.NewBoard("");
  return {board.Position(), Side::Hero};
}

// `plies` random moves from the start; redrawn in the rare case the game ends early.
Opening RandomOpening(int plies, std::mt19937& rng) {
  const Player random{0, "random"};
  for (;;) {
    ArenaGame game(StartingPosition(), rng);
    int played = 0;
    while (played < plies && !game.Over()) {
      game.Play(random);
      ++played;
    }
    if (played == plies && !game.Over()) return game.Position();
  }
}

struct Tally {
  int wins = 0, draws = 0, losses = 0;
  long difference = 0;
  int Games() const { return wins + draws + losses; }
  void Add(int own, int theirs) {
    if (own > theirs) ++wins;
    if (own == theirs) ++draws;
    if (own < theirs) ++losses;
    difference += own - theirs;
  }
  void Add(const Tally& other) {
    wins += other.wins;
    draws += other.draws;
    losses += other.losses;
    difference += other.difference;
  }
  double AverageDifference() const {
    return Games() == 0 ? 0.0 : static_cast<double>(difference) / Games();
  }
};

std::optional<int> ParseCount(const std::string& text, int low, int high) {
  int value = 0;
  std::istringstream in(text);
  if (!(in >> value) || !in.eof() || value < low || value > high) return std::nullopt;
  return value;
}

}  // namespace

int RunMatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::vector<Player> players;
  int openings = 20;
  int plies = 8;
  int seed = 1;
  std::string player_list = "random,1,2,3,4";
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (i + 1 >= args.size()) {
      err << "arena match: '" << flag << "' needs a value\n";
      return 2;
    }
    const std::string& value = args[++i];
    std::optional<int> number;
    if (flag == "--players") {
      player_list = value;
      continue;
    }
    if (flag == "--openings") number = ParseCount(value, 0, 100000);
    if (flag == "--plies") number = ParseCount(value, 1, 50);
    if (flag == "--seed") number = ParseCount(value, 0, 2147483647);
    if (flag != "--openings" && flag != "--plies" && flag != "--seed") {
      err << "arena match: unexpected argument '" << flag << "'\n";
      return 2;
    }
    if (!number) {
      err << "arena match: bad value '" << value << "' for " << flag << "\n";
      return 2;
    }
    (flag == "--openings" ? openings : flag == "--plies" ? plies : seed) = *number;
  }
  std::istringstream list(player_list);
  for (std::string name; std::getline(list, name, ',');) {
    const auto player = ParsePlayer(name);
    if (!player) {
      err << "arena match: unknown player '" << name << "' (random, 1, 2, 3 or 4)\n";
      return 2;
    }
    players.push_back(*player);
  }
  if (players.size() < 2) {
    err << "arena match: name at least two players\n";
    return 2;
  }

  std::mt19937 rng(static_cast<std::mt19937::result_type>(seed));
  std::vector<Opening> starts = {StartingPosition()};
  for (int i = 0; i < openings; ++i) starts.push_back(RandomOpening(plies, rng));

  // tallies[a][b]: how player a fared against player b, from a's side.
  std::map<std::size_t, std::map<std::size_t, Tally>> tallies;
  for (std::size_t a = 0; a < players.size(); ++a) {
    for (std::size_t b = 0; b < players.size(); ++b) {
      if (a == b) continue;
      for (const Opening& start : starts) {
        // a plays colour 1 here; the pairing (b, a) gives a the other colour.
        ArenaGame game(start, rng);
        while (!game.Over()) {
          game.Play(game.Position().to_move == Side::Hero ? players[a] : players[b]);
        }
        tallies[a][b].Add(game.Score(Side::Hero), game.Score(Side::Opponent));
        tallies[b][a].Add(game.Score(Side::Opponent), game.Score(Side::Hero));
      }
    }
  }

  out << "arena match: " << starts.size() << " openings (the opening position and " << openings
      << " random openings of " << plies << " plies, seed " << seed
      << "), each pairing played with both colours\n";
  out << "cells: wins-draws-losses (average piece difference)\n\n";
  char cell[64];
  std::snprintf(cell, sizeof cell, "%-8s", "");
  out << cell;
  for (const Player& p : players) {
    std::snprintf(cell, sizeof cell, " %-20s", ("vs " + p.name).c_str());
    out << cell;
  }
  out << " total\n";
  for (std::size_t a = 0; a < players.size(); ++a) {
    std::snprintf(cell, sizeof cell, "%-8s", players[a].name.c_str());
    out << cell;
    Tally total;
    for (std::size_t b = 0; b < players.size(); ++b) {
      if (a == b) {
        std::snprintf(cell, sizeof cell, " %-20s", "-");
      } else {
        const Tally& t = tallies[a][b];
        total.Add(t);
        std::snprintf(cell, sizeof cell, " %d-%d-%d (%+.1f)", t.wins, t.draws, t.losses,
                      t.AverageDifference());
        std::string padded = cell;
        padded.resize(std::max<std::size_t>(padded.size(), 21), ' ');
        out << padded;
        continue;
      }
      out << cell;
    }
    std::snprintf(cell, sizeof cell, " %d-%d-%d (%+.1f), %.0f%% won", total.wins, total.draws,
                  total.losses, total.AverageDifference(),
                  total.Games() == 0 ? 0.0 : 100.0 * total.wins / total.Games());
    out << cell << "\n";
  }
  return 0;
}

}  // namespace pikarin
