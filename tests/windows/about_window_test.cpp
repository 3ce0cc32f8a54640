#include "screens/about_window.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QTest>
#include <vector>

#include "about_links.h"
#include "access/accessibility.h"
#include "platform/links.h"
#include "window_test_support.h"

namespace pikarin {
namespace {

class AboutWindowTest : public WindowTest {
 protected:
  AboutWindowTest() { about_window_.show(); }

  // Clicks `label` and returns what it opened.
  std::vector<QUrl> LinksOpenedBy(QWidget* label) {
    std::vector<QUrl> opened;
    platform::ScopedLinkOpener opener([&](const QUrl& url) { opened.push_back(url); });
    Click(label);
    return opened;
  }

  QLabel* LineReading(const QString& caption) {
    for (QLabel* label : about_window_.findChildren<QLabel*>()) {
      if (label->text() == caption) return label;
    }
    ADD_FAILURE() << "no line reads " << caption.toStdString();
    return nullptr;
  }

  static bool IsBlueAndUnderlined(const LinkLabel* link) {
    return link->palette().color(QPalette::WindowText) == QColor(0, 0, 255) &&
           link->font().underline();
  }
  static bool IsBlackAndPlain(const LinkLabel* link) {
    return link->palette().color(QPalette::WindowText) == QColor(Qt::black) &&
           !link->font().underline();
  }

  // Moves the mouse to `at` of the client area, over whatever lies there.
  void MoveTo(QPoint at) { MoveMouseOver(about_window_.client(), at); }

  AboutWindow about_window_{boxes_, &main_window_};
};

TEST_F(AboutWindowTest, EachMarkedLineShowsItsMessageUnderTheGameTitle) {
  using Note = AboutWindow::Note;
  const std::pair<Note, const char*> cases[] = {
      {Note::Thanks,
       "HelpなのにHelpしてなくてごめんなさい。\r必要なのは速度調整だけです。\r"
       "それぞれの環境に合わせてご利用ください。\r「ウェイト設定」からどうぞ"},
      {Note::MusicPermission, "最高な曲がいっぱい！一度訪れて見るべし！"},
      {Note::HiddenCommands, "自力でも発見可能です。"},
      {Note::MusicCredit, "大変便利なツールです。開発者必見！"},
      {Note::Supplement,
       "いや、いや画面せまっくって･･･HelpFileなんて作っても誰も見ないだろうし･･･"},
      {Note::BugReports,
       "何もあげられないけどHPにお名前と感謝の意を込めて、掲載させてもらいます。"},
  };
  for (const auto& [note, message] : cases) {
    ClickableLabel* label = about_window_.note(note);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->cursor().shape(), Qt::UpArrowCursor);
    const std::size_t before = boxes_.Requests().size();
    Click(label, {2, 2});
    ASSERT_EQ(boxes_.Requests().size(), before + 1);
    const MessageBoxRequest& box = boxes_.Requests().back();
    EXPECT_EQ(box.text, QString::fromUtf8(message));
    EXPECT_EQ(box.title, QStringLiteral("ぴかりん大冒険"));
    EXPECT_EQ(box.buttons, platform::MessageButtons::Ok);
  }
  EXPECT_EQ(boxes_.Requests().front().text.split(QLatin1Char('\r')).size(), 4);
  EXPECT_TRUE(about_window_.isVisible());
}

TEST_F(AboutWindowTest, UnmarkedLinesAndPicturesDoNothingWhenClicked) {
  for (const char* caption :
       {"ただし、以下の事だけは禁止事項とさせていただきます。", "補足", "ぴかりん大冒険",
        "基本的にルールは、普通のリバーシ・ルールと同じです。"}) {
    QLabel* line = LineReading(QString::fromUtf8(caption));
    ASSERT_NE(line, nullptr);
    EXPECT_NE(line->cursor().shape(), Qt::UpArrowCursor) << caption;
    std::vector<QUrl> opened = LinksOpenedBy(line);
    EXPECT_TRUE(opened.empty()) << caption;
  }
  EXPECT_TRUE(boxes_.Requests().empty());
  EXPECT_TRUE(about_window_.isVisible());
}

TEST_F(AboutWindowTest, LinksTurnBlueUnderTheMouseAndBackOnlyOverTheBareBackground) {
  LinkLabel* music = about_window_.music_page_link();
  LinkLabel* mail = about_window_.mail_link();
  LinkLabel* home = about_window_.home_page_link();
  for (const LinkLabel* link : about_window_.links()) {
    EXPECT_TRUE(IsBlackAndPlain(link));
    EXPECT_EQ(link->cursor().shape(), Qt::ArrowCursor);
  }

  MoveMouseOver(music, {3, 3});
  EXPECT_TRUE(IsBlueAndUnderlined(music));
  EXPECT_TRUE(IsBlackAndPlain(mail));
  EXPECT_TRUE(IsBlackAndPlain(home));

  // Other lines, the pictures, the button and the window border keep it blue.
  MoveTo(about_window_.note(AboutWindow::Note::Thanks)->geometry().topLeft() + QPoint(3, 3));
  MoveTo({Px(960) + 30, Px(4200) + 30});  // the large picture
  MoveTo(about_window_.close_button()->geometry().center());
  MoveMouseOver(&about_window_, {1, 200});  // the sizable border
  EXPECT_TRUE(IsBlueAndUnderlined(music));

  // Going straight from one link to another leaves both blue.
  MoveMouseOver(mail, {3, 3});
  EXPECT_TRUE(IsBlueAndUnderlined(music));
  EXPECT_TRUE(IsBlueAndUnderlined(mail));

  // The frames take no mouse: a move over a frame line is a move over the background.
  MoveTo({Px(120) + 1, Px(3000)});
  for (const LinkLabel* link : about_window_.links()) EXPECT_TRUE(IsBlackAndPlain(link));

  MoveMouseOver(home, {3, 3});
  EXPECT_TRUE(IsBlueAndUnderlined(home));
  MoveTo({Px(7000), Px(7000)});  // bare background below the frames
  for (const LinkLabel* link : about_window_.links()) EXPECT_TRUE(IsBlackAndPlain(link));
}

// The address a link setting of the build stands for.
QUrl Configured(const char* setting) {
  QUrl url(QString::fromUtf8(setting));
  if (!url.scheme().isEmpty()) return url;
  QUrl page = QUrl::fromLocalFile(QStringLiteral(PIKARIN_ASSET_DIR "/") + url.path());
  if (url.hasFragment()) page.setFragment(url.fragment());
  return page;
}

TEST_F(AboutWindowTest, EachLinkShowsAndOpensItsConfiguredAddress) {
  const std::pair<LinkLabel*, const char*> cases[] = {
      {about_window_.home_page_link(), PIKARIN_HOME_PAGE},
      {about_window_.music_page_link(), PIKARIN_MUSIC_PAGE},
      {about_window_.mail_link(), PIKARIN_CONTACT_MAIL},
  };
  for (const auto& [link, setting] : cases) {
    const QUrl expected = Configured(setting);
    EXPECT_EQ(link->address(), expected) << setting;
    // The caption is the address; one too long for the room to the frame is shown elided,
    // whole in its tooltip.
    if (link->text() != expected.toString()) {
      EXPECT_TRUE(link->text().contains(QChar(0x2026))) << setting;
      EXPECT_EQ(link->toolTip(), expected.toString()) << setting;
    }
    EXPECT_LT(link->geometry().right(), Px(120 + 9375)) << setting;
    const std::vector<QUrl> opened = LinksOpenedBy(link);
    ASSERT_EQ(opened.size(), 1u) << setting;
    EXPECT_EQ(opened.front(), expected) << setting;
  }
  EXPECT_TRUE(boxes_.Requests().empty());
}

TEST_F(AboutWindowTest, ShippedPagesHaveThePlacesTheLinksPointTo) {
  for (const char* setting : {PIKARIN_HOME_PAGE, PIKARIN_MUSIC_PAGE}) {
    const QUrl url = Configured(setting);
    if (!url.isLocalFile()) continue;
    QFile page(url.toLocalFile());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << setting;
    const QString html = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("<meta charset=\"utf-8\">"))) << setting;
    if (url.hasFragment()) {
      EXPECT_TRUE(html.contains(QStringLiteral("id=\"%1\"").arg(url.fragment()))) << setting;
    }
  }
}

// The button closes the window, and so does Escape from the keyboard; a close request from the
// desktop does not.
TEST_F(AboutWindowTest, TheButtonOrEscapeClosesTheWindow) {
  EXPECT_FALSE(about_window_.close());
  EXPECT_TRUE(about_window_.isVisible());
  EXPECT_EQ(about_window_.close_button()->text(), QStringLiteral("おっけいよん"));
  Click(about_window_.close_button());
  EXPECT_FALSE(about_window_.isVisible());
  EXPECT_EQ(about_window_.result(), QDialog::Accepted);

  AboutWindow again(boxes_, &main_window_);
  again.show();
  QTest::keyClick(&again, Qt::Key_Escape);
  EXPECT_FALSE(again.isVisible());
  EXPECT_EQ(again.result(), QDialog::Accepted);
}

// Tab walks the lines that answer a click and the links, down the left column and then the
// right, to the button; each shows a focus frame, and Return does what a click does.
TEST_F(AboutWindowTest, TabWalksTheClickableLinesAndReturnActivates) {
  about_window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&about_window_));
  using Note = AboutWindow::Note;
  const std::vector<QWidget*> order = {about_window_.note(Note::Thanks),
                                       about_window_.note(Note::MusicPermission),
                                       about_window_.music_page_link(),
                                       about_window_.note(Note::HiddenCommands),
                                       about_window_.mail_link(),
                                       about_window_.note(Note::BugReports),
                                       about_window_.home_page_link(),
                                       about_window_.note(Note::MusicCredit),
                                       about_window_.note(Note::Supplement),
                                       about_window_.close_button()};
  // Focus starts wherever the window put it; Tab from the button wraps round to the first.
  about_window_.close_button()->setFocus(Qt::OtherFocusReason);
  for (QWidget* expected : order) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), expected);
    if (auto* label = dynamic_cast<ClickableLabel*>(expected)) {
      EXPECT_TRUE(label->has_keyboard_focus());
    }
  }
  // Return on the first line shows its message.
  about_window_.note(Note::Thanks)->setFocus(Qt::TabFocusReason);
  QTest::keyClick(about_window_.note(Note::Thanks), Qt::Key_Return);
  ASSERT_EQ(boxes_.Requests().size(), 1u);
  EXPECT_EQ(boxes_.Requests()[0].text, AboutWindow::MessageOf(Note::Thanks));
}

// Opened from the keys, the window puts the keyboard on its first line a moment after it opens:
// a screen reader still handling the key that opened it would take a line focused by then as
// its focus unsaid. A key before then goes from the first line all the same.
TEST_F(AboutWindowTest, FromTheKeysTheFirstLineTakesTheFocusAMomentAfterOpening) {
  using Note = AboutWindow::Note;
  struct Case {
    std::vector<Qt::Key> keys_at_once;
    Note focused;
  };
  const Case cases[] = {
      {{}, Note::Thanks},
      {{Qt::Key_Down}, Note::MusicPermission},
      {{Qt::Key_Tab}, Note::MusicPermission},
  };
  for (const Case& c : cases) {
    AboutWindow about_window(boxes_, &main_window_);
    about_window.FocusFirstLineAfterOpening();
    about_window.show();
    about_window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&about_window));
    ClickableLabel* expected = about_window.note(c.focused);
    if (c.keys_at_once.empty()) {
      EXPECT_EQ(QApplication::focusWidget(), &about_window) << "no line yet as the window opens";
    }
    for (Qt::Key key : c.keys_at_once) QTest::keyClick(QApplication::focusWidget(), key);
    QTest::qWait(kFocusAfterOpeningMs + 100);
    EXPECT_EQ(QApplication::focusWidget(), expected) << expected->text().toStdString();
    EXPECT_TRUE(expected->has_keyboard_focus()) << expected->text().toStdString();
  }
}

// A screen reader reads every line as the words the player sees (no markup, no rule lines), each
// link by where it leads, and the home page's heading as that link's label.
TEST_F(AboutWindowTest, AScreenReaderReadsTheWordsNotTheMarkupOrTheAddresses) {
  for (QLabel* label : about_window_.findChildren<QLabel*>()) {
    const QString name = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
    EXPECT_FALSE(name.contains(u'<')) << name.toStdString();
    EXPECT_FALSE(name.contains(QStringLiteral("－－"))) << name.toStdString();
    EXPECT_FALSE(name.contains(QStringLiteral("file:"))) << name.toStdString();
  }
  const auto name_of = [](QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
  };
  EXPECT_EQ(name_of(about_window_.note(AboutWindow::Note::BugReports)),
            QStringLiteral("また、バグ問うありましたら是非ご連絡お願いします。"));
  const QString credit = name_of(about_window_.note(AboutWindow::Note::MusicCredit));
  EXPECT_TRUE(credit.startsWith(QStringLiteral("FluidSynth：曲を録音したシンセサイザー 著作権：")))
      << credit.toStdString();
  EXPECT_TRUE(credit.endsWith(QStringLiteral(" https://www.fluidsynth.org/")))
      << credit.toStdString();
  EXPECT_EQ(name_of(about_window_.home_page_link()), QStringLiteral("ホームページ"));
  EXPECT_EQ(name_of(about_window_.music_page_link()), QStringLiteral("曲のページ"));
  EXPECT_TRUE(name_of(about_window_.mail_link()).startsWith(QStringLiteral("メール ")));
  for (LinkLabel* link : about_window_.links()) {
    const QString said =
        QAccessible::queryAccessibleInterface(link)->text(QAccessible::Description);
    EXPECT_FALSE(said.contains(u':')) << "no address after the name: " << said.toStdString();
  }
  QLabel* heading = LineReading(QStringLiteral("Home　Page　Adress"));
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->buddy(), about_window_.home_page_link());
}

}  // namespace
}  // namespace pikarin
