// Every text the main program's windows show, in every language, read from
// the built windows as a user meets them: none speaks of a facility this
// system does not have, none is a slip a reader trips over.
#include "controls/kv_html_label.h"
#include "language/gui/test_seams.h"
#include "language/gui/translate_form.h"
#include "language/text_records.h"
#include "shared/diff_variables.h"
#include "window_lists.h"
#include "window_names_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTreeWidget>

#include <memory>

namespace {

// The texts of a window and of every control, menu and entry it holds,
// hidden pages included.
QStringList ShownTexts(QWidget &Window) {
  QStringList texts{Window.windowTitle()};
  for (QObject *object : Window.findChildren<QObject *>()) {
    if (auto *action = qobject_cast<QAction *>(object)) {
      texts << action->text() << action->toolTip();
      continue;
    }
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
      continue;
    texts << widget->toolTip() << widget->windowTitle();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
      texts << button->text();
    else if (auto *label = qobject_cast<QLabel *>(widget))
      texts << label->text();
    else if (auto *group = qobject_cast<QGroupBox *>(widget))
      texts << group->title();
    else if (auto *menu = qobject_cast<QMenu *>(widget))
      texts << menu->title();
    else if (auto *html = qobject_cast<TKvHTMLLabel *>(widget))
      texts << html->Caption();
    else if (auto *edit = qobject_cast<QLineEdit *>(widget))
      texts << edit->placeholderText();
    else if (auto *combo = qobject_cast<QComboBox *>(widget))
      for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    else if (auto *list = qobject_cast<QListWidget *>(widget))
      for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    else if (auto *tabs = qobject_cast<QTabWidget *>(widget))
      for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
  }
  texts.removeAll(QString());
  return texts;
}

class WindowTextsTest : public WindowNamesTest {
protected:
  void TearDown() override {
    SwitchTextLanguage(int(TLanguageList::EN));
    ClearTranslatedForms();
    WindowNamesTest::TearDown();
  }
};

} // namespace

TEST_F(WindowTextsTest, NoWindowSpeaksOfWindowsFacilitiesOrCarriesAKnownSlip) {
  // Names of the other system's parts (the program runs on Linux), and slips
  // a reader saw: a doubled word, a word in the wrong language, a dash glued
  // to the product's name, a picture the window does not have.
  static const QRegularExpression unwanted(QStringLiteral(
      "\\bWindows\\b|Recycle Bin|\\bVSS\\b|Volume Shadow Copy|batch batch|"
      "and Markow-Ketten|algorith\\b|does not exist in the|Rizero-\\s|\\(magnifier\\)|"
      "\\+ or - icon|Startmenü"));
  for (int language = 0; language < EnumCount<TLanguageList>(); ++language) {
    SCOPED_TRACE(language);
    for (const TWindowCase &window : MainProgramWindows()) {
      const std::unique_ptr<QWidget> built(window.Build());
      TranslateForm(language, built.get(), false);
      for (const QString &text : ShownTexts(*built))
        EXPECT_FALSE(unwanted.match(text).hasMatch()) << window.Title << ": " << text.toStdString();
    }
  }
}
