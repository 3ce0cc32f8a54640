// Test programs run headless: gtest_discover_tests starts them at build time, where there is no
// display and perhaps no sound server.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/audio_device.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  testing::InitGoogleTest(&argc, argv);
  // Death tests start the program afresh rather than forking a process that runs Qt's threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  QApplication app(argc, argv);
  const int result = RUN_ALL_TESTS();
  // A test that played a sound left the audio device open; the game closes it as it ends, and
  // so do its tests, or the leak checker counts the device as lost memory.
  pikarin::platform::CloseAudioDevice();
  return result;
}
