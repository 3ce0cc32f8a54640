#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <map>
#include <memory>

#include "input/pad.h"

class QSocketNotifier;

namespace pikarin::platform {

// The game controllers, through SDL's GameController API (its mapping database gives every
// known pad the standard layout): pads plugged in before or while the game runs are opened,
// pulled-out ones closed, and their buttons and left stick reported to the listener.
//
// SDL is asked for news only when there may be some, so an idle game stays idle: when a device
// node appears or goes in /dev/input (hot-plug), and when a pad's own node has input for it to
// read (the game opens the node beside SDL, only to be woken). A pad without a node to watch
// (one made by a program, as tests do) is looked at on a timer while it is attached: often
// while it is in use, seldom once it has lain still for a while.
class GameControllers : public QObject {
 public:
  using Listener = std::function<void(const input::PadEvent&)>;

  // How often a pad without a node to watch is looked at: in use, and after lying still for
  // kRestAfter. The first press after a rest is late by up to the longer interval.
  static constexpr std::chrono::milliseconds kPollInterval{30};
  static constexpr std::chrono::milliseconds kRestingPollInterval{250};
  static constexpr std::chrono::milliseconds kRestAfter{2000};

  explicit GameControllers(Listener listener);
  ~GameControllers() override;
  GameControllers(const GameControllers&) = delete;
  GameControllers& operator=(const GameControllers&) = delete;

  // Starts SDL's controller support and takes the pads already plugged in. False when SDL
  // cannot: the game then goes on without controllers, nothing else changes.
  bool Start();
  bool started() const { return started_; }

  // Takes what SDL has: pads plugged in and pulled out, buttons, the stick.
  void Pump();

  // The pads open now, and how often SDL has been asked (tests wait for the next look).
  int attached() const { return static_cast<int>(pads_.size()); }
  long long pumps() const { return pumps_; }
  bool polling() const { return poll_timer_.isActive(); }

 private:
  struct Pad;

  void WatchDeviceFolder();
  void DeviceFolderChanged();
  void Open(int device_index);
  void Close(int pad);
  void WatchNode(Pad& pad, const char* path);
  void UpdatePolling();

  Listener listener_;
  bool started_ = false;
  long long pumps_ = 0;
  std::chrono::steady_clock::time_point last_input_;
  std::map<int, std::unique_ptr<Pad>> pads_;
  int folder_watch_ = -1;
  bool watching_input_folder_ = false;
  std::unique_ptr<QSocketNotifier> folder_notifier_;
  QTimer poll_timer_;
  // After a change in the device folder: a few looks spread over the next seconds, for the
  // system to finish setting the device up (permissions, its announcement to SDL).
  QTimer settle_timer_;
  int settle_looks_ = 0;
};

}  // namespace pikarin::platform
