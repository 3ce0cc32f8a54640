#include "access/accessibility.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <algorithm>
#include <optional>

#include "access/board_accessible.h"
#include "access/focus_frame.h"
#include "access/voice.h"

namespace pikarin {
namespace {

constexpr const char* kRoleProperty = "pikarin_accessible_role";
constexpr const char* kDecorativeProperty = "pikarin_decorative";

// A label's words as a listener needs them: without the markup that lays out a rich text, its
// lines joined, and without the lines that only draw a rule.
QString LabelWords(const QLabel& label) {
  const QString text = label.textFormat() == Qt::RichText || Qt::mightBeRichText(label.text())
                           ? QTextDocumentFragment::fromHtml(label.text()).toPlainText()
                           : label.text();
  QStringList lines;
  for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\n\u2028\u2029]")))) {
    const QString words = line.trimmed();
    const bool rule = !words.isEmpty() && words.count(u'－') + words.count(u'-') == words.size();
    if (!words.isEmpty() && !rule) lines.append(words);
  }
  return lines.join(QLatin1Char(' '));
}

// A widget with the role the game gave it; a label's name is its words unless it has a name of
// its own; decoration is reported invisible, so screen readers pass it over.
class GameWidgetAccessible : public QAccessibleWidget {
 public:
  GameWidgetAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  QString text(QAccessible::Text t) const override {
    QString text = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && text.isEmpty()) {
      if (const auto* label = qobject_cast<const QLabel*>(widget())) text = LabelWords(*label);
    }
    return text;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    // Hidden, decoration, or under something that hides it.
    const QWidget* w = widget();
    if (!w->isWindow() && !w->isVisibleTo(w->window())) state.invisible = true;
    if (w->property(kDecorativeProperty).toBool() || CoveredOnScreen(w)) {
      state.invisible = true;
    }
    return state;
  }

  // What the game said last from here is one of its children, after its widgets.
  int childCount() const override {
    return QAccessibleWidget::childCount() + (Voice::NewestUtteranceFrom(widget()) ? 1 : 0);
  }
  QAccessibleInterface* child(int index) const override {
    if (index == QAccessibleWidget::childCount()) return Voice::NewestUtteranceFrom(widget());
    return QAccessibleWidget::child(index);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child != nullptr && child == Voice::NewestUtteranceFrom(widget())) {
      return QAccessibleWidget::childCount();
    }
    return QAccessibleWidget::indexOfChild(child);
  }
};

// A message box reads as its message. Orca 48 says an alert's name, then only the labels in it
// of three words or more, counted by spaces: a Japanese sentence has none, and the question
// would go unsaid.
class MessageBoxAccessible : public QAccessibleWidget {
 public:
  explicit MessageBoxAccessible(QMessageBox* box)
      : QAccessibleWidget(box, QAccessible::AlertMessage) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<const QMessageBox*>(widget())->text();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* GameAccessibleFactory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  if (auto* box = qobject_cast<QMessageBox*>(widget)) return new MessageBoxAccessible(box);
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
  InstallFocusFrames();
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

bool IsDescribed(const QWidget* widget) {
  return widget->property(kRoleProperty).isValid() ||
         widget->property(kDecorativeProperty).toBool();
}

bool CoveredOnScreen(const QWidget* widget) {
  for (const QWidget* w = widget; w != nullptr && !w->isWindow(); w = w->parentWidget()) {
    // Parked outside what its parent shows (a picture waiting for its moment).
    if (!w->parentWidget()->rect().intersects(w->geometry())) return true;
    const QObjectList& siblings = w->parentWidget()->children();
    // Later siblings are drawn over earlier ones.
    for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size(); ++i) {
      const auto* above = qobject_cast<const QWidget*>(siblings[i]);
      if (above == nullptr || above->isWindow() || above->isHidden()) continue;
      const bool opaque =
          above->autoFillBackground() || above->testAttribute(Qt::WA_OpaquePaintEvent);
      if (opaque && above->geometry().contains(w->geometry())) return true;
    }
  }
  return false;
}

void MarkDecorative(QWidget* widget) {
  widget->setProperty(kDecorativeProperty, true);
  DropMadeInterface(widget, std::nullopt);
}

}  // namespace pikarin
