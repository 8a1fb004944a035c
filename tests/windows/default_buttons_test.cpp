// Which button Enter presses in every window that a test can build
// (window_lists.h). Each dialogue is shown as the user would see it; among
// its push buttons only the one it names for Enter is the default, and no
// other one (a "..." browse button, a link-like or an options button) can
// become the default, not even while it has the focus. The windows that are
// not dialogues have no default button at all. Escape, typed into whatever
// has the focus, closes every dialogue but the two that must be answered.
#include "shared/gui/dialogue.h"
#include "support/modal_windows.h"
#include "window_names_fixture.h"
#include "window_walk.h"

#include <QPushButton>
#include <QSet>
#include <QTest>

#include <map>
#include <memory>

namespace {

// The button a dialogue names for Enter, by class; a dialogue not listed
// names none, and Enter presses only a button that has the focus.
const std::map<QString, QString> &EnterButtons() {
  static const std::map<QString, QString> buttons = {
      {"TFormQuickCopy", "Button1"},                     // OK
      {"TFormProfileSettings", "Button2"},               // Forward
      {"TFormProfileSettingsArchiveOptions", "Button2"}, // OK
      {"TFormProfileSettingsIncludeExclude", "Button1"}, // OK
      {"TFormOptions", "Button1"},                       // OK
      {"TFormContact", "Button1"},                       // Send
      {"TFormGroupAddEdit", "Button1"},                  // OK
      {"TFormIntro", "Button1"},                         // Forward
      {"TFormUpdateDetails", "Button3"},                 // OK
      {"TFormProfilesExport", "Button3"},                // Forward, then Save
      {"TFormProfilesImport", "Button3"},                // Forward, then Close
      // The message's default button: No of the question the walk builds,
      // OK of a plain start-up message.
      {"TFormMessageDialogTemplate", "No"},
      {"TSimpleMessageDialog", "OK"},
  };
  return buttons;
}

QList<QPushButton *> OwnButtons(QWidget &Window) {
  QList<QPushButton *> own;
  for (QPushButton *button : Window.findChildren<QPushButton *>())
    if (button->window() == &Window)
      own << button;
  return own;
}

class DefaultButtonsTest : public WindowNamesTest {
protected:
  void CheckWindow(const char *Title, QWidget &Window) {
    const QString type = QString::fromLatin1(Window.metaObject()->className());
    const std::string where = std::string(Title) + " (" + type.toStdString() + ")";
    auto *dialogue = qobject_cast<QDialog *>(&Window);
    if (!dialogue) {
      for (QPushButton *button : OwnButtons(Window))
        EXPECT_FALSE(button->isDefault() || button->autoDefault())
            << where << ": " << button->objectName().toStdString();
      return;
    }
    // Only the suite's dialogue base keeps a button from becoming the
    // default on its own.
    EXPECT_NE(qobject_cast<TDialogue *>(dialogue), nullptr) << where;
    const auto named = EnterButtons().find(type);
    const QString enter = named == EnterButtons().end() ? QString() : named->second;
    if (!enter.isEmpty())
      visited_ << type;
    dialogue->show();
    QStringList defaults;
    for (QPushButton *button : OwnButtons(Window)) {
      if (button->isDefault())
        defaults << button->objectName();
      // A button that became the default with the focus would take Enter
      // away from the one the window names.
      EXPECT_FALSE(button->autoDefault()) << where << ": " << button->objectName().toStdString();
    }
    dialogue->hide();
    EXPECT_EQ(defaults.join(", ").toStdString(), enter.toStdString()) << where;
  }

  QSet<QString> visited_;
};

} // namespace

TEST_F(DefaultButtonsTest, OnlyTheButtonAWindowNamesForEnterIsItsDefault) {
  ForEachWindow(dir_.path(),
                [this](const char *Title, QWidget &Window) { CheckWindow(Title, Window); });
  for (const auto &[type, button] : EnterButtons())
    EXPECT_TRUE(visited_.contains(type)) << type.toStdString() << " was not walked";
}

TEST_F(DefaultButtonsTest, EscapeClosesEveryDialogueThatMayBeLeftUnanswered) {
  // A question asked on the way (unsaved changes) is written down and
  // answered with Cancel.
  testsupport::TRefusedModalWindows questions;
  // The windows that Escape leaves open by design: the low-memory question
  // until "I read and understood" is ticked, and a start-up message without
  // a Cancel button (the plain one the walk builds).
  const QSet<QString> stayOpen = {"TFormMemoryLow", "TSimpleMessageDialog"};
  int dialogues = 0;
  ForEachWindow(dir_.path(), [&dialogues, &stayOpen](const char *Title, QWidget &Window) {
    auto *dialogue = qobject_cast<QDialog *>(&Window);
    if (!dialogue)
      return;
    dialogue->show();
    QWidget *focus = dialogue->focusWidget();
    QTest::keyClick(focus ? focus : dialogue, Qt::Key_Escape);
    EXPECT_EQ(dialogue->isVisible(),
              stayOpen.contains(QString::fromLatin1(Window.metaObject()->className())))
        << Title << " (" << Window.metaObject()->className() << ")";
    dialogue->hide();
    ++dialogues;
  });
  EXPECT_TRUE(questions.Opened.isEmpty()) << questions.Opened.join(", ").toStdString();
  EXPECT_GT(dialogues, 0);
}
