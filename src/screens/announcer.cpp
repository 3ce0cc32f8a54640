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
  // The same words twice are still news (two passes in a row): the name changes either way.
  if (accessibleName() == text) setAccessibleName(QString());
  setAccessibleName(text);
}

}  // namespace pikarin
