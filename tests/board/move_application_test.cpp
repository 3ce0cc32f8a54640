/*
 * Checks how a move is worked out and shown. FlipsOf counts, per direction, the opposing pieces a
 * placement would turn, and PlayOn applies those counts to a bare Position. The Engine fixture
 * drives the board object, whose PutPiece and TurnPieces animate pieces in the view frame by frame
 * through the host. Results are read back from the board's Position and counts, the view's piece
 * slots, counters and log, and the host's frame and yield tallies.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/engine_fixture.h"

namespace pikarin {
namespace {

const std::initializer_list<std::string_view> kOpening = {
    "........", "........", "........", "...21...", "...12...", "........", "........", "........"};

// Builds the Flips that FlipsOf is expected to return: each listed direction gets its count, total
// is their sum, and unlisted directions keep their default.
Flips Along(std::initializer_list<std::pair<Direction, int>> runs) {
  Flips flips;
  for (const auto& [direction, count] : runs) {
    flips.along[static_cast<std::size_t>(direction)] = count;
    flips.total = static_cast<int>(flips.total + count);
  }
  return flips;
}

TEST(FlipsOf, OpeningMoveTurnsOnePieceToTheRight) {
  Engine engine;
  engine.board.NewBoard("");
  // (3,4) lies left of the '2' at (4,4) with Hero's '1' at (5,4) beyond it, so exactly one piece
  // turns, to the right.
  EXPECT_EQ(FlipsOf(engine.board.Position(), {3, 4}, Side::Hero), Along({{Direction::Right, 1}}));

  engine.Play({3, 4}, Side::Hero);
  // Hero had 2, gains the placed piece and the turned one, giving 4; Opponent loses the turned
  // piece, going from 2 to 1.
  EXPECT_EQ(engine.board.Counts(), (PieceCounts{4, 1}));
  EXPECT_EQ(engine.view.hero_count, "4");
  EXPECT_EQ(engine.view.opponent_count, "1");
  EXPECT_EQ(PositionText(engine.board.Position()),
            "........\n........\n........\n..111...\n...12...\n........\n........\n........\n");
}

TEST(FlipsOf, RunReachingTheEdgeCountsNothing) {
  const Position cells = PositionFromRows({"........", "........", "........", "........",
                                           "...12222", "........", "........", "....1..."});
  // An occupied square is not looked at itself.
  EXPECT_EQ(FlipsOf(cells, {4, 5}, Side::Hero)[Direction::Right], 0);
  // Every neighbour of (3,5) is empty except Hero's own piece at (4,5), so no direction turns
  // anything.
  EXPECT_EQ(FlipsOf(cells, {3, 5}, Side::Hero).total, 0);
}

TEST(PlayOn, PlacesThePieceAndTurnsWhatFlipsCount) {
  Position cells = PositionFromRows({"1..1....", ".2.2....", "..22....", "....21..", "........",
                                     "........", "........", "........"});
  const Flips flips = FlipsOf(cells, {4, 4}, Side::Hero);
  // From (4,4): up-left passes (3,3) and (2,2) to Hero at (1,1), giving 2. Up passes (4,3) and
  // (4,2) to (4,1), giving 2. Right passes (5,4) to (6,4), giving 1. The total is 5.
  EXPECT_EQ(flips, Along({{Direction::UpLeft, 2}, {Direction::Up, 2}, {Direction::Right, 1}}));
  PlayOn(cells, {4, 4}, Side::Hero, flips);
  EXPECT_EQ(PositionText(cells),
            "1..1....\n.1.1....\n..11....\n...111..\n........\n........\n........\n........\n");
}

// The placing animation as it is seen, frame by frame: the old picture shrinks away, the piece
// changes colour once, and the new one grows back to its whole size; 48 frames in all.
TEST(PutPiece, ShrinksTheOldPictureThenGrowsTheNewOne) {
  Engine engine;
  engine.board.NewBoard("");
  engine.ClearLog();
  const int piece = PieceIndex(6, 5);
  std::vector<SquareHolds> cell_at_frame;
  std::vector<int> size_at_frame;
  std::vector<PiecePicture> picture_at_frame;
  // Runs once per animation frame, so each vector gets one entry per frame.
  engine.host.on_frame = [&] {
    cell_at_frame.push_back(engine.board.Position()(6, 5));
    size_at_frame.push_back(engine.view.pieces[piece].size);
    picture_at_frame.push_back(engine.view.pieces[piece].picture);
  };

  engine.board.PutPiece({6, 5}, Side::Opponent);

  ASSERT_EQ(size_at_frame.size(), 48u);
  // changed is the first frame showing the new colour; it must be past frame 0, so the old picture
  // is seen first.
  const auto changed =
      std::ranges::find(picture_at_frame, PiecePicture::Opponent) - picture_at_frame.begin();
  ASSERT_GT(changed, 0);
  for (std::size_t f = 1; f < size_at_frame.size(); ++f) {
    if (static_cast<long>(f) < changed) {
      EXPECT_LT(size_at_frame[f], size_at_frame[f - 1]) << f;
    } else if (static_cast<long>(f) > changed) {
      EXPECT_GT(size_at_frame[f], size_at_frame[f - 1]) << f;
    }
    EXPECT_EQ(picture_at_frame[f] == PiecePicture::Opponent, static_cast<long>(f) >= changed) << f;
  }
  EXPECT_EQ(size_at_frame.front(), kWholePiece);
  // The last shrinking frame must still draw something.
  EXPECT_GE(size_at_frame[static_cast<std::size_t>(changed) - 1], 1) << "shrunk, not gone";
  EXPECT_EQ(engine.view.pieces[piece].size, kWholePiece);
  EXPECT_TRUE(engine.view.pieces[piece].visible);

  // The board holds the piece from the moment its colour shows.
  for (std::size_t f = 0; f < cell_at_frame.size(); ++f) {
    EXPECT_EQ(cell_at_frame[f],
              static_cast<long>(f) >= changed ? SquareHolds::Opponent : SquareHolds::Nothing)
        << f;
  }
}

// A move turning pieces in three directions turns them direction by direction in table order
// (up-left, up, up-right, left, right, ...), nearest first within a direction.
TEST(TurnPieces, TurnsDirectionByDirectionNearestFirst) {
  Engine engine(PositionFromRows({"1..1....", ".2.2....", "..22....", "....21..", "........",
                                  "........", "........", "........"}));
  const Flips flips = FlipsOf(engine.board.Position(), {4, 4}, Side::Hero);
  engine.board.TurnPieces({4, 4}, Side::Hero, flips);

  std::vector<int> turned;
  for (const std::string& entry : engine.view.log) {
    // Log entries for turned pieces are 'p' followed by the piece's view index.
    if (entry.starts_with('p')) turned.push_back(std::stoi(entry.substr(1)));
  }
  // Up-left nearest first, (3,3) then (2,2); then up, (4,3) then (4,2); then right, (5,4).
  EXPECT_EQ(turned, (std::vector<int>{PieceIndex(3, 3), PieceIndex(2, 2), PieceIndex(4, 3),
                                      PieceIndex(4, 2), PieceIndex(5, 4)}));
  // Each of the 5 turned pieces gets a full 48-frame animation, one after another.
  EXPECT_EQ(engine.host.frames, 5 * 48);
  EXPECT_EQ(engine.board.Position()(4, 4), SquareHolds::Nothing)
      << "the piece played is put by PutPiece";
}

TEST(NewBoard, ResetsAFinishedMatchToTheOpening) {
  Engine engine;
  // The name given to NewBoard becomes the view's opponent_name.
  engine.board.NewBoard("カビ隊長");
  engine.Play({3, 4}, Side::Hero);
  engine.Play({3, 3}, Side::Opponent);
  // Leaves only what the second NewBoard does in the log.
  engine.ClearLog();

  engine.board.NewBoard("カビ隊長");

  EXPECT_EQ(PositionText(engine.board.Position()), PositionText(PositionFromRows(kOpening)));
  EXPECT_EQ(engine.view.VisibleCount(), 4);
  // These are the view slots of the four opening squares; all other slots must be hidden.
  for (int piece : {27, 28, 35, 36}) EXPECT_TRUE(engine.view.pieces[piece].visible) << piece;
  EXPECT_EQ(engine.view.pieces[27].picture, PiecePicture::Opponent);
  EXPECT_EQ(engine.view.pieces[28].picture, PiecePicture::Hero);
  EXPECT_EQ(engine.view.pieces[35].picture, PiecePicture::Hero);
  EXPECT_EQ(engine.view.pieces[36].picture, PiecePicture::Opponent);
  // Slot 0, not one of the four, shows the hint picture.
  EXPECT_EQ(engine.view.pieces[0].picture, PiecePicture::Hint);
  EXPECT_EQ(engine.board.Counts(), (PieceCounts{2, 2}));
  EXPECT_EQ(engine.view.hero_count, "2");
  EXPECT_EQ(engine.view.opponent_count, "2");
  EXPECT_EQ(engine.view.opponent_name, "カビ隊長");
  EXPECT_EQ(engine.host.frames + engine.host.yields, 0) << "no animation, no yield";
}

}  // namespace
}  // namespace pikarin
