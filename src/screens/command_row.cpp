/*
 * Builds the command row as direct children of the client area, which owns them as their Qt
 * parent, and wires each control to one callback from Commands. The three commands are clickable
 * labels with the same look. The rights notice is a clickable label with no fill. The best-move
 * button starts hidden until ShowBestMoveButton shows it.
 */
#include "screens/command_row.h"

#include "access/accessibility.h"
#include "platform/fonts.h"

namespace pikarin {

namespace {

// Where the commands lie on the client area, in twips.
namespace layout {
constexpr QRect kWaitCommand = TwipRect(240, 8760, 1350, 240);
constexpr QRect kHelpCommand = TwipRect(1725, 8760, 1260, 240);
constexpr QRect kQuitCommand = TwipRect(3120, 8760, 1260, 240);
// The rights notice is as wide as its words.
constexpr QPoint kRightsNotice{Px(5160), Px(8760)};
constexpr QRect kBestMoveButton = TwipRect(7680, 6840, 1215, 495);
}  // namespace layout

}  // namespace

CommandRow::CommandRow(QWidget* client, Commands commands) {
  // One cursor for all three commands; the hot spot (5, 1) is in picture pixels.
  const QCursor command_pointer = PictureCursor(Picture("command_pointer.svg"), QPoint(5, 1));
  const auto command_label = [&](QRect geometry, const QString& text,
                                 std::function<void()> command) {
    auto* label = new ClickableLabel(text, client);
    label->setGeometry(geometry);
    label->setFont(platform::GameFont(kGothic(), 12, {.bold = true}));
    label->setAlignment(Qt::AlignCenter);
    // Without auto-fill the label would not paint the yellow Window colour set below, and the row
    // behind would show through.
    label->setAutoFillBackground(true);
    QPalette yellow = label->palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 192));
    yellow.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(yellow);
    label->setCursor(command_pointer);
    label->SetCommand(std::move(command));
    return label;
  };
  wait_command_ = command_label(layout::kWaitCommand, QStringLiteral("ウェイト設定"),
                                std::move(commands.open_wait_window));
  help_command_ = command_label(layout::kHelpCommand, QStringLiteral("ヘルプ参照"),
                                std::move(commands.open_about_window));
  quit_command_ =
      command_label(layout::kQuitCommand, QStringLiteral("終了"), std::move(commands.quit));

  rights_notice_ = new ClickableLabel(QStringLiteral("(C)2026 Team Pikarin"), client);
  rights_notice_->move(layout::kRightsNotice);
  rights_notice_->setFont(platform::GameFont(
      QStringLiteral("Arial"), 9.75, {.bold = true, .charset = platform::FontCharset::Western}));
  QPalette pink = rights_notice_->palette();
  pink.setColor(QPalette::WindowText, QColor(255, 192, 192));
  rights_notice_->setPalette(pink);
  rights_notice_->SetCommand(std::move(commands.toggle_analysis));
  // Comes after the font is set, so the label's size fits its words in that font.
  rights_notice_->adjustSize();

  best_move_button_ = new QPushButton(QStringLiteral("自分の最善手"), client);
  best_move_button_->setGeometry(layout::kBestMoveButton);
  // A click on the button leaves keyboard focus where it was.
  best_move_button_->setFocusPolicy(Qt::NoFocus);
  best_move_button_->hide();
  // With the button as context object, the connection ends when the button is destroyed.
  QObject::connect(best_move_button_, &QPushButton::clicked, best_move_button_,
                   std::move(commands.rate_own_moves));
}

void CommandRow::DescribeForScreenReaders() {
  // Only the three commands get the button role; the rights notice keeps its label role.
  for (ClickableLabel* command : {wait_command_, help_command_, quit_command_}) {
    SetAccessibleRole(command, QAccessible::Button);
  }
}

void CommandRow::ShowBestMoveButton(bool shown) {
  best_move_button_->setVisible(shown);
}

}  // namespace pikarin
