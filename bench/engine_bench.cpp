// Speed of the rules and the opponents without a display, on positions from several stages
// of seeded random games. Run: cmake --preset bench && cmake --build --preset bench &&
// build/bench/bench/engine_bench
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "board/position.h"
#include "opponents/opponent.h"
#include "support/random_game.h"

namespace pikarin {
namespace {

// A position with the side to move, as the turn loop leaves it before a reply.
struct Snapshot {
  Position position;
  Side to_move = Side::Hero;
};

// Positions after `plies` random moves of 24 seeded games, the side to move having a move.
std::vector<Snapshot> PositionsAfter(int plies) {
  std::vector<Snapshot> positions;
  std::mt19937 rng(4242);
  while (positions.size() < 24) {
    RandomGame game(rng);
    int played = 0;
    while (played < plies && game.PlayMove()) ++played;
    if (played == plies && !LegalMoves(game.position(), game.to_move()).empty()) {
      positions.push_back({game.position(), game.to_move()});
    }
  }
  return positions;
}

const std::vector<Snapshot>& Stage(int plies) {
  static const std::vector<Snapshot> opening = PositionsAfter(8);
  static const std::vector<Snapshot> middle = PositionsAfter(28);
  static const std::vector<Snapshot> late = PositionsAfter(48);
  return plies <= 8 ? opening : plies <= 28 ? middle : late;
}

void BM_LegalMoves(benchmark::State& state) {
  const auto& positions = Stage(static_cast<int>(state.range(0)));
  std::size_t i = 0;
  for (auto _ : state) {
    const Snapshot& s = positions[i++ % positions.size()];
    benchmark::DoNotOptimize(LegalMoves(s.position, s.to_move));
  }
}

void BM_FlipsOf(benchmark::State& state) {
  const auto& positions = Stage(static_cast<int>(state.range(0)));
  std::vector<std::pair<std::size_t, Square>> moves;
  for (std::size_t p = 0; p < positions.size(); ++p) {
    for (const Square square : LegalMoves(positions[p].position, positions[p].to_move)) {
      moves.push_back({p, square});
    }
  }
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& [p, square] = moves[i++ % moves.size()];
    benchmark::DoNotOptimize(FlipsOf(positions[p].position, square, positions[p].to_move));
  }
}

// One opponent's choice of a reply.
template <int kMatch>
void BM_Choose(benchmark::State& state) {
  const auto& positions = Stage(static_cast<int>(state.range(0)));
  const Opponent& opponent = *OpponentOfMatch(kMatch);
  std::size_t i = 0;
  for (auto _ : state) {
    const Snapshot& s = positions[i++ % positions.size()];
    benchmark::DoNotOptimize(opponent.Choose(s.position, s.to_move));
  }
}

// Arguments: plies into the game (8 opening, 28 middle game, 48 late).
BENCHMARK(BM_LegalMoves)->Arg(8)->Arg(28)->Arg(48);
BENCHMARK(BM_FlipsOf)->Arg(8)->Arg(28)->Arg(48);
BENCHMARK(BM_Choose<1>)->Arg(8)->Arg(28)->Arg(48);
BENCHMARK(BM_Choose<2>)->Arg(8)->Arg(28)->Arg(48);
BENCHMARK(BM_Choose<3>)->Arg(8)->Arg(28)->Arg(48);
BENCHMARK(BM_Choose<4>)->Arg(8)->Arg(28)->Arg(48);

}  // namespace
}  // namespace pikarin

BENCHMARK_MAIN();
