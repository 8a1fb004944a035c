// The export and import wizards under the offscreen platform, driven through
// their buttons with the file dialogue and the close question replaced.
#include "store/profile_test_support.h"

#include "language/general_strings.h"
#include "language/main_window_strings.h"
#include "language/profiles_transfer_texts.h"
#include "language/text_records.h"
#include "shared/ini_file.h"
#include "store/gui/export_wizard.h"
#include "store/gui/import_wizard.h"
#include "store/profile_file.h"
#include "store/profile_tree_tray.h"
#include "support/focus_frame.h"
#include "support/scoped_env.h"
#include "support/user_profile.h"
#include "support/window_waits.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <QDropEvent>

namespace {

constexpr auto GuidA = "{11111111-2222-3333-4444-555555555555}";
constexpr auto GuidB = "{AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}";

class WizardTest : public ProfileTestBase {
protected:
  WizardTest() { TProfileUtilsLoad::LoadAllProfiles(); }

  TProfileData *AddProfile(const QString &Name, const QString &GUID) {
    auto p = testsupport::NewUserProfile();
    p->GUID = GUID;
    p->SetProfileName(Name);
    p->SetSourceDirectory(QStringLiteral("/src/") + Name);
    return ProfileList().Add(std::move(p));
  }

  const TRestoreScope<TProfileImportHooks> Hooks{ProfileImportHooks(), TProfileImportHooks()};
};

TEST_F(WizardTest, ExportWizardPagesThroughAndSavesTheCheckedProfiles) {
  AddProfile(QStringLiteral("One"), GuidA)->IncludeListAddPathSource(QStringLiteral("/src/One/a"));
  AddProfile(QStringLiteral("Two"), GuidB);
  AddProfile(QStringLiteral("Binned"), QStringLiteral("{00000000-0000-0000-0000-000000000009}"))
      ->SetRecycleBin(true);
  const QString target = Dir.path() + QStringLiteral("/chosen.kvp-export");
  QString proposed, suffix;
  TFormProfilesExport form;
  form.ChooseSaveFile = [&](const QString &Proposed, const QString &, const QString &Suffix) {
    proposed = Proposed;
    suffix = Suffix;
    return target;
  };
  form.ConfirmClose = [] { return true; };
  form.show();
  EXPECT_EQ(form.StepText(), QStringLiteral("Export profiles / batch file - Step 1 of 3"));
  EXPECT_TRUE(form.RadioButton3->isChecked());
  EXPECT_FALSE(form.GroupBox3->isEnabled());
  ASSERT_TRUE(form.Button3->isEnabled());
  form.Button3->click();
  EXPECT_EQ(form.PageIndex(), 1);
  ASSERT_EQ(form.VSTExport->RowCount(), 2);

  // All off: no way forward; one row back on.
  form.CheckBox1->click();
  EXPECT_FALSE(form.Button3->isEnabled());
  form.VSTExport->SetRowChecked(0, true);
  EXPECT_TRUE(form.Button3->isEnabled());
  form.Button3->click();

  EXPECT_EQ(form.PageIndex(), 2);
  EXPECT_EQ(form.Button3->text(), QStringLiteral("Save"));
  // Back from the file-name step to the list, which keeps its ticks, and on
  // again.
  ASSERT_TRUE(form.Button2->isEnabled());
  form.Button2->click();
  EXPECT_EQ(form.PageIndex(), 1);
  EXPECT_EQ(form.Button3->text(), QStringLiteral("Forward"));
  const auto ticked = [&form](int Row) {
    return form.VSTExport->model()->index(Row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
  };
  EXPECT_TRUE(ticked(0));
  EXPECT_FALSE(ticked(1));
  form.Button3->click();
  EXPECT_EQ(form.PageIndex(), 2);
  EXPECT_EQ(form.Button3->text(), QStringLiteral("Save"));
  EXPECT_FALSE(form.Button3->isEnabled());
  form.RadioButton2->click();
  ASSERT_TRUE(form.Button3->isEnabled());
  form.Button3->click();

  EXPECT_EQ(proposed, QStringLiteral("One.kvp-export"));
  EXPECT_EQ(suffix, QStringLiteral("kvp-export"));
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_TRUE(form.Saved());
  TMemIniFile ini(target, true);
  EXPECT_TRUE(ini.SectionExists(QStringLiteral("One")));
  EXPECT_FALSE(ini.SectionExists(QStringLiteral("Two")));
  EXPECT_TRUE(ini.SectionExists(ExportMetaSectionName("One", "-ifl-data-source", GuidA)));
  for (int i = 0; i < ProfileList().Count(); ++i)
    EXPECT_FALSE(ProfileList().Items(i)->ExportPreparation);
}

TEST_F(WizardTest, ExportWizardWritesTheStartScriptAndSilentDisablesNoPreview) {
  AddProfile(QStringLiteral("One"), GuidA);
  const QString target = Dir.path() + QStringLiteral("/run.sh");
  TFormProfilesExport form;
  form.ChooseSaveFile = [&](const QString &, const QString &Filter, const QString &Suffix) {
    EXPECT_EQ(Suffix, QStringLiteral("sh"));
    EXPECT_TRUE(Filter.contains(QStringLiteral("*.sh")));
    return target;
  };
  form.show();
  form.RadioButton4->click();
  EXPECT_TRUE(form.GroupBox3->isEnabled());
  form.CheckBox2->click();
  form.CheckBox3->click();
  EXPECT_FALSE(form.CheckBox2->isChecked());
  EXPECT_FALSE(form.CheckBox2->isEnabled());
  form.Button3->click();
  form.Button3->click();
  form.RadioButton1->click();
  form.Button3->click();
  const QByteArray script = ReadFile(target);
  EXPECT_TRUE(script.contains("'-runprofile' 'One' '-silent'"));
  EXPECT_FALSE(script.contains("nopreview"));
}

TEST_F(WizardTest, ExportWizardCancelledDialogueKeepsTheWindowAndAsksBeforeClosing) {
  AddProfile(QStringLiteral("One"), GuidA);
  TFormProfilesExport form;
  form.ChooseSaveFile = [](const QString &, const QString &, const QString &) { return QString(); };
  int asked = 0;
  form.ConfirmClose = [&] {
    ++asked;
    return asked > 1;
  };
  form.show();
  form.Button3->click();
  form.Button3->click();
  form.RadioButton1->click();
  form.Button3->click();
  EXPECT_TRUE(form.isVisible());
  form.reject();
  EXPECT_TRUE(form.isVisible());
  form.reject();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(ProfileList().Items(0)->ExportPreparation);
}

// Tab goes through a page as it is shown, its content first and then the
// buttons at the bottom: the window opens on its first choice, and after
// Cancel Tab comes round to the content again.
TEST_F(WizardTest, TabVisitsTheExportWizardsPagesInTheOrderTheyAreShown) {
  AddProfile(QStringLiteral("One"), GuidA);
  TFormProfilesExport form;
  form.ConfirmClose = [] { return true; };
  form.show();
  form.activateWindow();
  ASSERT_TRUE(testsupport::WaitForActive(form));
  using TOrder = QList<QWidget *>;
  // From Start round to Start.
  const auto cycle = [](QWidget *Start) {
    TOrder reached{Start};
    for (int press = 0; press < 20; ++press) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      if (QApplication::focusWidget() == Start)
        break;
      reached << QApplication::focusWidget();
    }
    return reached;
  };
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_EQ(cycle(QApplication::focusWidget()),
            TOrder({form.RadioButton3, form.Button3, form.Button4}));
  // The script's options join the order when the script is chosen.
  form.RadioButton4->click();
  EXPECT_EQ(cycle(form.RadioButton3),
            TOrder({form.RadioButton3, form.CheckBox2, form.CheckBox3, form.CheckBox4,
                    form.CheckBox5, form.Button3, form.Button4}));
  // Forward keeps the focus on the next pages.
  form.Button3->setFocus(Qt::TabFocusReason);
  QTest::keyClick(form.Button3, Qt::Key_Space);
  ASSERT_EQ(form.PageIndex(), 1);
  EXPECT_EQ(cycle(form.Button3),
            TOrder({form.Button3, form.Button4, form.VSTExport, form.CheckBox1, form.Button2}));
  QTest::keyClick(form.Button3, Qt::Key_Space);
  ASSERT_EQ(form.PageIndex(), 2);
  // Save waits for a file name's choice.
  form.RadioButton2->click();
  form.Button3->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(cycle(form.Button3),
            TOrder({form.Button3, form.Button4, form.RadioButton1, form.Button2}));
}

TEST_F(WizardTest, ImportWizardChoosesFileChecksRowsAndAdds) {
  TProfileData *a = AddProfile(QStringLiteral("Alpha"), GuidA);
  TProfileData *b = AddProfile(QStringLiteral("beta"), GuidB);
  const QString file = Dir.path() + QStringLiteral("/pair.kvp-export");
  ASSERT_TRUE(TProfileExport::WriteExportFile({b, a}, file));
  ProfileList().Clear();

  TFormProfilesImport form;
  form.ChooseOpenFile = [&] { return file; };
  form.ConfirmClose = [] { return true; };
  form.show();
  EXPECT_EQ(form.StepText(), QStringLiteral("Import profiles - Step 1 of 4"));
  ASSERT_NE(form.Import(), nullptr);
  const QString work = form.Import()->WorkFolder();
  EXPECT_TRUE(QFileInfo(work).isDir());
  EXPECT_FALSE(form.Button3->isEnabled());
  form.StaticText1->click();

  EXPECT_EQ(form.PageIndex(), 1);
  EXPECT_EQ(form.ImportFileType(), iftKovra);
  EXPECT_TRUE(form.KvHTMLLabel1->text().contains(QStringLiteral("Kovra Rizero")));
  ASSERT_EQ(form.VSTImport->RowCount(), 2);
  EXPECT_EQ(form.VSTImport->RowText(0), QStringLiteral("Alpha"));
  EXPECT_EQ(form.VSTImport->RowText(1), QStringLiteral("beta"));
  form.VSTImport->SetRowChecked(1, false);
  form.Button3->click();

  EXPECT_EQ(form.PageIndex(), 2);
  EXPECT_FALSE(form.Button3->isEnabled());
  EXPECT_TRUE(form.RadioButton1->isEnabled());
  form.RadioButton2->click();
  form.Button3->click();

  EXPECT_EQ(form.PageIndex(), 3);
  EXPECT_EQ(form.Button3->text(), QStringLiteral("Close"));
  EXPECT_FALSE(form.Button2->isEnabled());
  EXPECT_FALSE(form.Button4->isEnabled());
  EXPECT_EQ(form.LastResult().Imported, 1);
  EXPECT_NE(ProfileList().FindProfile(QStringLiteral("Alpha")), nullptr);
  EXPECT_EQ(ProfileList().FindProfile(QStringLiteral("beta")), nullptr);
  form.Button3->click();
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(QFileInfo::exists(work));
}

// The first step without a mouse: Tab reaches the drop zone, which shows
// the focus in its frame and is read out by its words; Space opens the file
// choice; Escape closes the window while no file was chosen.
TEST_F(WizardTest, TheImportWizardsFirstStepWorksWithTheKeyboard) {
  TFormProfilesImport form;
  int choices = 0;
  form.ChooseOpenFile = [&choices] {
    ++choices;
    return QString();
  };
  bool asked = false;
  form.ConfirmClose = [&asked] {
    asked = true;
    return true;
  };
  form.show();
  form.activateWindow();
  ASSERT_TRUE(testsupport::WaitForActive(form));
  auto *zone = form.StaticText1;
  for (int tab = 0; tab < 8 && QApplication::focusWidget() != zone; ++tab)
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &form, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), zone);
  EXPECT_TRUE(testsupport::ShowsFocusFrame(*zone));
  EXPECT_FALSE(testsupport::ShowsFocusFrame(*form.Button4));
  QAccessibleInterface *read = QAccessible::queryAccessibleInterface(zone);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->text(QAccessible::Name), ProfilesTransferTexts()->ImportDropZone);
  QTest::keyClick(zone, Qt::Key_Space);
  EXPECT_EQ(choices, 1);
  EXPECT_EQ(form.PageIndex(), 0);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(asked) << "nothing chosen, nothing to lose";
}

TEST_F(WizardTest, ImportWizardTakesOneDroppedFileButNoFolder) {
  TProfileData *a = AddProfile(QStringLiteral("Alpha"), GuidA);
  const QString file = Dir.path() + QStringLiteral("/drop.kvp-export");
  ASSERT_TRUE(TProfileExport::WriteExportFile({a}, file));
  TFormProfilesImport form;
  form.ConfirmClose = [] { return true; };
  form.show();

  const auto drop = [&](const QString &Path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(Path)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.StaticText1, &enter);
    QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.StaticText1, &event);
    return enter.isAccepted();
  };
  EXPECT_FALSE(drop(Dir.path()));
  EXPECT_EQ(form.PageIndex(), 0);
  EXPECT_TRUE(drop(file));
  EXPECT_EQ(form.PageIndex(), 1);
  EXPECT_EQ(form.VSTImport->RowCount(), 1);
  form.close();
  EXPECT_FALSE(form.isVisible());
}

TEST_F(WizardTest, TheWizardsTakeTheirTextsInEveryLanguage) {
  struct Case {
    TLanguageList Language;
    QString CloseAfter, Silent;
  } cases[] = {
      {TLanguageList::DE, QStringLiteral("Kovra Rizero anschließend beenden"),
       QStringLiteral("Silent Mode")},
      {TLanguageList::EN, QStringLiteral("Close Kovra Rizero after"),
       QStringLiteral("Silent Mode")},
      {TLanguageList::FR, QStringLiteral("Fermer Kovra Rizero après"),
       QStringLiteral("Mode silencieux")},
      {TLanguageList::IT, QStringLiteral("Chiudere Kovra Rizero dopo"),
       QStringLiteral("Modalità silenziosa")},
      {TLanguageList::RO, QStringLiteral("ÎnchidețiKovra Rizero după"),
       QStringLiteral("Mod silențios")},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(int(c.Language));
    ASSERT_TRUE(SwitchTextLanguage(int(c.Language)));
    TFormProfilesExport exporter;
    EXPECT_EQ(exporter.CheckBox4->text(), c.CloseAfter);
    EXPECT_EQ(exporter.CheckBox3->text(), c.Silent);
    EXPECT_EQ(exporter.CheckBox1->text(), GeneralStrings()->CheckUncheckAllProfiles);
    // The title is the main menu's entry without its hot-key marker.
    EXPECT_EQ(exporter.windowTitle(), StripHotKey(MainFormStrings()->ExportProfiles1));
    EXPECT_FALSE(exporter.windowTitle().contains('&'));
    TFormProfilesImport importer;
    EXPECT_EQ(importer.windowTitle(), StripHotKey(MainFormStrings()->ImportProfiles1));
    EXPECT_FALSE(importer.windowTitle().contains('&'));
    for (const QLabel *label : {exporter.Label1, exporter.Label3, exporter.Label6, exporter.Label7,
                                importer.Label1, importer.Label3, importer.Label4, importer.Label5,
                                importer.Label6, importer.Label7, importer.Label8, importer.Label9})
      EXPECT_FALSE(label->text().isEmpty());
    if (c.Language == TLanguageList::EN) {
      EXPECT_EQ(exporter.windowTitle(), QStringLiteral("Export profiles / batch file"));
      EXPECT_EQ(importer.windowTitle(), QStringLiteral("Import profiles"));
      EXPECT_EQ(exporter.Label7->text(), QStringLiteral("The process is almost complete."));
      EXPECT_EQ(importer.Label4->text(),
                QStringLiteral("Click and select the file to import or drop it here"));
    }
  }
  ASSERT_TRUE(SwitchTextLanguage(int(TLanguageList::EN)));
}

// The wizards' own file dialogues open in the user's home folder, wherever
// the program was started from: the export's with the proposed name there.
TEST_F(WizardTest, TheFileDialoguesOpenInTheHomeFolder) {
  AddProfile(QStringLiteral("One"), GuidA);
  const QString home = Dir.path() + QStringLiteral("/home");
  ASSERT_TRUE(QDir().mkpath(home));
  const ScopedEnv homeVariable("HOME", QFile::encodeName(home));
  // Answers the file dialogue that the click opens: its folder, then cancel.
  const auto folderOfTheDialogue = [](const std::function<void()> &Click) {
    QString folder;
    QString file;
    QTimer::singleShot(0, [&] {
      auto *dialogue = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
      if (!dialogue)
        return;
      folder = dialogue->directory().absolutePath();
      const QStringList selected = dialogue->selectedFiles();
      file = selected.isEmpty() ? QString() : QFileInfo(selected.first()).fileName();
      dialogue->reject();
    });
    Click();
    return std::make_pair(folder, file);
  };

  TFormProfilesExport exporting;
  exporting.ConfirmClose = [] { return true; };
  exporting.show();
  exporting.Button3->click();
  exporting.Button3->click();
  exporting.RadioButton2->click();
  const auto saved = folderOfTheDialogue([&] { exporting.Button3->click(); });
  EXPECT_EQ(saved.first, home);
  EXPECT_EQ(saved.second, QStringLiteral("One.kvp-export"));
  EXPECT_TRUE(exporting.isVisible()) << "a cancelled save keeps the window";
  exporting.reject();

  TFormProfilesImport importing;
  importing.show();
  const auto opened = folderOfTheDialogue([&] { importing.StaticText1->click(); });
  EXPECT_EQ(opened.first, home);
  importing.reject();
}

TEST_F(WizardTest, TheImportWizardSaysThatAnExistingProfileIsOverwrittenInEveryLanguage) {
  // What the adding import does with a profile of the same name: it is
  // overwritten and takes the file's GUID.
  const struct {
    TLanguageList Language;
    const char *Overwritten;
  } cases[] = {
      {TLanguageList::EN, "is then overwritten by the imported one"},
      {TLanguageList::DE, "überschrieben"},
      {TLanguageList::FR, "remplacé"},
      {TLanguageList::IT, "sovrascritto"},
      {TLanguageList::RO, "suprascris"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(int(c.Language));
    ASSERT_TRUE(SwitchTextLanguage(int(c.Language)));
    TFormProfilesImport importer;
    const QString text = importer.Label1->text();
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.Overwritten))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("GUID"))) << text.toStdString();
  }
  ASSERT_TRUE(SwitchTextLanguage(int(TLanguageList::EN)));
}

} // namespace
