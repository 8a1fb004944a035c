// The profile editor's windows on a laptop screen, in every language: each
// window's smallest size fits a 1,366 x 768 screen (less a title bar and a
// panel), and at that size every page shows its texts whole: labels and
// buttons at least as wide as their text, lists without a cut item or a
// horizontal scroll bar (the wizard's page names, the archive options'
// pages, quick copy's modes with their descriptions), tab bars with every
// tab in view. On a smaller screen the wizard fits it, its buttons in reach,
// its pages scrolled to each control Tab reaches.
#include "editor_test_support.h"

#include "editor/archive_options_form.h"
#include "editor/include_exclude_form.h"
#include "editor/preview_window.h"
#include "editor/profile_settings_advanced.h"
#include "editor/profile_settings_wizard.h"
#include "editor/quick_copy_form.h"
#include "language/gui/translate_form.h"
#include "shared/diff_variables.h"
#include "support/window_waits.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <string>

namespace {

// The room a window has on a 1,366 x 768 screen under a title bar and
// beside a panel.
const QSize kRoom(1366, 768 - 64);

constexpr TLanguageList kLanguages[] = {TLanguageList::DE, TLanguageList::EN, TLanguageList::FR,
                                        TLanguageList::IT, TLanguageList::RO};

class WindowSizesTest : public EditorTestBase {
protected:
  ~WindowSizesTest() override { SwitchTextLanguage(int(TLanguageList::EN)); }

  static void Use(TLanguageList Language, QWidget &Window) {
    SwitchTextLanguage(int(Language));
    GeneralOptions.FLanguage = Language;
    TranslateForm(int(Language), &Window, false);
  }

  // Shows Window at its smallest size and checks that it fits the room.
  static void ShowSmallest(QWidget &Window, const std::string &Where) {
    Window.show();
    QApplication::processEvents();
    const QSize smallest = Window.minimumSizeHint().expandedTo(Window.minimumSize());
    EXPECT_LE(smallest.width(), kRoom.width()) << Where;
    EXPECT_LE(smallest.height(), kRoom.height()) << Where;
    Window.resize(smallest);
    QApplication::processEvents();
  }

  // Every text of Window's own visible controls is shown whole.
  static void ExpectTextsWhole(QWidget &Window, const std::string &Where) {
    for (QWidget *w : Window.findChildren<QWidget *>()) {
      if (w->window() != &Window || !w->isVisible())
        continue;
      const std::string name = Where + " " + w->objectName().toStdString();
      if (auto *label = qobject_cast<QLabel *>(w)) {
        if (!label->wordWrap() && !label->text().isEmpty()) {
          EXPECT_GE(label->width(), label->sizeHint().width())
              << name << ": " << label->text().toStdString();
        }
      } else if (auto *push = qobject_cast<QPushButton *>(w)) {
        // A push button's own size hint has a floor above its text ("...").
        EXPECT_GT(push->width(), push->fontMetrics().horizontalAdvance(push->text()))
            << name << ": " << push->text().toStdString();
      } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        if (!button->text().isEmpty() && !qobject_cast<QTabBar *>(w->parentWidget())) {
          EXPECT_GE(button->width(), button->sizeHint().width())
              << name << ": " << button->text().toStdString();
        }
      } else if (auto *list = qobject_cast<QListView *>(w)) {
        EXPECT_GE(list->viewport()->width(), list->sizeHintForColumn(0)) << name;
        EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << name;
      } else if (auto *bar = qobject_cast<QTabBar *>(w)) {
        for (int i = 0; i < bar->count(); ++i) {
          EXPECT_TRUE(bar->rect().contains(bar->tabRect(i))) << name << " tab " << i;
          EXPECT_GT(bar->tabRect(i).width(), bar->fontMetrics().horizontalAdvance(bar->tabText(i)))
              << name << " tab " << i;
        }
      }
    }
  }
};

TEST_F(WindowSizesTest, TheWizardAndItsPagesFitAndShowTheirTextsWhole) {
  LoadProfiles(QStringLiteral("[Docs]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F1}\r\nsetup=1\r\n"
                              "sourcedir=%1\r\ndestinationdir=%2\r\ncopymode=_Compress\r\n")
                   .arg(Folder(QStringLiteral("src")), Folder(QStringLiteral("dst"))));
  for (const TLanguageList language : kLanguages) {
    const std::string where = "language " + std::to_string(int(language));
    TFormProfileSettings form;
    form.EditorMode = pemEdit;
    form.EditorProfileName = QStringLiteral("Docs");
    form.formShowCode();
    Use(language, form);
    ShowSmallest(form, where + " wizard");
    ASSERT_TRUE(form.IsAdvancedSetup());
    for (int page = 0; page < ProfileWizard::PageCount; ++page) {
      form.findChild<QListWidget *>(QStringLiteral("ListBox1"))->setCurrentRow(page);
      QApplication::processEvents();
      ExpectTextsWhole(form, where + " wizard page " + std::to_string(page));
    }
    for (QWidget *dialogue : {static_cast<QWidget *>(form.ArchiveForm()),
                              static_cast<QWidget *>(form.AdvancedForm())}) {
      Use(language, *dialogue);
      const std::string name = where + " " + dialogue->objectName().toStdString();
      ShowSmallest(*dialogue, name);
      // Every page of the dialogue, chosen in its page list or tabs.
      if (auto *pages = dialogue->findChild<QListWidget *>(QStringLiteral("ListBox2"))) {
        for (int row = 0; row < pages->count(); ++row) {
          pages->setCurrentRow(row);
          QApplication::processEvents();
          ExpectTextsWhole(*dialogue, name + " page " + std::to_string(row));
        }
      } else if (auto *tabs = dialogue->findChild<QTabWidget *>()) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
          tabs->setCurrentIndex(tab);
          QApplication::processEvents();
          ExpectTextsWhole(*dialogue, name + " tab " + std::to_string(tab));
        }
      }
      dialogue->hide();
    }
    form.hide();
  }
}

// In the room of a small screen (1,024 x 600 at a scale of 125 %, less a
// title bar and a panel), smaller than the wizard's pages, in every
// language: the wizard can take that size (a window is shrunk into its
// screen's work area down to its smallest size), Save and Cancel then lie
// wholly in it, and the pages scroll: each control Tab reaches on every
// page, from the page list on and back from Save, is scrolled into view.
TEST_F(WindowSizesTest, TheWizardFitsASmallScreenAndTabShowsEveryControl) {
  const QSize room(1024 * 4 / 5, 600 * 4 / 5 - 64);
  LoadProfiles(QStringLiteral("[Docs]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F1}\r\nsetup=1\r\n"
                              "sourcedir=%1\r\ndestinationdir=%2\r\ncopymode=_Compress\r\n")
                   .arg(Folder(QStringLiteral("src")), Folder(QStringLiteral("dst"))));
  for (const TLanguageList language : kLanguages) {
    const std::string where = "language " + std::to_string(int(language));
    TFormProfileSettings form;
    form.EditorMode = pemEdit;
    form.EditorProfileName = QStringLiteral("Docs");
    form.formShowCode();
    Use(language, form);
    form.show();
    QApplication::processEvents();
    form.resize(room);
    QApplication::processEvents();
    EXPECT_EQ(form.size(), room) << where;
    for (const char *name : {"Button10", "Button3"}) {
      auto *button = Control<QPushButton>(&form, name);
      EXPECT_TRUE(form.rect().contains(QRect(button->mapTo(&form, QPoint(0, 0)), button->size())))
          << where << " " << name;
      EXPECT_EQ(button->visibleRegion().boundingRect(), button->rect()) << where << " " << name;
    }

    form.activateWindow();
    ASSERT_TRUE(testsupport::WaitForActive(form));
    auto *list = Control<QListWidget>(&form, "ListBox1");
    auto *save = Control<QPushButton>(&form, "Button10");
    auto *navigation = Control<QWidget>(&form, "NavigationPanel");
    // Tab (or Backtab) from Start into the page and on until the focus
    // leaves it; every control it stops at on the page is in view.
    const auto walk = [&](QWidget *Start, Qt::Key Key, const std::string &Way) {
      Start->setFocus(Qt::OtherFocusReason);
      QApplication::processEvents();
      int stops = 0;
      for (int step = 0; step < 200; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Key);
        QApplication::processEvents();
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << Way;
        if (focus == list || navigation->isAncestorOf(focus)) {
          if (stops > 0)
            break;
          continue;
        }
        ++stops;
        EXPECT_FALSE(focus->visibleRegion().isEmpty())
            << Way << " " << focus->objectName().toStdString() << " is out of view";
      }
      EXPECT_GT(stops, 0) << Way;
    };
    for (int page = 0; page < ProfileWizard::PageCount; ++page) {
      list->setCurrentRow(page);
      QApplication::processEvents();
      const std::string onPage = where + " page " + std::to_string(page);
      walk(list, Qt::Key_Tab, onPage + " Tab");
      walk(save, Qt::Key_Backtab, onPage + " Backtab");
    }
    form.hide();
  }
}

TEST_F(WindowSizesTest, QuickCopySelectionEditorAndPreviewFitAndShowTheirTextsWhole) {
  for (const TLanguageList language : kLanguages) {
    const std::string where = "language " + std::to_string(int(language));
    TFormQuickCopy quick;
    Use(language, quick);
    ShowSmallest(quick, where + " quick copy");
    ExpectTextsWhole(quick, where + " quick copy");
    // The modes' two lines: the name and its description.
    auto *modes = quick.findChild<QListWidget *>(QStringLiteral("ComboBox1"));
    ASSERT_NE(modes, nullptr);
    EXPECT_TRUE(modes->item(0)->text().contains(QLatin1Char('\n')));
    quick.hide();

    TFormProfileSettingsIncludeExclude editor;
    Use(language, editor);
    ShowSmallest(editor, where + " include/exclude");
    ExpectTextsWhole(editor, where + " include/exclude");
    editor.hide();

    TFormProfilePreview preview;
    Use(language, preview);
    ShowSmallest(preview, where + " preview");
    ExpectTextsWhole(preview, where + " preview");
    preview.hide();
  }
}

} // namespace
