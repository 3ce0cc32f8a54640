// ぴかりん大冒険: the title window first; its story choice creates the game and the main window.
#include <QApplication>
#include <memory>

#include "input/command_delivery.h"
#include "input/controller_table.h"
#include "platform/application.h"
#include "platform/desktop_host.h"
#include "platform/dialogs.h"
#include "platform/game_controllers.h"
#include "platform/window_system.h"
#include "screens/game_in_window.h"
#include "screens/title_window.h"
#include "sound/game_sound.h"

int main(int argc, char** argv) {
  pikarin::platform::ChooseWindowSystem();
  QApplication app(argc, argv);
  pikarin::platform::ForgetWindowSystemChoice();
  pikarin::platform::SetUpApplication();

  pikarin::platform::DesktopHost host;
  pikarin::GameSound sound;
  pikarin::platform::DesktopDialogs dialogs;
  const pikarin::Desktop desktop{host, sound, dialogs};
  // Game controllers give the same commands as the keys, to whichever window is in use. Without
  // a controller, or without SDL's support for them, the game is played as before.
  pikarin::input::PadCommands pad_commands(&pikarin::input::PostCommand);
  pikarin::platform::GameControllers controllers(
      [&pad_commands](const pikarin::input::PadEvent& event) { pad_commands.Take(event); });
  controllers.Start();
  // The main window and the game live from the story choice to the end of the program, which
  // ends them with the process; they are never closed or destroyed before.
  std::unique_ptr<pikarin::GameInWindow> game;
  auto* title = new pikarin::TitleWindow(
      [&] { game = std::make_unique<pikarin::GameInWindow>(desktop); }, desktop);
  title->show();
  return QApplication::exec();
}
