// The low-memory question under the offscreen platform: nothing answers it
// before the first box is ticked, its buttons give their answers, and the
// "do not show again" box is reported and cleared, and its texts follow the
// language in force.
#include "engine/gui/memory_low_form.h"
#include "language/message_dialogs.h"
#include "language/text_records.h"
#include "shared/diff_variables.h"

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

// The window's title, first box and buttons in each language, as the
// translation table gives them; the second box is the message dialogue's
// "do not show again" of the same language.
TEST(MemoryLowFormTest, TextsOfEveryLanguage) {
  struct TRow {
    TLanguageList Language;
    const char *Title, *Read, *Continue, *Stop;
  };
  const TRow rows[] = {
      {TLanguageList::DE, "Wenig Arbeitsspeicher",
       "Ich habe den obigen Text gelesen und verstanden", "Verarbeitungsprozess fortführen",
       "Verarbeitungsprozess stoppen"},
      {TLanguageList::EN, "Low system memory (RAM)", "I read and understood the text above",
       "Continue process", "Stop process"},
      {TLanguageList::FR, "Mémoire vive faible (RAM)", "J'ai lu et compris le texte ci-dessus",
       "Continuer le processus", "Arrêter le processus"},
      {TLanguageList::IT, "Bassa memoria di sistema (RAM)", "Ho letto e capito il testo qui sopra",
       "Continua il processo", "Fermare il processo"},
      {TLanguageList::RO, "Memorie sistem scăzută (RAM)",
       "Am citit și am înțeles textul de mai sus", "Continuă procesul", "Oprește procesul"},
  };
  for (const TRow &row : rows) {
    ASSERT_TRUE(SwitchTextLanguage(int(row.Language)));
    TFormMemoryLow form;
    SCOPED_TRACE(row.Title);
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8(row.Title));
    EXPECT_EQ(form.findChild<QCheckBox *>("CheckBox1")->text(), QString::fromUtf8(row.Read));
    EXPECT_EQ(form.findChild<QCheckBox *>("CheckBox2")->text(),
              MessageDialogs()->DontShowThisMessageAgain);
    EXPECT_EQ(form.findChild<QPushButton *>("Button1")->text(), QString::fromUtf8(row.Continue));
    EXPECT_EQ(form.findChild<QPushButton *>("Button2")->text(), QString::fromUtf8(row.Stop));
  }
  SwitchTextLanguage(int(TLanguageList::EN));
}

} // namespace
