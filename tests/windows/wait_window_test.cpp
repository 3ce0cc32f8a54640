#include "screens/wait_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <cstdlib>

#include "window_test_support.h"

namespace pikarin {
namespace {

class WaitWindowTest : public WindowTest {};

TEST_F(WaitWindowTest, EachChoiceSetsTheWaitAndClosesTheWindow) {
  struct Case {
    ClickableLabel* (Form2::*label)() const;
    const char* caption;
    std::int32_t wait;
  };
  const Case cases[] = {
      {&Form2::fast_label, "速", 0},
      {&Form2::normal_label, "普", 10000},
      {&Form2::slow_label, "遅", 100000},
  };
  for (const Case& c : cases) {
    globals_.WaitCount = 12345;
    Form2 form2(globals_, &main_window_);
    form2.show();
    ClickableLabel* label = (form2.*c.label)();
    EXPECT_EQ(label->text(), QString::fromUtf8(c.caption));
    Click(label);
    EXPECT_EQ(globals_.WaitCount, c.wait) << c.caption;
    EXPECT_FALSE(form2.isVisible()) << c.caption;
    EXPECT_EQ(form2.result(), QDialog::Accepted) << c.caption;
  }
}

TEST_F(WaitWindowTest, AModalOpeningWaitsForTheChoice) {
  globals_.WaitCount = 100000;
  Form2 form2(globals_, &main_window_);
  bool answered = false;
  QTimer::singleShot(0, [&] {
    answered = QApplication::activeModalWidget() == &form2;
    Click(form2.fast_label());
  });
  EXPECT_EQ(form2.exec(), QDialog::Accepted);
  EXPECT_TRUE(answered);
  EXPECT_EQ(globals_.WaitCount, 0);
}

TEST_F(WaitWindowTest, OnlyAChoiceClosesTheWindow) {
  globals_.WaitCount = 100000;
  Form2 form2(globals_, &main_window_);
  form2.show();
  Click(form2.title_label());
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&form2, &escape);
  EXPECT_FALSE(form2.close());
  EXPECT_TRUE(form2.isVisible());
  EXPECT_EQ(globals_.WaitCount, 100000);
}

TEST_F(WaitWindowTest, LaysOutTheChoicesOnLightBlueCentredOverTheMainWindow) {
  Form2 form2(globals_, &main_window_);
  EXPECT_EQ(form2.size(), QSize(312, 82));
  const QPoint off = form2.frameGeometry().center() - main_window_.frameGeometry().center();
  EXPECT_LE(std::abs(off.x()), 1);
  EXPECT_LE(std::abs(off.y()), 1);

  // Border, background and the three choices as drawn; client pixels are offset by the border.
  const QPoint client(SizableDialog::kBorder, SizableDialog::kBorder);
  EXPECT_EQ(PixelAt(&form2, client + QPoint(4, 60)), QColor(192, 192, 255));
  EXPECT_EQ(PixelAt(&form2, client + QPoint(26, 42)), QColor(255, 192, 192));
  EXPECT_EQ(PixelAt(&form2, client + QPoint(114, 42)), QColor(255, 255, 192));
  EXPECT_EQ(PixelAt(&form2, client + QPoint(202, 42)), QColor(192, 255, 192));
}

}  // namespace
}  // namespace pikarin
