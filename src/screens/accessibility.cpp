#include "screens/accessibility.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <algorithm>
#include <optional>

#include "screens/announcer.h"
#include "screens/board_accessible.h"

namespace pikarin {
namespace {

constexpr const char* kRoleProperty = "pikarin_accessible_role";
constexpr const char* kDecorativeProperty = "pikarin_decorative";

// A widget with the role the game gave it; a label's name is its text unless it has a name of
// its own; decoration is reported invisible, so screen readers pass it over.
class GameWidgetAccessible : public QAccessibleWidget {
 public:
  GameWidgetAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  QString text(QAccessible::Text t) const override {
    QString text = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && text.isEmpty()) {
      if (const auto* label = qobject_cast<const QLabel*>(widget())) text = label->text();
    }
    return text;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (widget()->property(kDecorativeProperty).toBool()) state.invisible = true;
    return state;
  }
};

// The announcer's status line: its text is the last announcement.
class AnnouncerAccessible : public GameWidgetAccessible, public QAccessibleTextInterface {
 public:
  explicit AnnouncerAccessible(QWidget* widget)
      : GameWidgetAccessible(widget, QAccessible::StatusBar) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return GameWidgetAccessible::interface_cast(type);
  }

  // QAccessibleTextInterface: read-only text, no selection, no caret.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override {
    return Said().mid(start, std::max(0, end - start));
  }
  int characterCount() const override { return static_cast<int>(Said().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = *end = 0;
    return {};
  }

  using GameWidgetAccessible::text;

 private:
  QString Said() const { return widget()->accessibleName(); }
};

QAccessibleInterface* GameAccessibleFactory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  if (dynamic_cast<Announcer*>(widget) != nullptr) return new AnnouncerAccessible(widget);
  if (const auto* squares = dynamic_cast<const BoardSquares*>(widget)) {
    return new BoardAccessible(widget, *squares);
  }
  const QVariant role = widget->property(kRoleProperty);
  if (role.isValid()) {
    return new GameWidgetAccessible(widget, static_cast<QAccessible::Role>(role.toInt()));
  }
  if (widget->property(kDecorativeProperty).toBool()) {
    return new GameWidgetAccessible(widget, QAccessible::Graphic);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(GameAccessibleFactory);
    return true;
  }();
  static_cast<void>(installed);
}

namespace {

// Qt keeps the interface it made for a widget; one made before the widget got its role (a
// label announces its text as it is built) is dropped, so the next question makes ours. Qt 6.8
// may have made one before any screen reader listens, so this does not wait for one.
void DropMadeInterface(QWidget* widget, std::optional<QAccessible::Role> role) {
  QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
  if (made == nullptr) return;
  const bool ours = dynamic_cast<GameWidgetAccessible*>(made) != nullptr;
  if (!ours || (role && made->role() != *role)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
  }
}

}  // namespace

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
  widget->setProperty(kRoleProperty, static_cast<int>(role));
  DropMadeInterface(widget, role);
}

void MarkDecorative(QWidget* widget) {
  widget->setProperty(kDecorativeProperty, true);
  DropMadeInterface(widget, std::nullopt);
}

}  // namespace pikarin
