// ぴかりん大冒険: starts the game on its first window.
#include <QApplication>

#include "match/game_globals.h"
#include "platform/fonts.h"
#include "screens/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("pikarin"));
  QApplication::setApplicationDisplayName(QStringLiteral("ぴかりん大冒険"));
  pikarin::platform::RegisterFontSubstitutions();

  pikarin::GameGlobals globals;
  pikarin::Form1 form1(globals);
  form1.Load();
  form1.show();
  return QApplication::exec();
}
