// ぴかりん大冒険: the title window first; its story choice opens the main window.
#include <QApplication>
#include <memory>

#include "match/game_globals.h"
#include "platform/fonts.h"
#include "screens/main_window.h"
#include "screens/title_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("pikarin"));
  QApplication::setApplicationDisplayName(QStringLiteral("ぴかりん大冒険"));
  // Wayland desktops find the icon and name through the desktop entry's id.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.pikarin_team.Pikarin"));
  pikarin::platform::RegisterFontSubstitutions();

  pikarin::GameGlobals globals;
  // The main window lives from the story choice to the end of the program, which ends it with
  // the process; it is never closed or destroyed before.
  std::unique_ptr<pikarin::Form1> form1;
  auto* title = new pikarin::Form3([&] {
    form1 = std::make_unique<pikarin::Form1>(globals);
    form1->Load();
    form1->show();
  });
  title->show();
  return QApplication::exec();
}
