#include "platform/program_end.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "platform/audio_device.h"
#include "platform/event_loop.h"
#include "platform/message_box.h"

namespace pikarin::platform {
namespace {

using testing::HasSubstr;
using testing::Not;

// The real end, each in a child process. Output written before the end must arrive even when
// the stream is fully buffered; nothing registered for a normal exit may run.
void WriteBufferedAndRegisterUnloadHandlers() {
  static char buffer[4096];
  std::setvbuf(stderr, buffer, _IOFBF, sizeof buffer);
  std::fputs("before-end\n", stderr);
  std::atexit([] { std::fputs("atexit-ran\n", stderr); });
  QObject::connect(qApp, &QCoreApplication::aboutToQuit,
                   [] { std::fputs("about-to-quit-ran\n", stderr); });
}

const auto kCleanEnd = testing::AllOf(HasSubstr("before-end"), Not(HasSubstr("atexit-ran")),
                                      Not(HasSubstr("about-to-quit-ran")));

TEST(ProgramEndDeathTest, EndsWithStatusZeroAtOnce) {
  EXPECT_EXIT(
      {
        WriteBufferedAndRegisterUnloadHandlers();
        EndProgram();
        std::fputs("after-end\n", stderr);
        std::abort();
      },
      testing::ExitedWithCode(0), kCleanEnd);
}

TEST(ProgramEndDeathTest, EndsFromANestedYield) {
  EXPECT_EXIT(
      {
        WriteBufferedAndRegisterUnloadHandlers();
        // A handler that yields again, and the end comes from a timer inside that inner yield.
        QTimer::singleShot(0, [] {
          QTimer::singleShot(0, [] { EndProgram(); });
          for (int i = 0; i < 100; ++i) Yield();
        });
        for (int i = 0; i < 100; ++i) Yield();
        std::abort();
      },
      testing::ExitedWithCode(0), kCleanEnd);
}

TEST(ProgramEndDeathTest, EndsFromInsideAModalMessageBox) {
  EXPECT_EXIT(
      {
        WriteBufferedAndRegisterUnloadHandlers();
        auto* poll = new QTimer(qApp);
        QObject::connect(poll, &QTimer::timeout, [] {
          if (QApplication::activeModalWidget() != nullptr) EndProgram();
        });
        poll->start(10);
        ShowMessageBox(QStringLiteral("終了しますか?"), MessageButtons::Ok);
        std::abort();  // the box was closed some other way
      },
      testing::ExitedWithCode(0), kCleanEnd);
}

TEST(ProgramEndDeathTest, EndsDuringAPacedWaitWithTheAudioDeviceOpen) {
  EXPECT_EXIT(
      {
        WriteBufferedAndRegisterUnloadHandlers();
        EnsureAudioDevice();  // whether or not a device exists, the end must not hang on it
        QTimer::singleShot(20, [] { EndProgram(); });
        for (int frame = 0; frame < 48; ++frame) AnimationFrameYield();
        std::abort();
      },
      testing::ExitedWithCode(0), kCleanEnd);
}

}  // namespace
}  // namespace pikarin::platform
