// The low-memory question under the offscreen platform: nothing answers it
// before the first box is ticked, its buttons give their answers, and the
// "do not show again" box is reported and cleared.
#include "engine/gui/memory_low_form.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(MemoryLowFormTest, TheFirstBoxGatesBothButtonsAndTheClose) {
  TFormMemoryLow form;
  auto *box1 = form.findChild<QCheckBox *>("CheckBox1");
  auto *box2 = form.findChild<QCheckBox *>("CheckBox2");
  auto *cont = form.findChild<QPushButton *>("Button1");
  auto *stop = form.findChild<QPushButton *>("Button2");
  ASSERT_TRUE(box1 && box2 && cont && stop);
  EXPECT_EQ(form.windowTitle(), "Low system memory (RAM)");

  bool closedEarly = false;
  QTimer::singleShot(0, &form, [&] {
    // Neither the buttons nor the close answer yet.
    EXPECT_FALSE(cont->isEnabled());
    EXPECT_FALSE(stop->isEnabled());
    form.close();
    form.reject();
    closedEarly = !form.isVisible();
    box1->setChecked(true);
    EXPECT_TRUE(cont->isEnabled());
    EXPECT_TRUE(stop->isEnabled());
    box2->setChecked(true);
    cont->click();
    if (form.isVisible())
      form.done(-1); // never leave the dialogue open
  });
  bool dontShowAgain = false;
  EXPECT_EQ(form.Ask(15, dontShowAgain), 1);
  EXPECT_FALSE(closedEarly);
  EXPECT_TRUE(dontShowAgain);
  EXPECT_FALSE(box1->isChecked());
  EXPECT_FALSE(box2->isChecked());
  EXPECT_TRUE(form.findChild<QLabel *>("Label1")->text().startsWith(
      "The current percentage rate of free system memory is 15 %."));

  QTimer::singleShot(0, &form, [&] {
    box1->setChecked(true);
    stop->click();
    if (form.isVisible())
      form.done(-1);
  });
  EXPECT_EQ(form.Ask(10, dontShowAgain), 2);
  EXPECT_FALSE(dontShowAgain);
}

} // namespace
