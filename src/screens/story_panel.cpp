#include "screens/story_panel.h"

#include <QStringList>
#include <algorithm>

#include "access/accessibility.h"
#include "platform/fonts.h"
#include "screens/board_panel.h"
#include "screens/caption_lines.h"
#include "screens/story_picture_box.h"
#include "screens/story_pictures.h"
#include "story/story.h"

namespace pikarin {

namespace {

// Where the panel's controls lie: the story screen on the client area (in pixels), the caption
// and the dot on the story screen (in twips).
namespace layout {
constexpr QRect kStoryScreen{0, 0, 645, 645};
// The caption's usual box; a caption of three lines grows it upward (PlaceCaption).
constexpr QRect kCaption = TwipRect(360, 7440, 8175, 1215);
constexpr QRect kStageDot = TwipRect(120, 120, 135, 180);
// The fight picture, whole: 200 x 60 pixels, its corner at (200, 272).
constexpr QRect kFightPicture{200, 272, 200, 60};
}  // namespace layout

// The caption's pointer swaps its two pictures this often.
constexpr int kCaptionPointerMs = 500;

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

}  // namespace

StoryPanel::StoryPanel(QWidget* client, BoardPanel& board,
                       std::function<void()> set_standard_window_size, PlayerInput input)
    : client_(client),
      board_(board),
      set_standard_window_size_(std::move(set_standard_window_size)) {
  fight_picture_ = new ImageControl(client, QRect(0, 0, 1, 1), Picture("fight_banner.svg"), true);
  fight_picture_->hide();

  // The story screen covers all that lies on the client area before it.
  story_screen_ = new StoryPictureBox(client);
  caption_ = new ClickableLabel(story_screen_);
  caption_->setFont(platform::GameFont(kGothic(), 26.25, {}));
  // Lines are broken by the game itself, evenly and by the rules of Japanese text.
  caption_->setWordWrap(false);
  caption_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette caption = caption_->palette();
  caption.setColor(QPalette::WindowText, caption.color(QPalette::HighlightedText));
  caption_->setPalette(caption);
  caption_->setText(Text(Story::kPrologueCaption));
  caption_->setAccessibleName(caption_->text());
  caption_->SetCommand(std::move(input.caption_clicked));
  stage_dot_ = new ClickableLabel(QStringLiteral("."), story_screen_);
  stage_dot_->setGeometry(layout::kStageDot);
  QPalette dot = stage_dot_->palette();
  dot.setColor(QPalette::WindowText, Qt::black);
  stage_dot_->setPalette(dot);
  stage_dot_->SetCommand(std::move(input.stage_dot_clicked));

  // Both pointer pictures point from the same spot, on the bar, so the triangle bobs 9 pixels
  // up and down against the mouse position.
  const QPoint bar(16, 25);
  caption_pointers_ = {PictureCursor(Picture("caption_pointer_1.svg"), bar),
                       PictureCursor(Picture("caption_pointer_2.svg"), bar)};
  caption_pointer_timer_.setInterval(kCaptionPointerMs);
  QObject::connect(&caption_pointer_timer_, &QTimer::timeout, caption_,
                   std::move(input.pointer_tick));
}

StoryPanel::~StoryPanel() = default;

void StoryPanel::ShowPrologue() {
  story_screen_->setGeometry(layout::kStoryScreen);
  PlaceCaption();
  ShowStoryPicture(Story::kProloguePicture);
  story_screen_->show();
  caption_pointer_timer_.start();
}

void StoryPanel::DescribeForScreenReaders() {
  MarkDecorative(stage_dot_);  // the hidden stage select stays hidden
  SetAccessibleRole(fight_picture_, QAccessible::Graphic);
  fight_picture_->setAccessibleName(QStringLiteral("たいせん開始"));
  SetAccessibleRole(story_screen_, QAccessible::Graphic);
  story_screen_->setAccessibleName(QStringLiteral("おはなし"));
}

bool StoryPanel::shown() const {
  return story_screen_->isVisible();
}

QWidget* StoryPanel::story_screen() const {
  return story_screen_;
}

void StoryPanel::ShowStoryPicture(StoryPicture picture) {
  if (picture == StoryPicture::None) return;
  shown_story_picture_ = picture;
  story_screen_->SetPicture(StoryPictureFile(picture));
  story_screen_->setAccessibleDescription(QString::fromStdString(StoryPictureDescription(picture)));
}

void StoryPanel::SetCaption(std::string_view caption) {
  const QString text = Text(caption);
  const QFontMetrics metrics = caption_->fontMetrics();
  // The story's names stay whole on one line.
  static const QStringList names = [] {
    QStringList list;
    for (const std::string_view name : StoryNames()) list.append(Text(name));
    return list;
  }();
  caption_->setText(BreakCaptionIntoLines(
      text, [&metrics](const QString& line) { return metrics.horizontalAdvance(line); },
      layout::kCaption.width(), names));
  // Screen readers get the caption as one line (they hear it from the game's report).
  caption_->setAccessibleName(text);
  PlaceCaption();
}

void StoryPanel::PlaceCaption() {
  // The longest captions wrap to three lines, which the caption's usual 81 pixels would cut off:
  // such a caption's box grows to hold them and moves up until it ends at the window's bottom
  // edge, still below the 483-pixel pictures. The box is all that takes clicks.
  const int width = layout::kCaption.width();
  const int height = std::max(layout::kCaption.height(), caption_->heightForWidth(width));
  const int top = std::min(layout::kCaption.top(), client_->height() - height);
  caption_->setGeometry(layout::kCaption.left(), top, width, height);
}

void StoryPanel::SetCaptionVisible(bool visible) {
  caption_->setVisible(visible);
}

void StoryPanel::SetStoryScreenVisible(bool visible) {
  story_screen_->setVisible(visible);
}

void StoryPanel::SetStandardWindowSize() {
  set_standard_window_size_();
}

void StoryPanel::CopyMatchPictures(int match) {
  board_.ShowMatchPictures(match);
}

void StoryPanel::SizeFightPicture(int parts) {
  const QRect whole = layout::kFightPicture;
  fight_picture_->setGeometry(whole.left(), whole.top(), parts == 0 ? 1 : whole.width() / parts,
                              parts == 0 ? 1 : whole.height() / parts);
}

void StoryPanel::SetFightPictureVisible(bool visible) {
  fight_picture_->setVisible(visible);
  if (visible) fight_picture_->raise();
}

void StoryPanel::SetCaptionPointer(int phase) {
  caption_->setCursor(caption_pointers_[phase == 0 ? 0 : 1]);
}

}  // namespace pikarin
