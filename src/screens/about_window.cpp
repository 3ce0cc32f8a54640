#include "screens/about_window.h"

#include "access/accessibility.h"

#include <QKeyEvent>

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <filesystem>
#include <system_error>

#include "about_links.h"
#include "input/key_table.h"
#include "platform/assets.h"
#include "platform/fonts.h"
#include "platform/links.h"
#include "platform/message_box.h"

namespace pikarin {
namespace {

// The frames of the window: outlines, plain or with rounded corners, filled or not. Like the
// layout's shapes they take no mouse input: a move over them is a move over the background.
class Frame : public QWidget {
 public:
  Frame(QWidget* parent, QRect geometry, bool rounded, QColor border, int border_width,
        QColor fill = Qt::transparent)
      : QWidget(parent),
        rounded_(rounded),
        border_(border),
        border_width_(border_width),
        fill_(fill) {
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, rounded_);
    painter.setBrush(fill_);
    painter.setPen(QPen(border_, border_width_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const qreal inset = border_width_ / 2.0;
    const QRectF area = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (rounded_) {
      // Corners small enough to clear the notes written close to the frame.
      painter.drawRoundedRect(area, 12, 12);
    } else {
      painter.drawRect(area);
    }
  }

 private:
  bool rounded_;
  QColor border_;
  int border_width_;
  QColor fill_;
};

// The lines whose wording is ours to write: the notices on the music and the pictures.
constexpr const char* kMusicNotice =
    "・曲のデータ（MIDI・録音）を、ぴかりん大冒険ちーむの著作権表示とライセンス文なしで転載・配布す"
    "ること。";
constexpr const char* kRightsNotice =
    "このゲームおよび登場キャラクターの著作権は、ぴかりん大冒険ちーむに帰属します。";
constexpr const char* kRepresentative = "代表　ぴかりん大冒険ちーむ";
// What the music is recorded with: seven lines between two rules. SDL2_mixer plays the
// recordings; FluidSynth made them at build time (and plays a MIDI file with no recording).
constexpr const char* kMusicCredit =
    "－－－－－－－－－－－－－－－－－－－－\n"
    "FluidSynth：曲を録音したシンセサイザー\n"
    "著作権：各開発者（音色 TimGM6mb, GPL 2）\n"
    "連絡：公式サイト　ID：fluidsynth\n"
    "https://www.fluidsynth.org/\n"
    "\n"
    "－－－－－－－－－－－－－－－－－－－－";

// The three link settings, from the build.
constexpr const char* kHomePage = PIKARIN_HOME_PAGE;
constexpr const char* kMusicPage = PIKARIN_MUSIC_PAGE;
constexpr const char* kContactMail = PIKARIN_CONTACT_MAIL;

// Moves over the controls that have a mouse of their own do not reach the background.
void KeepMouseMoves(QWidget* control) {
  control->setAttribute(Qt::WA_NoMousePropagation);
}

}  // namespace

LinkLabel::LinkLabel(const QUrl& address, int room, QWidget* parent)
    : ClickableLabel(parent), address_(address) {
  setFont(platform::GameFont(kGothic(), 12, {.bold = true}));
  const QString caption = address.toString();
  // Measured underlined, as it is drawn under the mouse.
  QFont underlined = font();
  underlined.setUnderline(true);
  const QFontMetrics metrics(underlined);
  if (metrics.horizontalAdvance(caption) > room) {
    setText(metrics.elidedText(caption, Qt::ElideMiddle, room));
    setToolTip(caption);
  } else {
    setText(caption);
  }
  setMouseTracking(true);
  KeepMouseMoves(this);
  SetHover(false);
  adjustSize();
  SetCommand([this] { platform::OpenLink(address_); });
}

void LinkLabel::SetHover(bool hover) {
  hover_ = hover;
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, hover ? QColor(0, 0, 255) : QColor(Qt::black));
  setPalette(colours);
  QFont underlined = font();
  underlined.setUnderline(hover);
  setFont(underlined);
}

void LinkLabel::mouseMoveEvent(QMouseEvent* event) {
  SetHover(true);
  event->accept();
}

AboutWindow::AboutWindow(platform::Dialogs& dialogs, QWidget* parent)
    : SizableDialog(parent, QSize(9615, 7470), QGuiApplication::palette().color(QPalette::Window)),
      dialogs_(dialogs) {
  QWidget* c = client();
  // Back to front: the frames, the plate and its pictures, then the lines over them.
  new Frame(c, QRect(Px(120), Px(120), Px(9375), Px(5535)), true, QColor(0, 192, 0), 3);
  new Frame(c, QRect(Px(600), Px(4080), Px(2775), Px(1455)), false, Qt::black, 2,
            QColor(128, 255, 255));
  new Frame(c, QRect(Px(120), Px(5880), Px(4455), Px(1455)), false, Qt::black, 1);
  // The pictures take the mouse themselves: a click on one is not a click on the window.
  for (auto* image :
       {new ImageControl(c, QRect(Px(960), Px(4200), 64, 64), Picture("about_large.svg"), true),
        new ImageControl(c, QRect(Px(2160), Px(4680), 32, 32), Picture("about_small.svg"), true)}) {
    image->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    KeepMouseMoves(image);
  }
  BuildNotes();
  BuildLinks();

  close_button_ = new QPushButton(QStringLiteral("おっけいよん"), c);
  close_button_->setGeometry(Px(8040), Px(5880), Px(1215), Px(1215));
  close_button_->setFont(DefaultLabelFont());
  KeepMouseMoves(close_button_);
  connect(close_button_, &QPushButton::clicked, this, &QDialog::accept);
  SetTabOrder();
  DescribeForScreenReaders();
  first_focus_.setSingleShot(true);
  first_focus_.setInterval(kFocusAfterOpeningMs);
  connect(&first_focus_, &QTimer::timeout, this,
          [this] { note(Note::Thanks)->TakeKeyboardFocus(); });

  c->setMouseTracking(true);
  c->installEventFilter(this);
  CentreOnScreen();
}

void AboutWindow::BuildNotes() {
  QWidget* c = client();
  const QFont font = DefaultLabelFont();
  const QCursor up_arrow(Qt::UpArrowCursor);
  // Left, top and caption of a line; width and height when it wraps, else it fits its text.
  const auto line = [&](int left, int top, const QString& caption, int width = 0, int height = 0) {
    auto* label = new ClickableLabel(caption, c);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->move(Px(left), Px(top));
    if (width > 0) {
      SetWrappedText(label, caption);
      label->resize(Px(width), Px(height));
    } else {
      label->adjustSize();
    }
    KeepMouseMoves(label);
    return label;
  };
  const auto note = [&](Note which, ClickableLabel* label) {
    label->setCursor(up_arrow);
    label->setFocusPolicy(Qt::TabFocus);
    label->SetCommand([this, which] { dialogs_.Tell(MessageOf(which)); });
    notes_[static_cast<std::size_t>(which)] = label;
  };

  note(Note::Thanks,
       line(360, 480, QStringLiteral("ダウンロードしていただきまことにありがとう御座います。")));
  line(360, 840, QString());  // an empty line
  line(360, 1200, QStringLiteral("ただし、以下の事だけは禁止事項とさせていただきます。"));
  line(360, 1560, QString::fromUtf8(kMusicNotice));
  note(Note::MusicPermission,
       line(360, 1920,
            QStringLiteral("・どうしても、利用したい場合は下記アドレスより、ご本人の"
                           "同意を得た上でお願いします。")));
  line(360, 2640, QStringLiteral("基本的にルールは、普通のリバーシ・ルールと同じです。"));
  line(360, 3000,
       QStringLiteral("このゲームにコンティニューは、有りませんので頑張ってクリアしてください。"));
  note(Note::HiddenCommands,
       line(360, 3360,
            QStringLiteral("どうしても、クリアできない方のために隠しコマンドを用意してあります。"
                           "詳しくは下記当方ホームページでご覧ください。")));
  line(360, 3720, QString::fromUtf8(kRightsNotice));
  line(3600, 4200, QStringLiteral("次回作品のためにも、ご意見･ご感想をお待ちしています。"), 1695,
       540);
  line(5640, 4320, QString::fromUtf8(kRepresentative));
  home_page_caption_ = line(5640, 4920, QStringLiteral("Home　Page　Adress"));
  note(Note::BugReports,
       line(3600, 4920, QStringLiteral("また、バグ問うありましたら是非ご連絡お願いします。"), 1695,
            615));
  QLabel* title = line(720, 5280, QStringLiteral("ぴかりん大冒険"));
  title->setFont(platform::GameFont(kGothic(), 12, {.bold = true}));
  title->adjustSize();
  line(4800, 5880, QStringLiteral("補足"));
  note(Note::MusicCredit, line(360, 6000, QString::fromUtf8(kMusicCredit), 3855, 1215));
  note(Note::Supplement,
       line(4800, 6240,
            QStringLiteral(
                "文章中マウスアイコンが、変わるところをクリックすると追加情報が得られます。"),
            2535, 615));
}

void AboutWindow::BuildLinks() {
  QWidget* c = client();
  // Each may run up to the inner edge of the green frame.
  const int edge = Px(120 + 9375) - 6;
  const auto link = [&](int left, int top, const char* setting) {
    auto* label = new LinkLabel(ResolveAddress(QString::fromUtf8(setting)), edge - Px(left), c);
    label->move(Px(left), Px(top));
    label->setFocusPolicy(Qt::TabFocus);
    return label;
  };
  music_page_link_ = link(480, 2280, kMusicPage);
  mail_link_ = link(5640, 4560, kContactMail);
  home_page_link_ = link(5640, 5160, kHomePage);
}

QUrl AboutWindow::ResolveAddress(const QString& setting) {
  QUrl address(setting);
  if (!address.scheme().isEmpty()) return address;
  // A page of the asset folder: the first folder that has it, else where the first would.
  const QString page = address.path();
  const auto dirs = platform::AssetSearchDirs();
  std::filesystem::path found;
  for (const auto& dir : dirs) {
    const auto candidate = dir / page.toStdString();
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) {
      found = candidate;
      break;
    }
  }
  if (found.empty() && !dirs.empty()) found = dirs.front() / page.toStdString();
  QUrl url = QUrl::fromLocalFile(QString::fromStdString(found.lexically_normal().string()));
  if (address.hasFragment()) url.setFragment(address.fragment());
  return url;
}

ClickableLabel* AboutWindow::note(Note which) const {
  return notes_[static_cast<std::size_t>(which)];
}

QString AboutWindow::MessageOf(Note which) {
  switch (which) {
    case Note::Thanks:
      return QStringLiteral(
          "HelpなのにHelpしてなくてごめんなさい。\r必要なのは速度調整だけです。\r"
          "それぞれの環境に合わせてご利用ください。\r「ウェイト設定」からどうぞ");
    case Note::MusicPermission:
      return QStringLiteral("最高な曲がいっぱい！一度訪れて見るべし！");
    case Note::HiddenCommands:
      return QStringLiteral("自力でも発見可能です。");
    case Note::MusicCredit:
      return QStringLiteral("大変便利なツールです。開発者必見！");
    case Note::Supplement:
      return QStringLiteral(
          "いや、いや画面せまっくって･･･HelpFileなんて作っても誰も見ないだろうし･･･");
    case Note::BugReports:
      return QStringLiteral(
          "何もあげられないけどHPにお名前と感謝の意を込めて、掲載させてもらいます。");
  }
  return {};
}

void AboutWindow::SetTabOrder() {
  // Tab goes through what can be clicked as the eye reads the window: down the left column,
  // then the right one, then the button.
  const std::array<QWidget*, 10> order = {note(Note::Thanks),
                                          note(Note::MusicPermission),
                                          music_page_link_,
                                          note(Note::HiddenCommands),
                                          mail_link_,
                                          note(Note::BugReports),
                                          home_page_link_,
                                          note(Note::MusicCredit),
                                          note(Note::Supplement),
                                          close_button_};
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void AboutWindow::DescribeForScreenReaders() {
  InstallAccessibility();
  setAccessibleName(QStringLiteral("ヘルプ"));
  for (auto* frame : OfKind<Frame>(client())) MarkDecorative(frame);
  const auto images = OfKind<ImageControl>(client());
  for (ImageControl* image : images) {
    SetAccessibleRole(image, QAccessible::Graphic);
    image->setAccessibleName(image->picture().file() == "about_large.svg"
                                 ? QStringLiteral("石を持ったぴかりん")
                                 : QStringLiteral("明るい石と暗い石"));
  }
  for (ClickableLabel* line : notes_) SetAccessibleRole(line, QAccessible::Button);
  for (LinkLabel* link : links()) SetAccessibleRole(link, QAccessible::Link);
  // A link is named by where it leads, not by its address (a page of the game's folder shows a
  // long file address); the heading over the home page's link is that link's label, so a
  // reader does not read it out as the window's own.
  home_page_link_->setAccessibleName(QStringLiteral("ホームページ"));
  music_page_link_->setAccessibleName(QStringLiteral("曲のページ"));
  mail_link_->setAccessibleName(QStringLiteral("メール ") + mail_link_->address().path());
  // Nor is the address read after the name (a reader reads an elided link's tooltip, the whole
  // address, as its description): what a click does instead.
  for (LinkLabel* link : links()) {
    link->setAccessibleDescription(link->address().scheme() == QStringLiteral("mailto")
                                       ? QStringLiteral("メールを書きます")
                                       : QStringLiteral("ブラウザで開きます"));
  }
  home_page_caption_->setBuddy(home_page_link_);
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
  if (const auto command = input::CommandOfKeyEvent(*event); command && TakeCommand(*command)) {
    return;
  }
  SizableDialog::keyPressEvent(event);
}

void AboutWindow::FocusFirstLineAfterOpening() {
  // Held by the window itself, the focus goes to no line as the window becomes active.
  setFocus(Qt::OtherFocusReason);
  first_focus_.start();
}

void AboutWindow::FocusFirstLineIfWaiting() {
  if (!first_focus_.isActive()) return;
  first_focus_.stop();
  note(Note::Thanks)->TakeKeyboardFocus();
}

bool AboutWindow::focusNextPrevChild(bool next) {
  FocusFirstLineIfWaiting();
  return SizableDialog::focusNextPrevChild(next);
}

bool AboutWindow::TakeCommand(input::CommandEvent event) {
  if (event.ends()) return false;
  FocusFirstLineIfWaiting();
  switch (event.command) {
    case input::Command::Cancel:
      // As the window's button.
      accept();
      return true;
    case input::Command::Left:
    case input::Command::Up:
    case input::Command::Right:
    case input::Command::Down:
      // The lines in their order, as Tab and Shift+Tab go.
      focusNextPrevChild(input::StepOf(event.command) > 0);
      return true;
    case input::Command::Confirm:
      // (A key reaches the line it is on first, which takes it.)
      if (auto* line = dynamic_cast<ClickableLabel*>(focusWidget());
          line != nullptr && line->has_keyboard_focus()) {
        line->Activate();
        return true;
      }
      return false;
    default:
      return false;
  }
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event) {
  // A move over the bare background (or a frame, which takes no mouse) resets every link.
  if (watched == client() && event->type() == QEvent::MouseMove) {
    for (LinkLabel* link : links()) link->SetHover(false);
  }
  return SizableDialog::eventFilter(watched, event);
}

}  // namespace pikarin
