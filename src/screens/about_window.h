#pragma once

#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <array>

#include "input/commands.h"
#include "platform/dialogs.h"
#include "screens/controls.h"
#include "screens/wait_window.h"

namespace pikarin {

// A link line of the about window: its caption is the address its click opens. An address
// longer than the `room` left to the window's edge (a page of the game's folder, deep in the
// disk) shows its middle elided, and whole in its tooltip. The mouse moving over it turns it
// blue and underlined; only a move over the window's bare background turns it back (AboutWindow
// does that).
class LinkLabel : public ClickableLabel {
 public:
  LinkLabel(const QUrl& address, int room, QWidget* parent);

  const QUrl& address() const { return address_; }

  void SetHover(bool hover);
  bool hover() const { return hover_; }

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QUrl address_;
  bool hover_ = false;
};

// The about window: notes on the game, its music and its makers, lines that answer a
// click with a short message, three links and the button that closes it. Opened modally from
// the main window's "ヘルプ参照".
class AboutWindow : public SizableDialog, public input::CommandTaker {
 public:
  explicit AboutWindow(platform::Dialogs& dialogs, QWidget* parent = nullptr);

  // The address a link setting names: an address with a scheme is used as it is; anything else
  // is a page shipped in the game's asset folder ("manual/index.html#music"), as a file URL.
  static QUrl ResolveAddress(const QString& setting);

  // The lines that show a message, and their messages.
  enum class Note { Thanks, MusicPermission, HiddenCommands, MusicCredit, Supplement, BugReports };
  static constexpr std::array<Note, 6> kNotes = {Note::Thanks,         Note::MusicPermission,
                                                 Note::HiddenCommands, Note::MusicCredit,
                                                 Note::Supplement,     Note::BugReports};
  ClickableLabel* note(Note which) const;
  static QString MessageOf(Note which);

  LinkLabel* home_page_link() const { return home_page_link_; }    // the home page
  LinkLabel* music_page_link() const { return music_page_link_; }  // the music's page
  LinkLabel* mail_link() const { return mail_link_; }              // mail to the team
  std::array<LinkLabel*, 3> links() const {
    return {home_page_link_, music_page_link_, mail_link_};
  }
  QPushButton* close_button() const { return close_button_; }

  // The directions walk the clickable lines and links (as Tab and Shift+Tab), Confirm activates
  // the one gone to, Cancel closes the window.
  bool TakeCommand(input::CommandEvent event) override;

  // Opened from the keys: the keyboard goes to the first line a moment after the window opens,
  // so that a screen reader still handling the key that opened it finds no line focused yet
  // (see kFocusAfterOpeningMs); until then the window holds the focus itself. A key before then
  // goes from the first line all the same.
  void FocusFirstLineAfterOpening();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void BuildNotes();
  void BuildLinks();
  void SetTabOrder();
  void DescribeForScreenReaders();
  // The first line takes the keyboard now, if it waits to.
  void FocusFirstLineIfWaiting();

  platform::Dialogs& dialogs_;
  std::array<ClickableLabel*, kNotes.size()> notes_{};
  LinkLabel* home_page_link_ = nullptr;
  LinkLabel* music_page_link_ = nullptr;
  LinkLabel* mail_link_ = nullptr;
  QLabel* home_page_caption_ = nullptr;
  QPushButton* close_button_ = nullptr;
  QTimer first_focus_;
};

}  // namespace pikarin
