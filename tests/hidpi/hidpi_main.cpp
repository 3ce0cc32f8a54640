// The HiDPI tests run the whole program at a device pixel ratio of 2. Qt reads the scale
// factor once, when the application object is made, so it is set here and not by a test.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/audio_device.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("QT_SCALE_FACTOR", "2", 1);
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  const int result = RUN_ALL_TESTS();
  pikarin::platform::CloseAudioDevice();
  return result;
}
