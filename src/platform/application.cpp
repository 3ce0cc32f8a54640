#include "platform/application.h"

#include <QApplication>

#include "platform/fonts.h"

namespace pikarin::platform {

void SetUpApplication() {
  QApplication::setApplicationName(QStringLiteral("pikarin"));
  // Wayland desktops find the icon and name through the desktop entry's id.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.pikarin_team.Pikarin"));
  RegisterFontSubstitutions();
}

}  // namespace pikarin::platform
