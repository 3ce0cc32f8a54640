#pragma once

#include <QPushButton>
#include <QUrl>
#include <array>

#include "screens/controls.h"
#include "screens/wait_window.h"

namespace pikarin {

// A link line of the about window: its caption is the address its click opens. An address
// longer than the `room` left to the window's edge (a page of the game's folder, deep in the
// disk) shows its middle elided, and whole in its tooltip. The mouse moving over it turns it
// blue and underlined; only a move over the window's bare background turns it back (Form6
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

// Form6, the about window: notes on the game, its music and its makers, lines that answer a
// click with a short message, three links and the button that closes it. Opened modally from
// the main window's "ヘルプ参照".
class Form6 : public SizableDialog {
 public:
  explicit Form6(QWidget* parent = nullptr);

  // The address a link setting names: an address with a scheme is used as it is; anything else
  // is a page shipped in the game's asset folder ("manual/index.html#music"), as a file URL.
  static QUrl ResolveAddress(const QString& setting);

  // The lines that show a message, and their messages.
  enum class Note { Label3, Label7, Label10, Label17, Label19, Label20 };
  static constexpr std::array<Note, 6> kNotes = {Note::Label3,  Note::Label7,  Note::Label10,
                                                 Note::Label17, Note::Label19, Note::Label20};
  ClickableLabel* note(Note which) const;
  static QString MessageOf(Note which);

  LinkLabel* label1() const { return label1_; }    // the home page
  LinkLabel* label2() const { return label2_; }    // the music's page
  LinkLabel* label11() const { return label11_; }  // mail to the team
  std::array<LinkLabel*, 3> links() const { return {label1_, label2_, label11_}; }
  QPushButton* command1() const { return command1_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildNotes();
  void BuildLinks();

  std::array<ClickableLabel*, kNotes.size()> notes_{};
  LinkLabel* label1_ = nullptr;
  LinkLabel* label2_ = nullptr;
  LinkLabel* label11_ = nullptr;
  QPushButton* command1_ = nullptr;
};

}  // namespace pikarin
