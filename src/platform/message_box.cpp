#include "platform/message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace pikarin::platform {
namespace {

QString ApplicationTitle() {
  return QString::fromUtf16(kApplicationTitle);
}

// The game writes line breaks as a lone carriage return; Qt's labels break on '\n' only.
QString WithLineFeeds(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

// Room for a title bar's buttons on each side of its title. Window managers draw the title
// centred on the whole bar, so the side with the most buttons counts twice: KWin 5.27 with
// Breeze puts a window menu box on the left and minimise and close on the right, Qt's own title
// bar on Wayland minimise, maximise and close, each box about 24 pixels wide with its spacing.
constexpr int kTitleBarButtons = 3 * 28;

// Keeps the box wide enough for its title bar to show the title whole. A short question makes a
// narrow box, whose title KWin cut to "ぴかり…<2>" and Qt's title bar on Wayland to "ぴかりん大".
// KWin adds " <2>" to a title that another window of the game carries too. Title bars use
// about the application's font.
void KeepTitleWhole(QMessageBox& box, const QString& title) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) return;
  const int width = QFontMetrics(box.font()).horizontalAdvance(title + QStringLiteral(" <2>")) +
                    2 * kTitleBarButtons;
  // An empty row, which adds no height.
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(),
                0, 1, grid->columnCount());
}

// Qt places a dialog over its parent before the message box has its final size, and a little
// above the middle; this box opens centred over its window instead (its inside over the
// window's inside: the window manager adds the title bar above), as the game's own dialogs do.
class CentredMessageBox final : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);  // gives the box its size
    const QWidget* window = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    if (window != nullptr && window->isVisible()) {
      move(window->geometry().center() - QPoint(width() / 2, height() / 2));
    }
  }
};

}  // namespace

MessageAnswer ShowMessageBox(const QString& text, MessageButtons buttons, const QString& title,
                             QWidget* parent, FirstAnswer first) {
  const QString shown_title = title.isEmpty() ? ApplicationTitle() : title;
  if (parent == nullptr) parent = QApplication::activeWindow();
  CentredMessageBox box(parent);
  box.setIcon(QMessageBox::NoIcon);
  box.setWindowTitle(shown_title);
  box.setTextFormat(Qt::PlainText);
  box.setText(WithLineFeeds(text));
  KeepTitleWhole(box, shown_title);

  if (buttons == MessageButtons::Ok) {
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return MessageAnswer::Ok;
  }
  QPushButton* yes = box.addButton(QStringLiteral("はい"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("いいえ"), QMessageBox::NoRole);
  box.setDefaultButton(first == FirstAnswer::Yes ? yes : no);
  box.setEscapeButton(no);
  box.exec();
  return box.clickedButton() == yes ? MessageAnswer::Yes : MessageAnswer::No;
}

void Beep() {
  QApplication::beep();
}

}  // namespace pikarin::platform
