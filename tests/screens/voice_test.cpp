// The game's voice paces what it says so that a screen reader speaks every word: words said while
// earlier ones still sound wait and go as one utterance, and a press lets them go sooner.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include "access/voice.h"

namespace pikarin {
namespace {

// Runs the event loop until `done` or `ms` have passed.
template <typename Done>
void RunFor(int ms, Done done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < ms) QTest::qWait(10);
}

TEST(Voice, WordsSaidWhileEarlierOnesSoundWaitAndGoAsOneUtterance) {
  QWidget window;
  window.show();
  Voice voice(&window);
  voice.Say(QStringLiteral("ぴかりん C4、1枚"));
  ASSERT_EQ(voice.said(), QStringList{QStringLiteral("ぴかりん C4、1枚")})
      << "nothing was sounding";
  voice.Say(QStringLiteral("カビ隊長 E3、1枚"));
  voice.Say(QStringLiteral("ぴかりんの番"));
  EXPECT_EQ(voice.said().size(), 1) << "the first words still sound";
  EXPECT_EQ(voice.waiting(), QStringLiteral("カビ隊長 E3、1枚。ぴかりんの番"));

  QElapsedTimer waited;
  waited.start();
  RunFor(5000, [&] { return voice.said().size() == 2; });
  ASSERT_EQ(voice.said().size(), 2);
  EXPECT_EQ(voice.said().back(), QStringLiteral("カビ隊長 E3、1枚。ぴかりんの番"));
  EXPECT_GE(waited.elapsed() + 50, Voice::SpeakingMilliseconds(voice.said().front()));
  EXPECT_TRUE(voice.waiting().isEmpty());
  EXPECT_EQ(voice.words().size(), 3);
}

TEST(Voice, APressCutsTheReaderShortSoWaitingWordsGoSoon) {
  QWidget window;
  window.show();
  Voice voice(&window);
  voice.Say(QStringLiteral("ここはすべてのカビをつかさどるカビ大王の居城・・・"));
  voice.Say(QStringLiteral("夜の岩山にそびえるカビ大王の城"));
  ASSERT_EQ(voice.said().size(), 1);
  QTest::keyClick(&window, Qt::Key_Return);
  QElapsedTimer waited;
  waited.start();
  RunFor(5000, [&] { return voice.said().size() == 2; });
  ASSERT_EQ(voice.said().size(), 2);
  // Before the first caption would have had its time.
  EXPECT_LT(waited.elapsed(), Voice::SpeakingMilliseconds(voice.said().front()));
  EXPECT_EQ(voice.said().back(), QStringLiteral("夜の岩山にそびえるカビ大王の城"));
}

TEST(Voice, SentencesThatEndInPunctuationAreJoinedWithASpace) {
  QWidget window;
  Voice voice(&window);
  voice.Say(QStringLiteral("一番目"));
  voice.Say(QStringLiteral("ある日・・・"));
  voice.Say(QStringLiteral("二番目"));
  voice.Say(QStringLiteral("三番目"));
  EXPECT_EQ(voice.waiting(), QStringLiteral("ある日・・・ 二番目。三番目"));
  EXPECT_EQ(voice.TakeWaitingWords(), QStringLiteral("ある日・・・ 二番目。三番目"));
  EXPECT_TRUE(voice.waiting().isEmpty());
}

TEST(Voice, LongerWordsTakeLongerToSay) {
  const int short_words = Voice::SpeakingMilliseconds(QStringLiteral("ぱす"));
  const int long_words =
      Voice::SpeakingMilliseconds(QStringLiteral("運命のいたずらにより、実の兄との悲しい結末"));
  EXPECT_LT(short_words, long_words);
  EXPECT_GE(short_words, 300);
  EXPECT_LE(Voice::SpeakingMilliseconds(QString(500, QChar(u'あ'))), 8000);
}

}  // namespace
}  // namespace pikarin
