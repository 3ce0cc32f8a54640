#include "screens/stage_select_window.h"

#include <QApplication>
#include <QTest>

#include "window_test_support.h"

namespace pikarin {
namespace {

class StageSelectTest : public WindowTest {
 protected:
  Story& story() { return main_window_.story(); }
};

TEST_F(StageSelectTest, OpensWithOneAndTakesWholeNumbersAsTheNextStep) {
  struct Case {
    const char* text;
    Int mes;
  };
  const Case cases[] = {
      {"1", 1},         {"0", 0},   {"8", 8},       {"23", 23},   {"36", 36},    {"37", 37},
      {"1000", 1000},   {"-1", -1}, {"-300", -300}, {" 23 ", 23}, {"\t12 ", 12}, {"-32768", -32768},
      {"32767", 32767}, {"+5", 5},  {"007", 7},     {"-0", 0},
  };
  for (const Case& c : cases) {
    story().Mes = 5;
    Form7 form7(story(), &main_window_);
    form7.show();
    EXPECT_EQ(form7.text1()->text(), QStringLiteral("1"));
    form7.text1()->setText(QString::fromUtf8(c.text));
    Click(form7.command1());
    EXPECT_EQ(story().Mes, c.mes) << '"' << c.text << '"';
    EXPECT_FALSE(form7.isVisible()) << '"' << c.text << '"';
    EXPECT_EQ(form7.result(), QDialog::Accepted);
  }
  EXPECT_EQ(beeps_.Count(), 0);
}

TEST_F(StageSelectTest, RefusesAnythingElseWithABeepAndTheTextSelected) {
  const char* const refused[] = {
      "abc", "",  "   ", "1.5",  "32768", "-32769", "99999999999999999999",
      "12a", "-", "1 2", "0x10", "１２",  // full-width digits are not our digits
  };
  for (const char* text : refused) {
    story().Mes = 5;
    Form7 form7(story(), &main_window_);
    form7.show();
    const int beeps = beeps_.Count();
    form7.text1()->setText(QString::fromUtf8(text));
    form7.text1()->deselect();
    Click(form7.command1());
    EXPECT_EQ(beeps_.Count(), beeps + 1) << '"' << text << '"';
    EXPECT_EQ(story().Mes, 5) << '"' << text << '"';
    EXPECT_TRUE(form7.isVisible()) << '"' << text << '"';
    EXPECT_EQ(form7.text1()->selectedText(), QString::fromUtf8(text)) << '"' << text << '"';
    EXPECT_EQ(form7.text1()->text(), QString::fromUtf8(text));
  }
}

TEST_F(StageSelectTest, AfterARefusalTypingReplacesTheTextAndEnterTakesIt) {
  story().Mes = 5;
  Form7 form7(story(), &main_window_);
  bool checked = false;
  QTimer::singleShot(0, [&] {
    QLineEdit* field = form7.text1();
    // The initial "1" is selected as the window opens: typing replaces it.
    QTest::keyClicks(field, "2x");
    Click(form7.command1());
    checked = form7.isVisible() && field->selectedText() == QStringLiteral("2x");
    QTest::keyClicks(field, "23");
    QTest::keyClick(field, Qt::Key_Return);
  });
  EXPECT_EQ(form7.exec(), QDialog::Accepted);
  EXPECT_TRUE(checked);
  EXPECT_EQ(beeps_.Count(), 1);
  EXPECT_EQ(story().Mes, 23);
}

TEST_F(StageSelectTest, OnlyTheButtonClosesTheWindow) {
  story().Mes = 5;
  Form7 form7(story(), &main_window_);
  form7.show();
  QTest::keyClick(&form7, Qt::Key_Escape);
  EXPECT_FALSE(form7.close());
  EXPECT_TRUE(form7.isVisible());
  EXPECT_EQ(story().Mes, 5);
}

}  // namespace
}  // namespace pikarin
