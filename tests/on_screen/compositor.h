// GNOME's compositor, mutter, run headless for a test: a Wayland desktop of its own, with
// XWayland or without, on a session bus of its own.
#pragma once

#include <sys/types.h>

#include <string>

namespace pikarin {

class Compositor {
 public:
  enum class X11 { XWayland, None };

  // Starts mutter on a virtual monitor of 1280x1024 and waits until it takes clients (and, with
  // XWayland, until its X server does); stops it again when destroyed.
  explicit Compositor(X11 x11);
  ~Compositor();
  Compositor(const Compositor&) = delete;
  Compositor& operator=(const Compositor&) = delete;

  bool running() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  // What a program in the session finds in its environment. `display` is empty without X.
  const std::string& wayland_display() const { return wayland_display_; }
  const std::string& runtime_dir() const { return runtime_dir_; }
  const std::string& display() const { return display_; }
  const std::string& xauthority() const { return xauthority_; }

  // Points this process's environment at the session, as a desktop session would: the Wayland
  // and X displays (DISPLAY unset without X), the session's bus, a GNOME session on Wayland,
  // and no platform chosen for Qt.
  void EnterSession() const;

  // Whether mutter still runs, and the end of its log, for a test that failed.
  std::string Report();

 private:
  std::string LogTail() const;

  pid_t pid_ = -1;   // dbus-run-session, leader of the process group mutter runs in
  int report_ = -1;  // what the session's first program writes
  bool ended_ = false;
  int end_status_ = 0;
  std::string log_;
  std::string runtime_dir_;
  std::string wayland_display_;
  std::string display_;
  std::string xauthority_;
  std::string session_bus_;
  std::string error_;
};

// Standard error (the descriptor, so also what libraries write there themselves) goes to a file
// while this lives; Text() ends that and gives what was written.
class CapturedErrors {
 public:
  CapturedErrors();
  ~CapturedErrors();
  CapturedErrors(const CapturedErrors&) = delete;
  CapturedErrors& operator=(const CapturedErrors&) = delete;

  std::string Text();

 private:
  void Restore();

  std::string name_;
  int saved_ = -1;
};

// The compositor that RunInCompositor started.
Compositor& TestCompositor();

// What Qt and the game wrote on standard error while the application started in the session.
const std::string& StartUpErrors();

// The main of a test program in a desktop session of its own: starts mutter (with XWayland or
// without), enters its session and makes the QApplication as the game does, letting the game
// choose how its windows reach the desktop, then runs the tests. Listing the tests needs none
// of that.
int RunInCompositor(int argc, char** argv, Compositor::X11 x11);

}  // namespace pikarin
