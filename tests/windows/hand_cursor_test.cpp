// The main program's windows as a user meets them, translated: every check
// box and radio button of theirs shows the hand cursor, as each such control
// carries the number of its kind in its name ("CheckBox12"), the windows
// that hold them ask for it, and none is left out.
#include "language/gui/test_seams.h"
#include "language/gui/translate_form.h"
#include "language/text_records.h"
#include "window_lists.h"
#include "window_names_fixture.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QRegularExpression>

#include <memory>

namespace {

class HandCursorTest : public WindowNamesTest {
protected:
  void TearDown() override {
    ClearTranslatedForms();
    WindowNamesTest::TearDown();
  }
};

} // namespace

TEST_F(HandCursorTest, EveryNumberedCheckBoxAndRadioButtonShowsTheHandCursor) {
  static const QRegularExpression numbered(QStringLiteral("^(CheckBox|RadioButton)[1-9][0-9]*$"));
  int seen = 0;
  for (const TWindowCase &window : MainProgramWindows()) {
    // The windows a window owns are reached through it, as in the program.
    const std::unique_ptr<QWidget> built(window.Build());
    TranslateForm(int(TLanguageList::EN), built.get(), false);
    for (QAbstractButton *button : built->findChildren<QAbstractButton *>()) {
      if (!qobject_cast<QCheckBox *>(button) && !qobject_cast<QRadioButton *>(button))
        continue;
      if (!numbered.match(button->objectName()).hasMatch())
        continue;
      ++seen;
      EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor)
          << window.Title << ": " << button->objectName().toStdString();
    }
  }
  EXPECT_GT(seen, 100) << "the windows hold their check boxes and radio buttons";
}
