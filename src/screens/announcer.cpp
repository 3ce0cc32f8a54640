#include "screens/announcer.h"

#include "screens/accessibility.h"

namespace pikarin {

Announcer::Announcer(QWidget* parent) : QLabel(parent) {
  // One pixel in the corner, with nothing drawn: screen readers skip what is not shown.
  setGeometry(0, 0, 1, 1);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  SetAccessibleRole(this, QAccessible::StatusBar);
}

void Announcer::Announce(const QString& text) {
  setAccessibleName(text);
  // Screen readers hear the words as text arriving on the status line, which carries them with
  // the event: the line may have moved on by the time they ask. The same words twice are news
  // twice (two passes in a row).
  if (QAccessible::isActive()) {
    QAccessibleTextInsertEvent arrived(this, 0, text);
    QAccessible::updateAccessibility(&arrived);
  }
}

}  // namespace pikarin
