// Speed of the rules and the opponents without a display, on positions from several stages
// of seeded random games. Run: cmake --preset bench && cmake --build --preset bench &&
// build/bench/bench/engine_bench
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "opponents/opponents.h"

namespace pikarin {
namespace {

// A snapshot of the board with its candidate lists, as the turn loop leaves it before a reply.
struct Snapshot {
  Cells cells;
  Int colour = kPlayer;
};

// Positions after `plies` random moves of 24 seeded games, the side to move having a move.
std::vector<Snapshot> PositionsAfter(int plies) {
  std::vector<Snapshot> positions;
  std::mt19937 rng(4242);
  NullBoardView view;
  while (positions.size() < 24) {
    BoardModel board(view);
    board.NewBoard();
    int played = 0;
    for (; played < plies; ++played) {
      board.ScanMoves(board.Turn);
      if (board.MoveCount == 0) {
        board.Turn = Other(board.Turn);
        board.ScanMoves(board.Turn);
        if (board.MoveCount == 0) break;
      }
      const auto at =
          static_cast<std::size_t>(std::uniform_int_distribution<int>(1, board.MoveCount)(rng));
      const Int x = board.MoveX[at];
      const Int y = board.MoveY[at];
      board.CountFlips(x, y, board.Turn);
      board.PutStone(x, y, board.Turn);
      board.FlipStones(x, y, board.Turn);
      board.Turn = Other(board.Turn);
    }
    board.ScanMoves(board.Turn);
    if (played == plies && board.MoveCount > 0) positions.push_back({board.Board, board.Turn});
  }
  return positions;
}

const std::vector<Snapshot>& Stage(int plies) {
  static const std::vector<Snapshot> opening = PositionsAfter(8);
  static const std::vector<Snapshot> middle = PositionsAfter(28);
  static const std::vector<Snapshot> late = PositionsAfter(48);
  return plies <= 8 ? opening : plies <= 28 ? middle : late;
}

void BM_ScanMoves(benchmark::State& state) {
  const auto& positions = Stage(static_cast<int>(state.range(0)));
  NullBoardView view;
  BoardModel board(view);
  std::size_t i = 0;
  for (auto _ : state) {
    const Snapshot& s = positions[i++ % positions.size()];
    board.Board = s.cells;
    board.ScanMoves(s.colour);
    benchmark::DoNotOptimize(board.MoveCount);
  }
}

void BM_CountFlips(benchmark::State& state) {
  const auto& positions = Stage(static_cast<int>(state.range(0)));
  NullBoardView view;
  BoardModel board(view);
  std::vector<std::pair<std::size_t, std::pair<Int, Int>>> moves;
  for (std::size_t p = 0; p < positions.size(); ++p) {
    board.Board = positions[p].cells;
    board.ScanMoves(positions[p].colour);
    for (int k = 1; k <= board.MoveCount; ++k) {
      moves.push_back(
          {p,
           {board.MoveX[static_cast<std::size_t>(k)], board.MoveY[static_cast<std::size_t>(k)]}});
    }
  }
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& [p, square] = moves[i++ % moves.size()];
    board.Board = positions[p].cells;
    board.CountFlips(square.first, square.second, positions[p].colour);
    benchmark::DoNotOptimize(board.FlipCount[0]);
  }
}

// One opponent's reply: the position and its scan restored, then the routine.
template <int kStage>
void BM_CpuMove(benchmark::State& state) {
  const auto& positions = Stage(static_cast<int>(state.range(0)));
  NullBoardView view;
  SilentWavePlayer sound;
  BoardModel board(view);
  board.ShowMoves = kTrue;
  Opponents opponents(board, sound);
  std::vector<BoardModel> scanned;
  for (const Snapshot& s : positions) {
    board.Board = s.cells;
    board.ScanMoves(s.colour);
    scanned.push_back(board);
  }
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t at = i++ % positions.size();
    const BoardModel& prepared = scanned[at];
    board.Board = prepared.Board;
    board.MoveX = prepared.MoveX;
    board.MoveY = prepared.MoveY;
    board.MoveCount = prepared.MoveCount;
    opponents.EvaluationText.clear();
    opponents.PlayStage(kStage, positions[at].colour);
    benchmark::DoNotOptimize(board.FlipCount[0]);
  }
}

// Arguments: plies into the game (8 opening, 28 middle game, 48 late).
BENCHMARK(BM_ScanMoves)->Arg(8)->Arg(28)->Arg(48);
BENCHMARK(BM_CountFlips)->Arg(8)->Arg(28)->Arg(48);
BENCHMARK(BM_CpuMove<1>)->Arg(8)->Arg(28)->Arg(48);
BENCHMARK(BM_CpuMove<2>)->Arg(8)->Arg(28)->Arg(48);
BENCHMARK(BM_CpuMove<3>)->Arg(8)->Arg(28)->Arg(48);
BENCHMARK(BM_CpuMove<4>)->Arg(8)->Arg(28)->Arg(48);

}  // namespace
}  // namespace pikarin

BENCHMARK_MAIN();
