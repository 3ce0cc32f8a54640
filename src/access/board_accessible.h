#pragma once

#include <QAccessibleWidget>
#include <QPoint>
#include <QString>
#include <array>
#include <optional>

namespace pikarin {

// What a screen reader may ask of the board: each square's name and what is on it ("D3 ぴかりん",
// "E4 カビ隊長", "F5 空き"), and the square under the cursor.
class BoardSquares {
 public:
  virtual ~BoardSquares() = default;
  // Columns and rows 1..8.
  virtual QString SquareName(int x, int y) const = 0;
  virtual std::optional<QPoint> CursorSquare() const = 0;
};

class BoardCell;

// The board picture as an accessible table of 8 x 8 cells, row 1 at the top; the cursor's
// square is the focused cell.
class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  BoardAccessible(QWidget* board_picture, const BoardSquares& squares);
  ~BoardAccessible() override;

  // The cell of square (x, y), for events about it.
  QAccessibleInterface* CellOf(int x, int y) const;
  const BoardSquares& squares() const { return squares_; }

  // QAccessibleInterface
  void* interface_cast(QAccessible::InterfaceType type) override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* focusChild() const override;
  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;

  // QAccessibleTableInterface
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int rowCount() const override { return 8; }
  int columnCount() const override { return 8; }
  QString columnDescription(int column) const override;
  QString rowDescription(int row) const override;
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  const BoardSquares& squares_;
  // Registered with Qt's accessibility while the board lives.
  std::array<QAccessible::Id, 64> cell_ids_{};
};

}  // namespace pikarin
