// The advanced profile settings offscreen: the page it opens on, the
// removable-media page from the wizard's paths, the file-processing rule,
// the program lists (adding through the file dialogue, the settings each
// entry has, order, copy and paste, a comma refused, Cancel bringing back a
// deleted entry), the page reset, and what a save writes of the lists.
#include "editor_test_support.h"

#include "controls/keyboard_access.h"
#include "controls/kv_html_label.h"
#include "editor/editor_controls.h"
#include "editor/profile_settings_advanced.h"
#include "editor/profile_settings_wizard.h"
#include "support/dialogue_test_support.h"
#include "support/focus_frame.h"
#include "support/window_waits.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

const QString kGUID = QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F3}");

class AdvancedTest : public EditorTestBase {
protected:
  // "Tools" with three programs to run before and two after.
  void LoadTools() {
    const QString meta = Settings() + QStringLiteral("profile-meta/") + kGUID + QLatin1Char('/');
    WriteFile(meta + "2.rbp",
              "/bin/one,,0,0,0,0\r\n/bin/two,-v,100,-1,1,0\r\n/bin/three,,0,0,2,-1\r\n");
    WriteFile(meta + "3.rap", "/bin/four,,0,-1,0,0,0\r\n/bin/five,x y,5,0,-1,0,0\r\n");
    LoadProfiles(QStringLiteral("[Tools]\r\nguid=%1\r\nsetup=1\r\nsourcedir=%2\r\n"
                                "destinationdir=%3\r\n")
                     .arg(kGUID, Folder("src"), Folder("dst")));
  }
  void Open(TFormProfileSettings &Form, quint8 Mode, const QString &Name = QString()) {
    Form.EditorMode = Mode;
    Form.EditorProfileName = Name;
    Form.formShowCode();
    Form.show();
  }
  // Shows the dialogue as the wizard does and runs Step while it is up.
  static void WhileShown(TFormProfileSettingsAdvanced *Dialogue, std::function<void()> Step) {
    QTimer::singleShot(0, Dialogue, [Dialogue, Step] {
      Step();
      if (Dialogue->isVisible())
        Dialogue->findChild<QPushButton *>(QStringLiteral("Button2"))->click();
    });
    Dialogue->exec();
  }
  // Shows the page of the dialogue that holds Control.
  static void ShowPageOf(TFormProfileSettingsAdvanced *Dialogue, const QWidget *Control) {
    for (int page = 0; page < Dialogue->Pages()->count(); ++page)
      if (Dialogue->Pages()->widget(page)->isAncestorOf(Control))
        Dialogue->Pages()->setCurrentIndex(page);
  }
  static QStringList Programs(TRunListTree *List) {
    QStringList paths;
    for (int i = 0; i < List->topLevelItemCount(); ++i)
      paths << TRunListTree::NodeValue(List->topLevelItem(i));
    return paths;
  }
  // Answers the next file dialogue with Path.
  static void ChooseFile(const QString &Path) {
    QTimer::singleShot(0, [Path] {
      auto *dialogue = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
      ASSERT_NE(dialogue, nullptr);
      dialogue->selectFile(Path);
      // The dialogue's own accept checks the chosen file as a click on "Open" does.
      QMetaObject::invokeMethod(dialogue, "accept");
    });
  }
};

} // namespace

TEST_F(AdvancedTest, OpensOnTheFileListPageFromTheModePageLink) {
  LoadTools();
  TFormProfileSettings form;
  Open(form, pemEdit, "Tools");
  TFormProfileSettingsAdvanced *advanced = form.AdvancedForm();
  QString page;
  QTimer::singleShot(0, advanced, [&] {
    page = advanced->Pages()->currentWidget()->objectName();
    advanced->close();
  });
  Control<QPushButton>(&form, "Button7")->click();
  EXPECT_EQ(page, "TabSheet1");
  Control<QCheckBox>(&form, "CheckBox22")->click();
  QTimer::singleShot(0, advanced, [&] {
    page = advanced->Pages()->currentWidget()->objectName();
    advanced->close();
  });
  emit Control<TKvHTMLLabel>(&form, "KvHTMLLabel4")->Clicked();
  EXPECT_EQ(page, "TabSheet2");
}

TEST_F(AdvancedTest, RemovableMediaFollowsTheWizardsPaths) {
  LoadTools();
  TFormProfileSettings form;
  Open(form, pemNew);
  TFormProfileSettingsAdvanced *advanced = form.AdvancedForm();
  WhileShown(advanced, [&] {
    auto *stack = Control<QWidget>(advanced, "Panel1")->parentWidget();
    EXPECT_EQ(qobject_cast<QStackedWidget *>(stack)->currentIndex(), 1);
  });
  Control<QLineEdit>(&form, "Edit1")->setText("[Rizero USB]/Data");
  Control<QLineEdit>(&form, "Edit3")->setText("/backup/");
  WhileShown(advanced, [&] {
    auto *stack = Control<QWidget>(advanced, "Panel1")->parentWidget();
    EXPECT_EQ(qobject_cast<QStackedWidget *>(stack)->currentIndex(), 0);
    EXPECT_EQ(Control<QRadioButton>(advanced, "RadioButton1")->text(),
              "Drive label of the removable disk is Rizero USB");
  });
}

TEST_F(AdvancedTest, WriteProtectedFilesGateTheOverwrite) {
  LoadTools();
  TFormProfileSettings form;
  Open(form, pemNew);
  TFormProfileSettingsAdvanced *advanced = form.AdvancedForm();
  WhileShown(advanced, [&] {
    auto *overwrite = Control<QCheckBox>(advanced, "CheckBox8");
    EXPECT_TRUE(overwrite->isEnabled());
    overwrite->click();
    Control<QCheckBox>(advanced, "CheckBox2")->click();
    EXPECT_FALSE(overwrite->isChecked());
    EXPECT_FALSE(overwrite->isEnabled());
    EXPECT_FALSE(Control<QWidget>(advanced, "DateTimePicker1")->isEnabled());
    Control<QCheckBox>(advanced, "CheckBox5")->click();
    EXPECT_TRUE(Control<QWidget>(advanced, "DateTimePicker1")->isEnabled());
  });
  EXPECT_TRUE(form.SettingsChanged());
}

// Tab goes from the page's tab straight to its first box and back: the
// scroll area around the boxes takes no focus of its own, where nothing
// would show it. A box that Tab reaches below the fold of a small window is
// still scrolled into view.
TEST_F(AdvancedTest, TabReachesTheFileProcessingBoxesWithoutAStopOnTheirScrollArea) {
  LoadTools();
  TFormProfileSettings form;
  Open(form, pemNew);
  TFormProfileSettingsAdvanced *advanced = form.AdvancedForm();
  const auto focused = [] {
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
  };
  WhileShown(advanced, [&] {
    ASSERT_TRUE(testsupport::WaitForActive(*advanced));
    advanced->Pages()->setCurrentIndex(0);
    QTabBar *tabs = advanced->Pages()->tabBar();
    tabs->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tabs, Qt::Key_Tab);
    EXPECT_EQ(focused(), "CheckBox9");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), tabs);

    auto *scroll = advanced->Pages()->currentWidget()->findChild<QScrollArea *>();
    ASSERT_NE(scroll, nullptr);
    advanced->resize(advanced->width(), advanced->minimumSizeHint().height());
    QWidget *last = Control<QWidget>(advanced, "CheckBox6");
    QTest::keyClick(tabs, Qt::Key_Tab);
    for (int press = 0; press < 20 && QApplication::focusWidget() != last; ++press)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(focused(), "CheckBox6");
    const QRect box(last->mapTo(scroll->viewport(), QPoint(0, 0)), last->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(box));
  });
}

TEST_F(AdvancedTest, ProgramListsAddMoveCopyPasteAndRefuseACommaPath) {
  LoadTools();
  TFormProfileSettings form;
  Open(form, pemEdit, "Tools");
  TFormProfileSettingsAdvanced *advanced = form.AdvancedForm();
  WhileShown(advanced, [&] {
    TRunListTree *before = advanced->BeforeList();
    TRunListTree *after = advanced->AfterList();
    // Three before and two after, in their stored order.
    EXPECT_EQ(Programs(before), QStringList({"/bin/one", "/bin/two", "/bin/three"}));
    EXPECT_EQ(Programs(after), QStringList({"/bin/four", "/bin/five"}));
    EXPECT_EQ(TRunListTree::NodeValue(before->topLevelItem(1)->child(3)), "minimised");
    EXPECT_EQ(before->topLevelItem(1)->child(3)->text(0), "minimised");
    // Adding through the file dialogue: six settings after, five before.
    const QString script = Folder("bin") + "tidy.sh";
    WriteFile(script, "#!/bin/sh\n");
    ChooseFile(script);
    Control<QToolButton>(advanced, "SpeedButton6")->click();
    ASSERT_EQ(after->topLevelItemCount(), 3);
    EXPECT_EQ(after->topLevelItem(2)->childCount(), 6);
    EXPECT_EQ(TRunListTree::NodeValue(after->topLevelItem(2)), script);
    ChooseFile(script);
    Control<QToolButton>(advanced, "SpeedButton1")->click();
    ASSERT_EQ(before->topLevelItemCount(), 4);
    EXPECT_EQ(before->topLevelItem(3)->childCount(), 5);
    EXPECT_EQ(before->NodeTexts().mid(18),
              QStringList({script, "", "0", "False", "normal", "False"}));
    // Up and down.
    before->setCurrentItem(before->topLevelItem(0));
    Control<QToolButton>(advanced, "SpeedButton4")->click();
    EXPECT_EQ(Programs(before).mid(0, 2), QStringList({"/bin/two", "/bin/one"}));
    Control<QToolButton>(advanced, "SpeedButton5")->click();
    EXPECT_EQ(Programs(before).mid(0, 2), QStringList({"/bin/one", "/bin/two"}));
    // Copy on an entry, Paste on the other list's empty space: once.
    advanced->PrepareMenu(before, before->topLevelItem(1));
    ASSERT_TRUE(advanced->CopyAction()->isEnabled());
    advanced->CopyAction()->trigger();
    advanced->PrepareMenu(after, nullptr);
    ASSERT_TRUE(advanced->PasteAction()->isEnabled());
    advanced->PasteAction()->trigger();
    EXPECT_EQ(Programs(after).last(), "/bin/two");
    EXPECT_EQ(TRunListTree::NodeValue(after->topLevelItem(3)->child(1)), "100");
    advanced->PrepareMenu(after, nullptr);
    EXPECT_FALSE(advanced->PasteAction()->isEnabled());
    // A comma would split the stored line: refused with a note.
    TDialogueAnswerer answer;
    answer.Next([](TFormMessageDialogTemplate &Dialogue) { Dialogue.Button(mbOK)->click(); });
    EXPECT_FALSE(advanced->CommitNodeValue(before->topLevelItem(0)->child(0), "a,b", false));
    EXPECT_EQ(answer.Seen, 1);
    EXPECT_TRUE(TRunListTree::NodeValue(before->topLevelItem(0)->child(0)).isEmpty());
    EXPECT_TRUE(advanced->CommitNodeValue(before->topLevelItem(0)->child(0), "--quiet", false));
  });
  // OK keeps the lists for the save, which writes them.
  ASSERT_TRUE(form.SettingsChanged());
  form.SaveClicked();
  const QString meta = Settings() + QStringLiteral("profile-meta/") + kGUID + QLatin1Char('/');
  const QString tidy = Dir.path() + "/bin/tidy.sh";
  // The lists are written as UTF-8 with a byte-order mark.
  EXPECT_EQ(ReadFile(meta + "2.rbp"),
            "\xEF\xBB\xBF" + QStringLiteral("/bin/one,--quiet,0,0,0,0\r\n/bin/two,-v,100,-1,1,0\r\n"
                                            "/bin/three,,0,0,2,-1\r\n%1,,0,0,0,0\r\n")
                                 .arg(tidy)
                                 .toUtf8());
  EXPECT_EQ(ReadFile(meta + "3.rap"),
            "\xEF\xBB\xBF" + QStringLiteral("/bin/four,,0,-1,0,0,0\r\n/bin/five,x y,5,0,-1,0,0\r\n"
                                            "%1,,0,0,0,0,0\r\n/bin/two,-v,100,0,-1,1,0\r\n")
                                 .arg(tidy)
                                 .toUtf8());
}

// A new profile runs no programs: each list, reached with Tab, shows the
// style's focus frame as it has no row to show the focus on, and loses it
// when Tab moves on.
TEST_F(AdvancedTest, TheEmptyProgramListsShowThatTheyHaveTheKeyboardFocus) {
  TFormProfileSettings form;
  Open(form, pemNew);
  TFormProfileSettingsAdvanced *advanced = form.AdvancedForm();
  WhileShown(advanced, [&] {
    ASSERT_TRUE(testsupport::WaitForActive(*advanced));
    for (TRunListTree *list : {advanced->BeforeList(), advanced->AfterList()}) {
      SCOPED_TRACE(list->objectName().toStdString());
      ASSERT_EQ(list->topLevelItemCount(), 0);
      ShowPageOf(advanced, list);
      advanced->Pages()->tabBar()->setFocus(Qt::TabFocusReason);
      EXPECT_TRUE(testsupport::TabShowsTheFocusOnAnEmptyView(*list, *advanced));
    }
  });
}

// Shift+F10 on a program list opens its menu for the current entry, at that
// entry, as the Menu key does on a keyboard that has one.
TEST_F(AdvancedTest, ShiftF10OpensAProgramListsMenuAtItsCurrentEntry) {
  InstallKeyboardContextMenus();
  LoadTools();
  TFormProfileSettings form;
  Open(form, pemEdit, "Tools");
  TFormProfileSettingsAdvanced *advanced = form.AdvancedForm();
  WhileShown(advanced, [&] {
    ASSERT_TRUE(testsupport::WaitForActive(*advanced));
    auto *menu = advanced->findChild<QMenu *>(QStringLiteral("PopupMenu1"));
    ASSERT_NE(menu, nullptr);
    const struct {
      TRunListTree *List;
      int Row;
    } cases[] = {{advanced->BeforeList(), 1}, {advanced->AfterList(), 0}};
    for (const auto &c : cases) {
      SCOPED_TRACE(c.List->objectName().toStdString());
      ShowPageOf(advanced, c.List);
      QTreeWidgetItem *entry = c.List->topLevelItem(c.Row);
      c.List->setCurrentItem(entry);
      c.List->setFocus(Qt::TabFocusReason);
      QTest::keyClick(c.List, Qt::Key_F10, Qt::ShiftModifier);
      ASSERT_EQ(QApplication::activePopupWidget(), menu);
      const QRect row = c.List->visualItemRect(entry);
      EXPECT_EQ(menu->pos(), c.List->viewport()->mapToGlobal(row.center()));
      EXPECT_EQ(c.List->currentItem(), entry);
      EXPECT_TRUE(advanced->CopyAction()->isEnabled()) << "the menu is the entry's";
      QTest::keyClick(menu, Qt::Key_Escape);
      EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
  });
}

TEST_F(AdvancedTest, CancelBringsBackADeletedEntryAndResetRestoresAPage) {
  LoadTools();
  TFormProfileSettings form;
  Open(form, pemEdit, "Tools");
  TFormProfileSettingsAdvanced *advanced = form.AdvancedForm();
  QTimer::singleShot(0, advanced, [&] {
    TRunListTree *before = advanced->BeforeList();
    before->setCurrentItem(before->topLevelItem(0)->child(2));
    Control<QToolButton>(advanced, "SpeedButton3")->click();
    EXPECT_EQ(Programs(before), QStringList({"/bin/two", "/bin/three"}));
    Control<QPushButton>(advanced, "Button3")->click();
  });
  advanced->exec();
  WhileShown(advanced, [&] {
    EXPECT_EQ(Programs(advanced->BeforeList()),
              QStringList({"/bin/one", "/bin/two", "/bin/three"}));
    // The file-list page back to its defaults.
    Control<QRadioButton>(advanced, "RadioButton6")->click();
    Control<QLineEdit>(advanced, "Edit2")->setText("{sourcefilename}");
    advanced->Pages()->setCurrentWidget(Control<QWidget>(advanced, "TabSheet2"));
    EXPECT_EQ(Control<QWidget>(advanced, "KvLabel1")->property("text").toString(),
              "Reset \"Save file list\" settings to default");
    advanced->ResetPage(advanced->Pages()->currentIndex());
    EXPECT_TRUE(Control<QRadioButton>(advanced, "RadioButton4")->isChecked());
    EXPECT_EQ(Control<QLineEdit>(advanced, "Edit2")->text(),
              "{sourcefilename}, {destinationfilename}");
    EXPECT_EQ(form.Fields().value("aSaveFileListToFileType").toInt(), int(ltfDefault));
  });
}
