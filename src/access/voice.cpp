#include "access/voice.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QWindow>
#include <algorithm>

namespace pikarin {
namespace {

// How often the player has pressed a key or a button, and the program's clock: a screen reader
// stops talking at each press, so words waiting their turn need not wait any longer. (With a screen
// reader running, keys reach the windows as copies its bridge hands on: those count too.)
QElapsedTimer program_clock;
unsigned presses = 0;

// The voices there are, told of each press.
QList<Voice*>& Voices() {
  static QList<Voice*> voices;
  return voices;
}

class PressWatch : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress) {
      ++presses;
      for (Voice* voice : Voices()) voice->PressSeen();
    }
    return false;
  }
};

void WatchPresses() {
  static PressWatch* watch = nullptr;
  if (watch == nullptr && qApp != nullptr) {
    program_clock.start();
    watch = new PressWatch(qApp);
    qApp->installEventFilter(watch);
  }
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// One utterance: a focusable object named by the words, under the window the voice speaks from.
// It has no size on screen, so a reader never takes it for the same object as one said before.
class Utterance : public QAccessibleInterface {
 public:
  Utterance(QWidget* place, QString words) : place_(place), words_(std::move(words)) {}

  bool isValid() const override { return !place_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return place_ != nullptr ? place_->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    return place_ != nullptr ? QAccessible::queryAccessibleInterface(place_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? words_ : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  // A reader speaks a moving picture's name alone, with no word for its kind after it.
  QAccessible::Role role() const override { return QAccessible::Animation; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    state.focused = true;
    return state;
  }

 private:
  QPointer<QWidget> place_;
  QString words_;
};
#endif

// The newest utterance of each place.
QHash<const QWidget*, QAccessible::Id>& NewestUtterances() {
  static QHash<const QWidget*, QAccessible::Id> newest;
  return newest;
}

// The least time between two utterances, in milliseconds: a screen reader takes a moment to get
// to a focus change, and skips one that a newer one overtook (Orca 43 skipped a caption's words
// that followed a move's by 200 ms; 300 ms was never skipped).
constexpr qint64 kLeastGap = 300;

// How long a reader takes to speak words: a quarter second to start, then about seven syllables
// a second at its usual rate (a kanji being two or so), so 150 ms a character; never longer than
// 8 s, so that a long caption does not hold later words up past what a player would wait.
constexpr int kStartSpeakingMs = 250;
constexpr int kSpeakingMsPerCharacter = 150;
constexpr int kLongestSpeakingMs = 8000;

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Utterances stay asked about for a while after they were said (a reader looks up their
// parents and names as it gets to them); older ones are let go.
constexpr int kUtterancesKept = 8;
#endif

bool EndsASentence(const QString& words) {
  static const QString kEnds = QStringLiteral("。！？!?・…･");
  return !words.isEmpty() && kEnds.contains(words.back());
}

}  // namespace

Voice::Voice(QWidget* window) : QObject(window), window_(window) {
  WatchPresses();
  Voices().append(this);
  turn_.setSingleShot(true);
  connect(&turn_, &QTimer::timeout, this, [this] { SpeakWaitingWords(); });
}

Voice::~Voice() {
  Voices().removeAll(this);
  auto& newest = NewestUtterances();
  for (auto it = newest.begin(); it != newest.end();) {
    it = message_ids_.contains(it.value()) ? newest.erase(it) : std::next(it);
  }
  for (const QAccessible::Id id : message_ids_) QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* Voice::NewestUtteranceFrom(const QWidget* place) {
  const auto it = NewestUtterances().constFind(place);
  return it != NewestUtterances().constEnd() ? QAccessible::accessibleInterface(it.value())
                                             : nullptr;
}

void Voice::Say(const QString& words, About about) {
  if (words.isEmpty()) return;
  words_.append(words);
  if (words_.size() > 100) words_.removeFirst();
  if (about == About::Place) {
    waiting_.removeIf([](const Waiting& waiting) { return waiting.about == About::Place; });
  }
  waiting_.append({words, about});
  SpeakWaitingWords();
}

QString Voice::waiting() const {
  QString joined;
  for (const Waiting& waiting : waiting_) {
    if (!joined.isEmpty())
      joined += EndsASentence(joined) ? QStringLiteral(" ") : QStringLiteral("。");
    joined += waiting.words;
  }
  return joined;
}

void Voice::PressSeen() {
  // Words waiting for earlier ones to end need wait no longer than the least gap. They are said
  // once the key's own handling is done (a zero timer runs after the pending events), so that
  // what the key changed is in them.
  if (!waiting_.isEmpty()) QTimer::singleShot(0, this, [this] { SpeakWaitingWords(); });
}

QString Voice::TakeWaitingWords() {
  QString words = waiting();
  waiting_.clear();
  turn_.stop();
  return words;
}

int Voice::SpeakingMilliseconds(const QString& words) {
  const auto spoken =
      std::count_if(words.begin(), words.end(), [](QChar c) { return !c.isSpace(); });
  return std::min(kLongestSpeakingMs,
                  kStartSpeakingMs + kSpeakingMsPerCharacter * static_cast<int>(spoken));
}

void Voice::SpeakWaitingWords() {
  if (waiting_.isEmpty()) return;
  // A press has cut the reader short: what waits may be said, though not so soon after the last
  // words that the reader skips those unsaid.
  const bool interrupted = presses != presses_when_spoken_;
  const bool place_waits =
      std::ranges::any_of(waiting_, [](const Waiting& w) { return w.about == About::Place; });
  const qint64 since = spoken_at_ >= 0 ? program_clock.elapsed() - spoken_at_ : kLeastGap;
  // A place the reader skips for newer words was cut short by the key anyway.
  const qint64 least_gap = place_waits || last_was_place_ ? 0 : kLeastGap;
  const qint64 wait = (interrupted ? least_gap : busy_for_) - since;
  if (wait > 0) {
    turn_.start(static_cast<int>(wait));
    return;
  }
  turn_.stop();
  const QString utterance = waiting();
  last_was_place_ =
      std::ranges::all_of(waiting_, [](const Waiting& w) { return w.about == About::Place; });
  waiting_.clear();
  Speak(utterance);
}

void Voice::Speak(const QString& utterance) {
  said_.append(utterance);
  busy_for_ = SpeakingMilliseconds(utterance);
  spoken_at_ = program_clock.elapsed();
  presses_when_spoken_ = presses;
  if (!QAccessible::isActive() || window_.isNull()) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  // Orca 48 handles a key only after the game has acted on it, and an utterance that took the
  // focus meanwhile becomes its focus unsaid; an announcement is said wherever the focus is.
  // It comes from the window: Orca passes on every event of a main window, where
  // it drops one from an unfocused object that follows another of its kind within a tenth of a
  // second (a voice's own utterances are further apart).
  QAccessibleAnnouncementEvent announcement(window_->window(), utterance);
  QAccessible::updateAccessibility(&announcement);
#else
  auto* spoken = new Utterance(window_, utterance);
  const QAccessible::Id id = QAccessible::registerAccessibleInterface(spoken);
  message_ids_.append(id);
  NewestUtterances().insert(window_.data(), id);
  QAccessibleEvent focus(spoken, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
  while (message_ids_.size() > kUtterancesKept) {
    const QAccessible::Id oldest = message_ids_.takeFirst();
    auto& newest = NewestUtterances();
    for (auto it = newest.begin(); it != newest.end();) {
      it = it.value() == oldest ? newest.erase(it) : std::next(it);
    }
    QAccessible::deleteAccessibleInterface(oldest);
  }
#endif
}

}  // namespace pikarin
