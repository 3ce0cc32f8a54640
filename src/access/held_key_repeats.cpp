#include "access/held_key_repeats.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include "input/key_table.h"

namespace pikarin {
namespace {

class HintRepeatFilter : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !event->spontaneous()) {
      return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (key.isAutoRepeat()) {
      return input::CommandOfKey(key.key()) == input::Command::Hint;
    }
    // Application filters are asked newest first, and the screen reader's bridge installs its
    // own whenever a reader starts listening: this one is installed again after each key, so
    // that it is asked before the bridge by the time a key repeats.
    if (type == QEvent::KeyPress) {
      QMetaObject::invokeMethod(
          this,
          [this] {
            qApp->removeEventFilter(this);
            qApp->installEventFilter(this);
          },
          Qt::QueuedConnection);
    }
    return false;
  }
};

}  // namespace

void DropHeldHintKeyRepeats() {
  static QPointer<HintRepeatFilter> filter;
  if (filter != nullptr || qApp == nullptr) return;
  filter = new HintRepeatFilter(qApp);
  qApp->installEventFilter(filter);
}

}  // namespace pikarin
