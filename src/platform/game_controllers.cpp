#include "platform/game_controllers.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <cstring>

namespace pikarin::platform {
namespace {

constexpr const char* kInputFolder = "/dev/input";
constexpr const char* kDeviceFolder = "/dev";
constexpr std::array<std::chrono::milliseconds, 4> kSettleLooks = {
    std::chrono::milliseconds(100), std::chrono::milliseconds(400), std::chrono::milliseconds(1000),
    std::chrono::milliseconds(2000)};

// Reads and drops what waits on a non-blocking descriptor. False when it is broken (a pulled
// out device), and would wake the game for ever.
bool Drain(int fd) {
  std::array<char, 4096> buffer{};
  for (;;) {
    const ssize_t got = read(fd, buffer.data(), buffer.size());
    if (got > 0) continue;
    if (got < 0 && errno == EINTR) continue;
    return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
  }
}

input::PadButton ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return input::PadButton::South;
    case SDL_CONTROLLER_BUTTON_B:
      return input::PadButton::East;
    case SDL_CONTROLLER_BUTTON_X:
      return input::PadButton::West;
    case SDL_CONTROLLER_BUTTON_Y:
      return input::PadButton::North;
    case SDL_CONTROLLER_BUTTON_BACK:
      return input::PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START:
      return input::PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return input::PadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return input::PadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return input::PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return input::PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return input::PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return input::PadButton::DpadRight;
    default:
      return input::PadButton::Other;
  }
}

input::PadAxis AxisOf(Uint8 axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return input::PadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY:
      return input::PadAxis::LeftY;
    default:
      return input::PadAxis::Other;
  }
}

}  // namespace

struct GameControllers::Pad {
  SDL_GameController* controller = nullptr;
  int node = -1;  // the pad's device node, opened only to be woken by its input
  std::unique_ptr<QSocketNotifier> notifier;

  ~Pad() {
    notifier.reset();
    if (node >= 0) close(node);
    if (controller != nullptr) SDL_GameControllerClose(controller);
  }
  bool watched() const { return notifier != nullptr && notifier->isEnabled(); }
};

GameControllers::GameControllers(Listener listener) : listener_(std::move(listener)) {
  poll_timer_.setInterval(kPollInterval);
  connect(&poll_timer_, &QTimer::timeout, this, [this] {
    Pump();
    const bool resting = std::chrono::steady_clock::now() - last_input_ >= kRestAfter;
    const std::chrono::milliseconds interval = resting ? kRestingPollInterval : kPollInterval;
    if (poll_timer_.intervalAsDuration() != interval) poll_timer_.setInterval(interval);
  });
  settle_timer_.setSingleShot(true);
  connect(&settle_timer_, &QTimer::timeout, this, [this] {
    Pump();
    if (++settle_looks_ < static_cast<int>(kSettleLooks.size())) {
      settle_timer_.start(kSettleLooks[static_cast<std::size_t>(settle_looks_)]);
    }
  });
}

GameControllers::~GameControllers() {
  pads_.clear();
  folder_notifier_.reset();
  if (folder_watch_ >= 0) close(folder_watch_);
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool GameControllers::Start() {
  if (started_) return true;
  SDL_SetMainReady();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The game has no SDL window, so no SDL window focus to wait for; whether a command counts
  // is decided by which of the game's windows is active.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  // Pads through the kernel's event devices only: those speak when something changes, while
  // SDL's HID drivers read reports that many pads send hundreds of times a second, held still
  // or not, and would keep an idle game awake.
  SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
  started_ = true;
  WatchDeviceFolder();
  // SDL has queued an arrival for each pad already plugged in.
  Pump();
  return true;
}

void GameControllers::WatchDeviceFolder() {
  if (folder_watch_ < 0) {
    folder_watch_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (folder_watch_ < 0) return;
    folder_notifier_ = std::make_unique<QSocketNotifier>(folder_watch_, QSocketNotifier::Read);
    connect(folder_notifier_.get(), &QSocketNotifier::activated, this,
            [this] { DeviceFolderChanged(); });
  }
  if (watching_input_folder_) return;
  constexpr uint32_t kChanges = IN_CREATE | IN_DELETE | IN_ATTRIB | IN_MOVED_TO | IN_MOVED_FROM;
  if (inotify_add_watch(folder_watch_, kInputFolder, kChanges) >= 0) {
    watching_input_folder_ = true;
    return;
  }
  // A machine with no input devices yet has no folder for them: wait for it to appear.
  inotify_add_watch(folder_watch_, kDeviceFolder, IN_CREATE | IN_MOVED_TO);
}

void GameControllers::DeviceFolderChanged() {
  if (!Drain(folder_watch_)) {
    folder_notifier_->setEnabled(false);
    return;
  }
  WatchDeviceFolder();
  Pump();
  settle_looks_ = 0;
  settle_timer_.start(kSettleLooks[0]);
}

void GameControllers::Pump() {
  if (!started_) return;
  ++pumps_;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type >= SDL_CONTROLLERAXISMOTION && event.type <= SDL_CONTROLLERDEVICEREMOVED) {
      last_input_ = std::chrono::steady_clock::now();
    }
    switch (event.type) {
      case SDL_CONTROLLERDEVICEADDED:
        Open(event.cdevice.which);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        Close(event.cdevice.which);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        if (pads_.contains(event.cbutton.which)) {
          input::PadEvent pad_event;
          pad_event.kind = input::PadEvent::Kind::Button;
          pad_event.pad = event.cbutton.which;
          pad_event.button = ButtonOf(event.cbutton.button);
          pad_event.down = event.cbutton.state == SDL_PRESSED;
          listener_(pad_event);
        }
        break;
      case SDL_CONTROLLERAXISMOTION:
        if (pads_.contains(event.caxis.which)) {
          input::PadEvent pad_event;
          pad_event.kind = input::PadEvent::Kind::Axis;
          pad_event.pad = event.caxis.which;
          pad_event.axis = AxisOf(event.caxis.axis);
          pad_event.value = event.caxis.value;
          listener_(pad_event);
        }
        break;
      default:
        break;  // nothing else of SDL's is the game's business here
    }
  }
}

void GameControllers::Open(int device_index) {
  SDL_GameController* controller = SDL_GameControllerOpen(device_index);
  if (controller == nullptr) return;
  const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (pads_.contains(id)) {
    // Opened already; SDL counts opens, so this one is given back.
    SDL_GameControllerClose(controller);
    return;
  }
  auto pad = std::make_unique<Pad>();
  pad->controller = controller;
  WatchNode(*pad, SDL_GameControllerPath(controller));
  pads_[id] = std::move(pad);
  UpdatePolling();
  input::PadEvent arrived;
  arrived.kind = input::PadEvent::Kind::Attached;
  arrived.pad = id;
  listener_(arrived);
}

void GameControllers::Close(int pad) {
  const auto found = pads_.find(pad);
  if (found == pads_.end()) return;
  pads_.erase(found);
  UpdatePolling();
  input::PadEvent left;
  left.kind = input::PadEvent::Kind::Detached;
  left.pad = pad;
  listener_(left);
}

void GameControllers::WatchNode(Pad& pad, const char* path) {
  if (path == nullptr || *path == '\0') return;
  pad.node = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (pad.node < 0) return;
  pad.notifier = std::make_unique<QSocketNotifier>(pad.node, QSocketNotifier::Read);
  Pad* watched = &pad;
  connect(pad.notifier.get(), &QSocketNotifier::activated, this, [this, watched] {
    if (!Drain(watched->node)) {
      // The device is going: SDL is told through the device folder.
      watched->notifier->setEnabled(false);
      UpdatePolling();
    }
    Pump();
  });
}

void GameControllers::UpdatePolling() {
  bool unwatched = false;
  for (const auto& [id, pad] : pads_) unwatched = unwatched || !pad->watched();
  if (unwatched && !poll_timer_.isActive()) {
    poll_timer_.start(kPollInterval);
  } else if (!unwatched && poll_timer_.isActive()) {
    poll_timer_.stop();
  }
}

}  // namespace pikarin::platform
