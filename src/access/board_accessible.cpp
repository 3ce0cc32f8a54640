/*
 * Shows the board picture to screen readers as an 8 x 8 table. The table's constructor makes 64
 * BoardCell objects, registers each with Qt's accessibility and keeps their ids; its destructor
 * deletes them by those ids. Each cell asks its table for validity, window and position, and asks
 * the table's BoardSquares for its name and whether the cursor is on it. Children, table lookups
 * and the focused child all go through CellOf, which turns a 1-based square into a row-major
 * index.
 */
#include "access/board_accessible.h"

#include "access/accessibility.h"
#include "board/board_text.h"

namespace pikarin {

// One square of the board: a table cell named by its square and what is on it.
class BoardCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  // A cell keeps a reference to its table, so it must not outlive it; the table's destructor
  // deletes every cell.
  BoardCell(const BoardAccessible& table, int x, int y) : table_(table), x_(x), y_(y) {}

  // QAccessibleInterface
  bool isValid() const override { return table_.isValid(); }
  // A cell has no QObject of its own; events about it are built from the interface that CellOf
  // returns.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return table_.window(); }
  QAccessibleInterface* parent() const override { return const_cast<BoardAccessible*>(&table_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? table_.squares().SquareName(x_, y_) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    // The squares are 46 pixels from (116, 116) of the board picture.
    const QRect board = table_.rect();
    // For example, square (3, 2) gives a 46-pixel cell whose top left is at board.x() + 208 and
    // board.y() + 162.
    return {board.x() + 116 + 46 * (x_ - 1), board.y() + 116 + 46 * (y_ - 1), 46, 46};
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    // An empty cursor square compares unequal to every point, so then no cell is focused.
    state.focused = table_.squares().CursorSquare() == QPoint(x_, y_);
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }

  // QAccessibleTableCellInterface
  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  // The table interface counts columns and rows from 0, while the squares count from 1.
  int columnIndex() const override { return x_ - 1; }
  int rowIndex() const override { return y_ - 1; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return const_cast<BoardAccessible*>(&table_); }

 private:
  const BoardAccessible& table_;
  int x_;
  int y_;
};

BoardAccessible::BoardAccessible(QWidget* board_picture, const BoardSquares& squares)
    : QAccessibleWidget(board_picture, QAccessible::Table), squares_(squares) {
  for (int y = 1; y <= 8; ++y) {
    for (int x = 1; x <= 8; ++x) {
      // The index is row-major: square (3, 2) goes to slot 8 + 2 = 10.
      cell_ids_[static_cast<std::size_t>(y - 1) * 8 + static_cast<std::size_t>(x - 1)] =
          QAccessible::registerAccessibleInterface(new BoardCell(*this, x, y));
    }
  }
}

BoardAccessible::~BoardAccessible() {
  for (const QAccessible::Id id : cell_ids_) QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* BoardAccessible::CellOf(int x, int y) const {
  if (x < 1 || x > 8 || y < 1 || y > 8) return nullptr;
  // Looks the cell up through Qt's registry by its id, with the same index as the constructor.
  return QAccessible::accessibleInterface(cell_ids_[static_cast<std::size_t>((y - 1) * 8 + x - 1)]);
}

void* BoardAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

// The 64 cells, row by row.
int BoardAccessible::childCount() const {
  return 64;
}

QAccessibleInterface* BoardAccessible::child(int index) const {
  if (index < 0 || index >= 64) return nullptr;
  // Index 10 gives x = 10 % 8 + 1 = 3 and y = 10 / 8 + 1 = 2, the same square the constructor
  // stored there.
  return CellOf(index % 8 + 1, index / 8 + 1);
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
  // A linear search over the 64 cells; an interface that is not one of them gives -1.
  for (int index = 0; index < 64; ++index) {
    if (CellOf(index % 8 + 1, index / 8 + 1) == child) return index;
  }
  return -1;
}

QAccessibleInterface* BoardAccessible::focusChild() const {
  const auto square = squares_.CursorSquare();
  // With no cursor square there is no focused cell.
  return square ? CellOf(square->x(), square->y()) : nullptr;
}

QString BoardAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Name) return QStringLiteral("盤面");
  return QAccessibleWidget::text(t);
}

QAccessible::State BoardAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  // The board is reported invisible while an opaque sibling covers it, as other game widgets are.
  if (CoveredOnScreen(widget())) state.invisible = true;
  return state;
}

QAccessibleInterface* BoardAccessible::cellAt(int row, int column) const {
  // The table asks by 0-based row and column, and CellOf takes the 1-based column first.
  return CellOf(column + 1, row + 1);
}

QString BoardAccessible::columnDescription(int column) const {
  // The column's name comes from the board text, which takes 1-based columns.
  return QString::fromStdString(ColumnName(column + 1));
}

QString BoardAccessible::rowDescription(int row) const {
  return QString::number(row + 1);
}

}  // namespace pikarin
