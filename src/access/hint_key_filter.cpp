#include "access/hint_key_filter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include "input/key_table.h"

namespace pikarin {
namespace {

// A screen reader's bridge (Qt's AT-SPI adaptor) takes the window system's key events in an
// application event filter of its own and hands the reader each of them; the copies it then
// delivers, like any event the game sends itself, are not spontaneous and pass it by. This
// filter takes the hint key's events first and delivers them as such copies.
class HintKeyFilter : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* receiver, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    // Application filters are asked newest first, and the bridge installs its own whenever a
    // reader starts listening: this one goes back in front after every key.
    QMetaObject::invokeMethod(
        this, [this] { StayFirst(); }, Qt::QueuedConnection);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (!event->spontaneous() || input::CommandOfKey(key.key()) != input::Command::Hint) {
      return false;
    }
    QKeyEvent copy(type, key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
                   key.nativeModifiers(), key.text(), key.isAutoRepeat(),
                   static_cast<quint16>(key.count()));
    QCoreApplication::sendEvent(receiver, &copy);
    return true;
  }

  void StayFirst() {
    qApp->removeEventFilter(this);
    qApp->installEventFilter(this);
  }
};

}  // namespace

void KeepHintKeyFromScreenReaders() {
  static QPointer<HintKeyFilter> filter;
  if (filter != nullptr || qApp == nullptr) return;
  filter = new HintKeyFilter(qApp);
  qApp->installEventFilter(filter);
}

}  // namespace pikarin
