// Enter in a dialogue built on the suite's base, driven with keys offscreen:
// the named button takes Enter typed into an edit or a check box, a focused
// push button takes the Enter typed on it, and a "..." button beside the
// edit is never the default, whether or not the window names a button.
#include "shared/gui/dialogue.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// An edit with its browse button, a check box, and OK and Cancel; each
// click is written down by the button's name.
class TBrowseDialogue : public TDialogue {
public:
  explicit TBrowseDialogue(bool NameOk) {
    auto *layout = new QVBoxLayout(this);
    Edit = Add(new QLineEdit(this), "Edit");
    Browse = Add(new QPushButton(QStringLiteral("..."), this), "Browse");
    Check = Add(new QCheckBox(this), "Check");
    Ok = Add(new QPushButton(QStringLiteral("OK"), this), "Ok");
    Cancel = Add(new QPushButton(QStringLiteral("Cancel"), this), "Cancel");
    for (QWidget *widget : std::initializer_list<QWidget *>{Edit, Browse, Check, Ok, Cancel})
      layout->addWidget(widget);
    if (NameOk)
      Ok->setDefault(true);
  }

  template <typename T> T *Add(T *Widget, const char *Name) {
    Widget->setObjectName(QLatin1String(Name));
    if (auto *button = qobject_cast<QPushButton *>(Widget))
      connect(button, &QPushButton::clicked, this, [this, Name] { Clicked << Name; });
    return Widget;
  }

  QLineEdit *Edit;
  QPushButton *Browse;
  QCheckBox *Check;
  QPushButton *Ok;
  QPushButton *Cancel;
  QStringList Clicked;
};

struct TEnterCase {
  const char *Focus;
  bool NameOk;
  Qt::Key Key;
  const char *Pressed; // empty: no button
};

class DialogueEnterTest : public ::testing::TestWithParam<TEnterCase> {};

TEST_P(DialogueEnterTest, EnterPressesTheFocusedButtonOrTheNamedOne) {
  const TEnterCase &c = GetParam();
  TBrowseDialogue dialogue(c.NameOk);
  dialogue.show();
  auto *focus = dialogue.findChild<QWidget *>(QLatin1String(c.Focus));
  ASSERT_NE(focus, nullptr);
  focus->setFocus();
  QTest::keyClick(focus, c.Key);
  EXPECT_EQ(dialogue.Clicked.join(',').toStdString(), c.Pressed);
  dialogue.hide();
}

INSTANTIATE_TEST_SUITE_P(Keys, DialogueEnterTest,
                         ::testing::Values(TEnterCase{"Edit", true, Qt::Key_Return, "Ok"},
                                           TEnterCase{"Edit", true, Qt::Key_Enter, "Ok"},
                                           TEnterCase{"Check", true, Qt::Key_Return, "Ok"},
                                           TEnterCase{"Browse", true, Qt::Key_Return, "Browse"},
                                           TEnterCase{"Cancel", true, Qt::Key_Return, "Cancel"},
                                           TEnterCase{"Ok", true, Qt::Key_Return, "Ok"},
                                           // Without a named button Enter in the edit presses
                                           // nothing, least of all the browse button beside it.
                                           TEnterCase{"Edit", false, Qt::Key_Return, ""},
                                           TEnterCase{"Browse", false, Qt::Key_Return, "Browse"},
                                           TEnterCase{"Cancel", false, Qt::Key_Enter, "Cancel"}));

TEST(DialogueButtonsTest, NoButtonButTheNamedOneBecomesTheDefaultAsTheFocusMoves) {
  for (const bool nameOk : {true, false}) {
    TBrowseDialogue dialogue(nameOk);
    // A button built after the dialogue follows the same rule.
    auto *late = dialogue.Add(new QPushButton(QStringLiteral("Later"), &dialogue), "Later");
    dialogue.layout()->addWidget(late);
    dialogue.Edit->setFocus();
    dialogue.show();
    for (QWidget *focus : std::initializer_list<QWidget *>{dialogue.Edit, dialogue.Browse, late,
                                                           dialogue.Cancel, dialogue.Edit}) {
      focus->setFocus();
      for (QPushButton *button : dialogue.findChildren<QPushButton *>())
        EXPECT_EQ(button->isDefault(), nameOk && button == dialogue.Ok)
            << button->objectName().toStdString() << " with the focus on "
            << focus->objectName().toStdString() << (nameOk ? ", OK named" : "");
    }
    dialogue.hide();
  }
}

} // namespace
