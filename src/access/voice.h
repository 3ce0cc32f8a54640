#pragma once

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace pikarin {

// What the game says to a screen reader of its own accord: a caption as it appears, a move, a
// pass, the result. With Qt 6.8 or later each utterance is an announcement, which the reader
// says as it comes (Orca 48 does). Older Qt has none, and screen readers speak what takes the
// focus: there each utterance is an object of its own that takes the accessibility focus with
// the words as its name; the keyboard focus stays where it was, and the next arrow key moves the
// reader back onto the board.
//
// A screen reader stops speaking when the focus moves on or new words are announced, and skips
// a focus change that a newer one overtakes before it got to it. So words said while earlier ones
// are still being spoken wait until those have had their time, and all that waited is then said as
// one utterance. A key or button the player presses cuts the reader short anyway: what waits is
// said at once.
class Voice : public QObject {
 public:
  // Speaks from `window`: its words are said under `window`'s accessible object.
  explicit Voice(QWidget* window);
  ~Voice() override;

  // What words are about. News is said in turn, after what waits; a place (where the cursor is
  // now) makes a place still waiting stale, and after a key press it is said at once: the player
  // wants to hear where the key took him, and an older place that the reader skips for it was
  // cut short by the key anyway.
  enum class About { News, Place };
  void Say(const QString& words, About about = About::News);

  // A key or button was pressed: the reader stopped talking.
  void PressSeen();

  // The words still waiting, which another window's voice is to say instead; they are taken.
  QString TakeWaitingWords();

  // Every utterance said so far, oldest first, and the words that still wait their turn.
  const QStringList& said() const { return said_; }
  QString waiting() const;
  // Every piece of words given to Say so far, in order (the last hundred), however they were
  // joined into utterances.
  const QStringList& words() const { return words_; }

  // The utterance said last from `place`, while it is the newest: the place's accessible object
  // counts it among its children (a screen reader drops an object its parent does not know).
  // None where utterances are announcements.
  static QAccessibleInterface* NewestUtteranceFrom(const QWidget* place);

  // How long a screen reader takes to speak `words`, about.
  static int SpeakingMilliseconds(const QString& words);

 private:
  void SpeakWaitingWords();
  void Speak(const QString& utterance);

  QPointer<QWidget> window_;
  struct Waiting {
    QString words;
    About about;
  };
  QList<Waiting> waiting_;
  QStringList said_;
  QStringList words_;
  QTimer turn_;
  // When the last utterance was said, on the program's clock, and how long it takes to say.
  qint64 spoken_at_ = -1;
  int busy_for_ = 0;
  // The last utterance only said where the cursor is.
  bool last_was_place_ = false;
  // The presses of keys and buttons counted when it was said.
  unsigned presses_when_spoken_ = 0;
  QList<QAccessible::Id> message_ids_;
};

}  // namespace pikarin
