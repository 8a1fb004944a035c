// The profile wizard offscreen on a settings folder of its own: the start
// state of each mode, the page navigation, the notes and Save state of the
// path pages, the number corrections, the close question, an edit that
// changes nothing leaving "profiles.dat" as it was, a folder with a pasted
// line break refused with the break shown, stored values the controls
// cannot show surviving an edit, presets, the caption table, a German
// wizard without an English sentence, and a profile made from the first
// step to the last that the built program then runs, the include/exclude
// and archive buttons reaching the saved profile, and an archive password
// typed in the archive options opening the archive the built program
// writes.
#include "editor_test_support.h"

#include "controls/kv_html_label.h"
#include "editor/archive_options_form.h"
#include "editor/include_exclude_form.h"
#include "editor/profile_editor.h"
#include "editor/profile_settings_advanced.h"
#include "editor/profile_settings_wizard.h"
#include "language/gui/translate_form.h"
#include "language/message_dialogs.h"
#include "shared/folder_browser.h"
#include "shared/hook_record.h"
#include "shared/ini_file.h"
#include "shared/scrambler.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "support/dialogue_test_support.h"
#include "support/program_environment.h"
#include "support/window_waits.h"
#include "ui/icon_packs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

namespace {

const QString kDocsGUID = QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F1}");

class WizardTest : public EditorTestBase {
protected:
  // A profile "Docs" of the custom setup between two real folders, and a
  // preset "Nightly".
  void LoadDocs(const QString &Extra = QString()) {
    Source = Folder(QStringLiteral("src"));
    Destination = Folder(QStringLiteral("dst"));
    LoadProfiles(
        QStringLiteral("[Docs]\r\nguid=%1\r\nsetup=1\r\nsourcedir=%2\r\ndestinationdir=%3\r\n"
                       "intervalmode=imEveryMinutes\r\ninterval=15\r\ngroup=Work\r\n%4")
            .arg(kDocsGUID, Source, Destination, Extra),
        QStringLiteral("[Nightly]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F2}\r\n"
                       "sourcedir=/preset/src/\r\ndestinationdir=/preset/dst/\r\n"
                       "copymode=_Mirroring\r\n"));
  }
  // Opens the wizard (shown, not modal) in Mode on Name.
  bool Open(TFormProfileSettings &Form, quint8 Mode, const QString &Name = QString()) {
    Form.EditorMode = Mode;
    Form.EditorProfileName = Name;
    const bool loaded = Form.formShowCode();
    Form.show();
    return loaded;
  }
  static QString Text(QWidget *Form, const char *Name) {
    return Control<QLineEdit>(Form, Name)->text();
  }
  static bool Checked(QWidget *Form, const char *Name) {
    return Control<QAbstractButton>(Form, Name)->isChecked();
  }
  static bool SaveEnabled(QWidget *Form) {
    return Control<QPushButton>(Form, "Button10")->isEnabled();
  }
  // Types into an edit as a user would, and leaves it.
  static void Type(QWidget *Form, const char *Name, const QString &Text) {
    auto *edit = Control<QLineEdit>(Form, Name);
    edit->selectAll();
    if (Text.isEmpty())
      edit->clear();
    else
      QTest::keyClicks(edit, Text);
    emit edit->editingFinished();
  }

  // Runs the saved profile Name in the built program without a display, in
  // folders of its own; answers its settings folder (XDG_CONFIG_HOME's
  // "Kovra").
  QString RunInBuiltProgram(const QString &Name) {
    const QProcessEnvironment env = testsupport::ProgramEnvironment(Dir.path());
    const QString config = env.value("XDG_CONFIG_HOME") + "/Kovra/";
    WriteFile(config + "profiles.dat", ReadFile(ProfilesFile()));
    QProcess kovra;
    kovra.setProcessEnvironment(env);
    kovra.setProcessChannelMode(QProcess::ForwardedChannels);
    kovra.start("/usr/bin/timeout",
                {"120", KOVRA_MAIN_PROGRAM, "-runprofile", Name, "-nopreview", "-exit"});
    EXPECT_TRUE(kovra.waitForFinished(180000));
    EXPECT_EQ(kovra.exitCode(), 0);
    return config;
  }

  QString Source;
  QString Destination;
};

} // namespace

TEST_F(WizardTest, NewProfileStartsFromTheDefaults) {
  LoadDocs();
  TFormProfileSettings form;
  EXPECT_FALSE(Open(form, pemNew));
  EXPECT_EQ(form.ActivePage(), 0);
  EXPECT_FALSE(form.SettingsChanged());
  EXPECT_TRUE(Checked(&form, "RadioButton1"));
  EXPECT_TRUE(Checked(&form, "RadioButton5"));
  EXPECT_TRUE(Text(&form, "Edit1").isEmpty());
  EXPECT_TRUE(Checked(&form, "CheckBox17"));
  EXPECT_FALSE(Checked(&form, "CheckBox19"));
  EXPECT_EQ(Control<QComboBox>(&form, "ComboBox4")->currentIndex(), int(fcLastModificationDate));
  EXPECT_EQ(Control<QComboBox>(&form, "ComboBox7")->currentIndex(), int(fclAnd));
  EXPECT_EQ(Control<QComboBox>(&form, "ComboBox6")->currentIndex(), int(fcNone));
  EXPECT_TRUE(Checked(&form, "CheckBox28"));
  // A new profile takes the writer's defaults for case and newer files.
  EXPECT_TRUE(Checked(&form, "CheckBox25"));
  EXPECT_FALSE(Checked(&form, "CheckBox27"));
  EXPECT_EQ(Control<QComboBox>(&form, "ComboBox1")->currentIndex(), int(imManual));
  EXPECT_EQ(Text(&form, "Edit4"), "10");
  EXPECT_EQ(Text(&form, "Edit5"), "2");
  EXPECT_EQ(Text(&form, "Edit6"), "7");
  EXPECT_EQ(Text(&form, "Edit11"), "10");
  EXPECT_EQ(Control<QComboBox>(&form, "ComboBox2")->currentIndex(), 0);
  EXPECT_EQ(Control<QComboBox>(&form, "ComboBox13")->currentIndex(), 1);
  EXPECT_EQ(Text(&form, "Edit16"), "0");
  for (const char *check : {"CheckBox20", "CheckBox15", "CheckBox21", "CheckBox2", "CheckBox24"})
    EXPECT_TRUE(Checked(&form, check)) << check;
  // The follow-up list offers the active profiles after an empty item.
  auto *after = Control<QComboBox>(&form, "ComboBox12");
  ASSERT_EQ(after->count(), 2);
  EXPECT_EQ(after->itemText(1), "Docs");
  // The group list: empty, the groups, the new-group item.
  auto *groups = Control<QComboBox>(&form, "ComboBox3");
  EXPECT_EQ(groups->count(), 4);
  EXPECT_EQ(groups->itemText(3), "(New profile group)");
  // The preset list.
  EXPECT_EQ(Control<QComboBox>(&form, "ComboBox5")->itemText(0), "Nightly");
}

TEST_F(WizardTest, EachModeStartsAsItShould) {
  LoadDocs();
  {
    TFormProfileSettings form;
    ASSERT_TRUE(Open(form, pemEdit, "Docs"));
    EXPECT_EQ(Text(&form, "Edit1"), Source);
    EXPECT_EQ(Text(&form, "Edit8"), "Docs");
    EXPECT_TRUE(Checked(&form, "RadioButton2"));
    EXPECT_EQ(Control<QComboBox>(&form, "ComboBox1")->currentIndex(), int(imEveryMinutes));
    EXPECT_EQ(Text(&form, "Edit4"), "15");
    EXPECT_EQ(Control<QComboBox>(&form, "ComboBox3")->currentText(), "Work");
    EXPECT_EQ(form.ActivePage(), 0);
    // The focus starts on the page, on the setup type the profile has.
    EXPECT_EQ(form.focusWidget(), Control<QRadioButton>(&form, "RadioButton2"));
    EXPECT_FALSE(form.SettingsChanged());
    // The profile is never its own follow-up.
    EXPECT_EQ(Control<QComboBox>(&form, "ComboBox12")->count(), 1);
  }
  {
    TFormProfileSettings form;
    ASSERT_TRUE(Open(form, pemDuplicate, "Docs"));
    EXPECT_EQ(Text(&form, "Edit8"), "Docs (copy 1)");
    EXPECT_TRUE(form.SettingsChanged());
  }
  {
    TFormProfileSettings form;
    ASSERT_TRUE(Open(form, pemRename, "Docs"));
    EXPECT_EQ(form.ActivePage(), ProfileWizard::pgCompletion);
    EXPECT_EQ(Control<QListWidget>(&form, "ListBox1")->currentRow(), ProfileWizard::pgCompletion);
    // The name to rename has the focus, whole, so typing replaces it.
    auto *name = Control<QLineEdit>(&form, "Edit8");
    EXPECT_EQ(form.focusWidget(), name);
    EXPECT_EQ(name->selectedText(), "Docs");
    EXPECT_FALSE(form.SettingsChanged());
  }
  {
    TFormProfileSettings form;
    ASSERT_TRUE(Open(form, pemFromPreset, "Nightly"));
    EXPECT_EQ(Text(&form, "Edit1"), "/preset/src/");
    EXPECT_EQ(Control<QComboBox>(&form, "ComboBox2")->currentIndex(), int(TCopyModes::_Mirroring));
    EXPECT_TRUE(form.SettingsChanged());
  }
  {
    // A name that is not there: a new profile.
    TFormProfileSettings form;
    EXPECT_FALSE(Open(form, pemEdit, "Nope"));
    EXPECT_TRUE(Text(&form, "Edit1").isEmpty());
    EXPECT_EQ(form.EditorMode, pemNew);
    EXPECT_EQ(form.focusWidget(), Control<QRadioButton>(&form, "RadioButton1"));
  }
}

TEST_F(WizardTest, LoadedValuesTheControlsShowInTheirOwnWay) {
  // A daily time in seconds of the day, a forced run of 1 day 1 hour 1 minute 1
  // second, a binned profile under its GUID with its recycled name, and a
  // follow-up profile that is the profile itself.
  const QString daily = QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8FB}");
  const QString binned = QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8FA}");
  LoadDocs(QStringLiteral("[Daily]\r\nguid=%1\r\nsetup=1\r\nintervalmode=imOnceDay\r\n"
                          "runonceadaytime=5400\r\n"
                          "forceprofileaftersecondswithoutdatachanges=90061\r\n"
                          "profiletorunafterprofilefinalisationguid=%1\r\n"
                          "[%2]\r\nguid=%2\r\nrecyclebin=1\r\nprofilenamerecycled=Old docs\r\n")
               .arg(daily, binned));
  {
    TFormProfileSettings form;
    ASSERT_TRUE(Open(form, pemEdit, "Daily"));
    EXPECT_EQ(Control<QComboBox>(&form, "ComboBox1")->currentIndex(), int(imOnceDay));
    EXPECT_EQ(Control<QTimeEdit>(&form, "DateTimePicker6")->time(), QTime(1, 30));
    // The other modes' intervals keep their defaults.
    EXPECT_EQ(Text(&form, "Edit4"), "10");
    EXPECT_EQ(Text(&form, "Edit5"), "2");
    EXPECT_EQ(Text(&form, "Edit6"), "7");
    for (const char *part : {"ComboBox8", "ComboBox9", "ComboBox10", "ComboBox11"})
      EXPECT_EQ(Control<QComboBox>(&form, part)->currentText(), "1") << part;
    EXPECT_EQ(Control<QComboBox>(&form, "ComboBox12")->currentText(), "");
  }
  {
    TFormProfileSettings form;
    ASSERT_TRUE(Open(form, pemEdit, binned));
    EXPECT_EQ(Text(&form, "Edit8"), "Old docs");
    EXPECT_FALSE(Control<QLineEdit>(&form, "Edit8")->isEnabled());
  }
}

TEST_F(WizardTest, ExpressPagesAndTheNavigation) {
  LoadDocs();
  TFormProfileSettings form;
  Open(form, pemNew);
  auto *list = Control<QListWidget>(&form, "ListBox1");
  // The custom pages cannot be chosen in the express setup.
  for (int page : {3, 4, 7, 8})
    EXPECT_FALSE(list->item(page)->flags() & Qt::ItemIsEnabled) << page;
  Control<QListWidget>(&form, "ListBox1")->setCurrentRow(ProfileWizard::pgDestination);
  form.Forward();
  EXPECT_EQ(form.ActivePage(), ProfileWizard::pgInterval);
  form.Forward();
  form.Forward();
  EXPECT_EQ(form.ActivePage(), ProfileWizard::pgCompletion);
  form.Back();
  EXPECT_EQ(form.ActivePage(), ProfileWizard::pgMode);
  Control<QListWidget>(&form, "ListBox1")->setCurrentRow(ProfileWizard::pgSelectData);
  EXPECT_EQ(form.ActivePage(), ProfileWizard::pgMode);
  // The custom setup opens every page.
  Control<QRadioButton>(&form, "RadioButton2")->click();
  for (int page = 0; page < 10; ++page) {
    EXPECT_TRUE(list->item(page)->flags() & Qt::ItemIsEnabled) << page;
    EXPECT_FALSE(list->item(page)->icon().isNull()) << page;
  }
  Control<QListWidget>(&form, "ListBox1")->setCurrentRow(ProfileWizard::pgSelectData);
  EXPECT_EQ(form.ActivePage(), ProfileWizard::pgSelectData);
  EXPECT_TRUE(form.SettingsChanged());
}

TEST_F(WizardTest, PathPagesShowWhyAPathCannotBeUsed) {
  LoadDocs();
  TFormProfileSettings form;
  Open(form, pemNew);
  Type(&form, "Edit8", "Fresh");
  Control<QListWidget>(&form, "ListBox1")->setCurrentRow(ProfileWizard::pgSource);
  Type(&form, "Edit1", "relative/folder");
  auto *sourceNote = Control<QLabel>(&form, "SourceNote");
  EXPECT_TRUE(sourceNote->isVisibleTo(&form));
  EXPECT_TRUE(sourceNote->text().contains("full path"));
  EXPECT_FALSE(SaveEnabled(&form));
  Type(&form, "Edit1", Source);
  EXPECT_FALSE(sourceNote->isVisibleTo(&form));
  // Identical paths: both edits red and bold, Save waits.
  Type(&form, "Edit3", Source.chopped(1));
  EXPECT_TRUE(Control<QLineEdit>(&form, "Edit1")->font().bold());
  EXPECT_TRUE(Control<QLineEdit>(&form, "Edit3")->font().bold());
  EXPECT_FALSE(SaveEnabled(&form));
  // Letter case names another folder.
  Type(&form, "Edit3", Source.toUpper());
  EXPECT_FALSE(Control<QLineEdit>(&form, "Edit1")->font().bold());
  // A destination inside the source.
  Control<QListWidget>(&form, "ListBox1")->setCurrentRow(ProfileWizard::pgDestination);
  Type(&form, "Edit3", Source + "inner");
  auto *destinationNote = Control<QLabel>(&form, "DestinationNote");
  EXPECT_EQ(destinationNote->text(), "The destination directory lies inside the source directory.");
  EXPECT_FALSE(SaveEnabled(&form));
  Type(&form, "Edit3", "/");
  EXPECT_EQ(destinationNote->text(), "The root directory \"/\" cannot be used.");
  Type(&form, "Edit3", Destination);
  EXPECT_FALSE(destinationNote->isVisibleTo(&form));
  EXPECT_TRUE(SaveEnabled(&form));
  // The page list marks a page whose path cannot be used.
  Type(&form, "Edit3", "[]/x");
  EXPECT_TRUE(Control<QListWidget>(&form, "ListBox1")->item(2)->data(Qt::UserRole).toBool());
}

TEST_F(WizardTest, NumberEditsDaysAndTheNameNote) {
  LoadDocs();
  TFormProfileSettings form;
  Open(form, pemNew);
  Control<QRadioButton>(&form, "RadioButton2")->click();
  Type(&form, "Edit11", "abc");
  EXPECT_EQ(Text(&form, "Edit11"), "10");
  Type(&form, "Edit11", "70000");
  EXPECT_EQ(Text(&form, "Edit11"), "65535");
  Type(&form, "Edit16", "300");
  EXPECT_EQ(Text(&form, "Edit16"), "255");
  // A version count opens the backup folder.
  EXPECT_TRUE(Control<QLineEdit>(&form, "Edit7")->isEnabled());
  Type(&form, "Edit16", "0");
  EXPECT_FALSE(Control<QLineEdit>(&form, "Edit7")->isEnabled());
  Type(&form, "Edit4", "0");
  EXPECT_EQ(Text(&form, "Edit4"), "1");
  // Every week day excluded: the note says the interval turns manual.
  Control<QComboBox>(&form, "ComboBox1")->setCurrentIndex(imEveryHours);
  Control<QListWidget>(&form, "ListBox1")->setCurrentRow(ProfileWizard::pgInterval);
  auto *note = Control<QLabel>(&form, "Label34");
  for (const char *day :
       {"CheckBox8", "CheckBox9", "CheckBox10", "CheckBox11", "CheckBox12", "CheckBox13"}) {
    Control<QCheckBox>(&form, day)->click();
    EXPECT_FALSE(note->isVisibleTo(&form));
  }
  Control<QCheckBox>(&form, "CheckBox14")->click();
  EXPECT_TRUE(note->isVisibleTo(&form));
  // A name in use: the note names the name that will be taken.
  Control<QListWidget>(&form, "ListBox1")->setCurrentRow(ProfileWizard::pgCompletion);
  Type(&form, "Edit8", "docs");
  auto *nameNote = Control<QLabel>(&form, "Label35");
  EXPECT_TRUE(nameNote->isVisibleTo(&form));
  EXPECT_TRUE(nameNote->text().endsWith(" » docs (copy 1)")) << nameNote->text().toStdString();
  // The two options on the source structure exclude each other.
  Control<QCheckBox>(&form, "CheckBox19")->click();
  EXPECT_FALSE(Control<QCheckBox>(&form, "CheckBox16")->isEnabled());
}

TEST_F(WizardTest, VolumeNameRewritesThePath) {
  LoadDocs();
  TFormProfileSettings form;
  Open(form, pemNew);
  Control<QRadioButton>(&form, "RadioButton2")->click();
  Type(&form, "Edit1", Source);
  Control<QCheckBox>(&form, "CheckBox3")->click();
  Type(&form, "Edit9", "Rizero USB");
  EXPECT_TRUE(Text(&form, "Edit1").startsWith("[Rizero USB]/"))
      << Text(&form, "Edit1").toStdString();
  Control<QLineEdit>(&form, "Edit9")->clear();
  EXPECT_EQ(Text(&form, "Edit1"), Source);
  // A label typed into the path names the volume.
  Type(&form, "Edit1", "[Backup Disk]/Data");
  EXPECT_EQ(Text(&form, "Edit9"), "Backup Disk");
}

TEST_F(WizardTest, ClosingAfterForwardAsksFirst) {
  LoadDocs();
  TFormProfileSettings form;
  Open(form, pemEdit, "Docs");
  form.Forward();
  ASSERT_TRUE(form.SettingsChanged());
  TDialogueAnswerer answer;
  answer.Next([](TFormMessageDialogTemplate &Dialogue) {
    EXPECT_TRUE(Dialogue.MessageText().startsWith("Do you really want to close this window?"));
    Dialogue.Button(mbCancel)->click();
  });
  form.close();
  EXPECT_EQ(answer.Seen, 1);
  EXPECT_TRUE(form.isVisible());
  answer.Next([](TFormMessageDialogTemplate &Dialogue) { Dialogue.Button(mbYes)->click(); });
  form.close();
  EXPECT_EQ(answer.Seen, 2);
  EXPECT_FALSE(form.isVisible());
  // The request is forgotten when the wizard closes.
  EXPECT_EQ(form.EditorMode, pemNew);
  EXPECT_TRUE(form.EditorProfileName.isEmpty());
}

TEST_F(WizardTest, AnEditThatChangesNothingLeavesTheFileAsItWas) {
  // Values the controls cannot show: a forced run of 45 days, a priority
  // the list does not offer, a notification switch hidden by the options.
  LoadDocs(QStringLiteral("forceprofileaftersecondswithoutdatachanges=3888000\r\n"
                          "profilepriority=3\r\nshownotifications=1\r\n"));
  FileProcessingOptions.FShowBalloonHints = false;
  const QByteArray original = ReadFile(ProfilesFile());
  {
    // Forward marks the settings changed, the close would ask; yet nothing
    // differs from what was loaded, so nothing is written.
    TFormProfileSettings form;
    Open(form, pemEdit, "Docs");
    EXPECT_EQ(Control<QComboBox>(&form, "ComboBox8")->currentText(), "45");
    EXPECT_EQ(Control<QComboBox>(&form, "ComboBox13")->currentIndex(), -1);
    EXPECT_FALSE(Checked(&form, "CheckBox24"));
    EXPECT_FALSE(Control<QCheckBox>(&form, "CheckBox24")->isEnabled());
    form.Forward();
    form.Forward();
    form.AdvancedForm()->show();
    form.AdvancedForm()->hide();
    // A change taken back is no change.
    Type(&form, "Edit14", "something");
    Type(&form, "Edit14", "");
    ASSERT_TRUE(form.SettingsChanged());
    form.SaveClicked();
    EXPECT_FALSE(form.isVisible());
  }
  EXPECT_EQ(ReadFile(ProfilesFile()), original);

  // A change elsewhere saves the values the controls could not show as
  // they were stored.
  {
    TFormProfileSettings form;
    Open(form, pemEdit, "Docs");
    Type(&form, "Edit14", "new description");
    form.SaveClicked();
  }
  TMemIniFile after(ProfilesFile(), true);
  EXPECT_EQ(after.ReadString("Docs", "description", ""), "new description");
  EXPECT_EQ(after.ReadInteger("Docs", "forceprofileaftersecondswithoutdatachanges", 0), 3888000);
  EXPECT_EQ(after.ReadInteger("Docs", "profilepriority", 0), 3);
  EXPECT_TRUE(after.ReadBool("Docs", "shownotifications", false));
  EXPECT_EQ(after.ReadInteger("Docs", "interval", 0), 15);
}

// A folder pasted with a line break in it (the field shows the break as a
// blank) cannot be saved, as no line of the file could hold it: the user is
// told why, with the break marked where it lies, and the editor stays open
// to mend it; the file keeps the profile as it was until the mended folder
// is saved.
TEST_F(WizardTest, ALineBreakPastedIntoAFolderIsShownAndTheEditorStaysOpen) {
  LoadDocs();
  const QByteArray original = ReadFile(ProfilesFile());
  TFormProfileSettings form;
  Open(form, pemEdit, "Docs");
  Control<QLineEdit>(&form, "Edit1")->setText(Source + "new\nfolder/");
  QString told;
  TDialogueAnswerer answer;
  answer.Next([&told](TFormMessageDialogTemplate &Dialogue) { told = Dialogue.MessageText(); });
  form.SaveClicked();
  EXPECT_EQ(answer.Seen, 1);
  EXPECT_TRUE(told.startsWith(MessageDialogs()->LineBreakCannotBeSaved)) << told.toStdString();
  EXPECT_TRUE(told.contains(Source + QString::fromUtf8("new\u21B5folder/"))) << told.toStdString();
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(SaveEnabled(&form));
  EXPECT_EQ(ReadFile(ProfilesFile()), original);

  Control<QLineEdit>(&form, "Edit1")->setText(Source + "newfolder/");
  form.SaveClicked();
  EXPECT_EQ(answer.Seen, 1);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(TMemIniFile(ProfilesFile(), true).ReadString("Docs", "sourcedir", ""),
            Source + "newfolder/");
}

// A name a command line cannot carry is never saved: the note under the
// name says why and Save waits, in a new profile and in a rename, and the
// profile file stays as it was. A dash or a blank inside a name is a
// character like any other.
TEST_F(WizardTest, ANameACommandLineCannotCarryIsNotSaved) {
  LoadDocs();
  const QByteArray original = ReadFile(ProfilesFile());
  const QString dash(QChar(0x2014));
  const struct {
    QString Name;
    QString Why;
  } refused[] = {
      {"-x", "A profile name cannot begin with \"-\": a command line"},
      {dash + "x", "A profile name cannot begin with \"" + dash + "\""},
      {"A\tB", "A profile name cannot hold a tab"},
      {"Name ", "A profile name cannot begin or end with a blank"},
      {" Name", "A profile name cannot begin or end with a blank"},
      {"Name\t", "A profile name cannot hold a tab"},
  };
  for (const quint8 mode : {quint8(pemRename), quint8(pemNew)}) {
    for (const auto &c : refused) {
      SCOPED_TRACE(QStringLiteral("%1 %2").arg(mode).arg(c.Name).toStdString());
      TFormProfileSettings form;
      if (mode == pemRename) {
        Open(form, pemRename, "Docs");
      } else {
        Open(form, pemNew);
        Type(&form, "Edit1", Source);
        Type(&form, "Edit3", Destination);
      }
      Control<QListWidget>(&form, "ListBox1")->setCurrentRow(ProfileWizard::pgCompletion);
      auto *name = Control<QLineEdit>(&form, "Edit8");
      name->setText(c.Name);
      emit name->editingFinished();
      auto *note = Control<QLabel>(&form, "Label35");
      EXPECT_TRUE(note->isVisibleTo(&form));
      EXPECT_TRUE(note->text().startsWith("- " + c.Why)) << note->text().toStdString();
      EXPECT_FALSE(SaveEnabled(&form));
      form.SaveClicked();
      EXPECT_TRUE(form.isVisible());
      EXPECT_EQ(ProfileList().FindProfile(c.Name), nullptr);
      EXPECT_EQ(ProfileList().FindProfile(c.Name.trimmed()), nullptr);
    }
  }
  EXPECT_EQ(ReadFile(ProfilesFile()), original);
  ASSERT_NE(ProfileList().FindProfile("Docs"), nullptr);

  {
    TFormProfileSettings form;
    Open(form, pemRename, "Docs");
    // Typed keys are Latin-1 only: the dash is pasted.
    auto *name = Control<QLineEdit>(&form, "Edit8");
    name->setText("Back" + dash + "up - docs");
    emit name->editingFinished();
    EXPECT_FALSE(Control<QLabel>(&form, "Label35")->isVisibleTo(&form));
    EXPECT_TRUE(SaveEnabled(&form));
    form.SaveClicked();
  }
  ASSERT_NE(ProfileList().FindProfile("Back" + dash + "up - docs"), nullptr);
}

TEST_F(WizardTest, DuplicateRenameAndPresetSave) {
  LoadDocs();
  {
    TFormProfileSettings form;
    Open(form, pemDuplicate, "Docs");
    form.SaveClicked();
  }
  ASSERT_NE(ProfileList().FindProfile("Docs (copy 1)"), nullptr);
  EXPECT_NE(ProfileList().FindProfile("Docs (copy 1)")->GUID, kDocsGUID);
  {
    TFormProfileSettings form;
    Open(form, pemRename, "Docs");
    Type(&form, "Edit8", "Documents");
    form.SaveClicked();
  }
  EXPECT_EQ(ProfileList().FindProfile("Docs"), nullptr);
  ASSERT_NE(ProfileList().FindProfile("Documents"), nullptr);
  EXPECT_EQ(ProfileList().FindProfile("Documents")->GUID, kDocsGUID);
  {
    // Saved as a preset too.
    TFormProfileSettings form;
    Open(form, pemEdit, "Documents");
    Control<QRadioButton>(&form, "RadioButton6")->click();
    Type(&form, "Edit15", "From docs");
    form.SaveClicked();
  }
  EXPECT_NE(PresetList().FindProfile("From docs"), nullptr);
  {
    // Choosing a preset reloads the wizard from it; deleting it removes it.
    TFormProfileSettings form;
    Open(form, pemNew);
    auto *presets = Control<QComboBox>(&form, "ComboBox5");
    Control<QRadioButton>(&form, "RadioButton7")->click();
    const int index = presets->findText("Nightly");
    ASSERT_GE(index, 0);
    emit presets->activated(index);
    EXPECT_EQ(form.EditorMode, pemFromPreset);
    EXPECT_EQ(Text(&form, "Edit1"), "/preset/src/");
    auto *remove = Control<TKvHTMLLabel>(&form, "KvHTMLLabel3");
    EXPECT_TRUE(remove->isVisibleTo(&form));
    emit remove->Clicked();
    EXPECT_EQ(form.EditorMode, pemNew);
    EXPECT_TRUE(Text(&form, "Edit1").isEmpty());
    EXPECT_EQ(PresetList().FindProfile("Nightly"), nullptr);
    TMemIniFile presetFile(TProfileUtilsLoad::PresetsFilePath(), true);
    EXPECT_FALSE(presetFile.SectionExists("Nightly"));
    form.hide();
  }
}

TEST_F(WizardTest, CaptionTableInEveryLanguage) {
  LoadDocs();
  TFormProfileSettings form;
  const auto caption = [&form](const char *Name) {
    return ControlCaption(form.findChild<QObject *>(QLatin1String(Name))).toStdString();
  };
  TranslateForm(int(TLanguageList::EN), &form, false);
  TranslateForm(int(TLanguageList::EN), &form, false);
  EXPECT_EQ(caption("GroupBox4"), "Welcome");
  EXPECT_EQ(caption("Label10"), "Source directory");
  EXPECT_EQ(caption("Label12"), "Source directory");
  EXPECT_EQ(caption("GroupBox13"), "Source directory");
  EXPECT_EQ(caption("GroupBox14"), "Destination directory");
  EXPECT_EQ(caption("Label13"), "Destination directory");
  EXPECT_EQ(caption("CheckBox4"), "Start profile only when volume name is:");
  EXPECT_EQ(caption("RadioButton12"), caption("RadioButton10"));
  EXPECT_EQ(caption("Button9"), caption("Button8"));
  EXPECT_EQ(caption("Label17"), "Minutes:");
  EXPECT_EQ(caption("Label23"), "Days:");
  EXPECT_EQ(caption("Label43"), "Seconds:");
  EXPECT_EQ(caption("HelpOpenSetup"), "Help \"Welcome\"");
  EXPECT_EQ(caption("CheckBox8"), "Monday");
  EXPECT_EQ(caption("CheckBox14"), "Sunday");
  EXPECT_EQ(caption("StaticText4"),
            "Shadow copies do not work in mode \"Move\" and \"Synchronise\".");
  EXPECT_EQ(Control<QListWidget>(&form, "ListBox1")->count(), 10);
  EXPECT_EQ(Control<QListWidget>(&form, "ListBox1")->item(9)->text(), "Completion");
  EXPECT_EQ(Control<QComboBox>(&form, "ComboBox1")->count(), 6);
  EXPECT_EQ(Control<QComboBox>(&form, "ComboBox2")->count(), 8);
  EXPECT_EQ(Control<QComboBox>(&form, "ComboBox13")->count(), 3);
  EXPECT_EQ(Control<QComboBox>(&form, "ComboBox4")->count(), 8);
  EXPECT_EQ(Control<QComboBox>(&form, "ComboBox7")->count(), 2);
  // Eight help items, none for the destination and shadow-copy pages.
  EXPECT_EQ(Control<QMenu>(&form, "PopupMenu1")->actions().size(), 10);
  EXPECT_EQ(Control<QLineEdit>(&form, "Edit10")->placeholderText(), "e.g. Rizero USB");
  EXPECT_EQ(form.AdvancedForm()->windowTitle().toStdString(), caption("Button7"));

  TranslateForm(int(TLanguageList::FR), &form, false);
  EXPECT_EQ(caption("GroupBox1"), "Intervalle de traitement");
  EXPECT_EQ(caption("TabSheet4"), "Intervalle");
  EXPECT_EQ(caption("Label17"), "Minutes :");
  TranslateForm(int(TLanguageList::IT), &form, false);
  auto *wildcards = Control<TKvHTMLLabel>(&form, "KvHTMLLabel1");
  EXPECT_TRUE(wildcards->Caption().contains("Any single character"));
  TranslateForm(int(TLanguageList::RO), &form, false);
  EXPECT_EQ(caption("Label26"), "Salvare");
  TranslateForm(int(TLanguageList::DE), nullptr, false);
  EXPECT_EQ(
      caption("StaticText4"),
      "Schattenkopien funktionieren nicht in den Modi \"Verschieben\" und \"Synchronisieren\".");
  EXPECT_EQ(caption("Label18"), caption("Label16"));
  EXPECT_EQ(form.AdvancedForm()->windowTitle().toStdString(), caption("Button7"));
  TranslateForm(int(TLanguageList::EN), &form, false);
}

// Every sentence the wizard shows is translated: after a switch to German
// no label, button, box or note of its own still reads as in English (short
// words that both languages share, such as "Modus", may).
TEST_F(WizardTest, GermanWizardShowsNoEnglishSentence) {
  LoadDocs();
  TFormProfileSettings form;
  Open(form, pemEdit, "Docs");
  const auto captions = [&form] {
    QHash<QString, QString> texts;
    for (QWidget *w : form.findChildren<QWidget *>()) {
      if (w->window() != &form || w->objectName().isEmpty())
        continue;
      const auto *html = qobject_cast<TKvHTMLLabel *>(w);
      texts.insert(w->objectName(), html ? html->Caption() : ControlCaption(w));
    }
    return texts;
  };
  TranslateForm(int(TLanguageList::EN), &form, false);
  const QHash<QString, QString> english = captions();
  TranslateForm(int(TLanguageList::DE), &form, false);
  const QHash<QString, QString> german = captions();
  TranslateForm(int(TLanguageList::EN), &form, false);
  int sentences = 0;
  for (auto it = english.begin(); it != english.end(); ++it) {
    if (it.value().split(QLatin1Char(' '), Qt::SkipEmptyParts).size() < 4)
      continue;
    ++sentences;
    EXPECT_NE(german.value(it.key()), it.value()) << it.key().toStdString();
  }
  EXPECT_GT(sentences, 20);
  EXPECT_EQ(german.value("StaticText5"),
            "Die Kopie wird zurückgelesen und mit der Quelldatei verglichen.");
  form.hide();
}

// With the custom icon pack chosen, a picture file in the program folder's
// "custom-icons/profile-settings" replaces that page's picture in the page
// list (also for the disabled page's grey copy); pages without a file keep
// the built-in picture, and with any other pack the file does nothing.
TEST_F(WizardTest, CustomIconFilesReachThePageList) {
  LoadDocs();
  const QString folder = StartUpState().ProgramFolder + "custom-icons/profile-settings/";
  QDir().mkpath(folder);
  QImage red(32, 32, QImage::Format_ARGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(folder + "source.png", "PNG"));
  ASSERT_TRUE(red.save(folder + "select_data.png", "PNG"));
  const auto centre = [](QListWidget *List, int Row) {
    return List->item(Row)->icon().pixmap(32, 32).toImage().pixelColor(16, 16);
  };
  struct TCase {
    TImageListType Pack;
    bool Replaced;
  };
  QColor builtInGrey;
  for (const TCase c : {TCase{tiltColor, false}, TCase{tiltCustom, true}}) {
    ThemeOptions.FIconSet = c.Pack;
    SetIconPack(int(c.Pack));
    TFormProfileSettings form;
    Open(form, pemEdit, "Docs");
    auto *pages = Control<QListWidget>(&form, "ListBox1");
    SCOPED_TRACE(int(c.Pack));
    EXPECT_EQ(centre(pages, ProfileWizard::pgSource) == QColor(Qt::red), c.Replaced);
    EXPECT_NE(centre(pages, ProfileWizard::pgDestination), QColor(Qt::red));
    // Select data is disabled in the express setup: its grey copy follows.
    Control<QRadioButton>(&form, "RadioButton1")->click();
    const QColor grey = centre(pages, ProfileWizard::pgSelectData);
    if (!c.Replaced)
      builtInGrey = grey;
    else
      EXPECT_NE(grey, builtInGrey) << grey.name().toStdString();
    form.hide();
  }
  ThemeOptions.FIconSet = tiltNone;
  SetIconPack(int(tiltColor));
}

TEST_F(WizardTest, ProfileMadeFromFirstToLastStepRunsInTheBuiltProgram) {
  const QString source = Folder(QStringLiteral("data"));
  const QString destination = Dir.path() + QStringLiteral("/backup/");
  WriteFile(source + "letter.txt", "dear sir");
  WriteFile(source + "sub/notes.txt", "two lines\r\nhere");
  LoadProfiles(QString());

  TFormProfileSettings &form = ProfileSettingsForm();
  bool steps = false;
  WhileModal(&form, [&] {
    auto *forward = Control<QPushButton>(&form, "Button2");
    QTest::mouseClick(Control<QRadioButton>(&form, "RadioButton1"), Qt::LeftButton);
    QTest::mouseClick(forward, Qt::LeftButton);
    ASSERT_EQ(form.ActivePage(), ProfileWizard::pgSource);
    QTest::keyClicks(Control<QLineEdit>(&form, "Edit1"), source);
    QTest::mouseClick(forward, Qt::LeftButton);
    ASSERT_EQ(form.ActivePage(), ProfileWizard::pgDestination);
    QTest::keyClicks(Control<QLineEdit>(&form, "Edit3"), destination);
    QTest::mouseClick(forward, Qt::LeftButton);
    ASSERT_EQ(form.ActivePage(), ProfileWizard::pgInterval);
    QTest::mouseClick(forward, Qt::LeftButton);
    ASSERT_EQ(form.ActivePage(), ProfileWizard::pgMode);
    QTest::mouseClick(forward, Qt::LeftButton);
    ASSERT_EQ(form.ActivePage(), ProfileWizard::pgCompletion);
    QTest::keyClicks(Control<QLineEdit>(&form, "Edit8"), "Letters");
    auto *save = Control<QPushButton>(&form, "Button10");
    ASSERT_TRUE(save->isEnabled());
    QTest::mouseClick(save, Qt::LeftButton);
    steps = true;
  });
  profileNew();
  ASSERT_TRUE(steps);
  EXPECT_FALSE(form.isVisible());
  ASSERT_NE(ProfileList().FindProfile("Letters"), nullptr);
  TMemIniFile ini(ProfilesFile(), true);
  EXPECT_EQ(ini.ReadString("Letters", "sourcedir", ""), source);
  EXPECT_EQ(ini.ReadString("Letters", "destinationdir", ""), destination);

  const QString config = RunInBuiltProgram(QStringLiteral("Letters"));
  EXPECT_EQ(ReadFile(destination + "letter.txt"), "dear sir");
  EXPECT_EQ(ReadFile(destination + "sub/notes.txt"), "two lines\r\nhere");
  const QString log = QString::fromUtf8(ReadFile(config + "logs/system/system.log"));
  EXPECT_TRUE(log.contains("Profile run \"Letters\" finished")) << log.toStdString();
}

// A newcomer without a mouse: the wizard opens on the first page's first
// control, the page list passes Tab on like any list (its arrows still
// choose pages), Enter goes Forward from every page and, on the last page
// where there is no further page, saves.
TEST_F(WizardTest, AProfileMadeWithTheKeyboardAlone) {
  const QString source = Folder(QStringLiteral("data"));
  const QString destination = Dir.path() + QStringLiteral("/backup/");
  LoadProfiles(QString());

  TFormProfileSettings &form = ProfileSettingsForm();
  bool steps = false;
  WhileModal(&form, [&] {
    ASSERT_TRUE(testsupport::WaitForActive(form));
    const auto press = [](Qt::Key Key) { QTest::keyClick(QApplication::focusWidget(), Key); };
    const auto focused = [] {
      QWidget *focus = QApplication::focusWidget();
      return focus ? focus->objectName().toStdString() : std::string("nothing");
    };
    auto *list = Control<QListWidget>(&form, "ListBox1");
    ASSERT_EQ(focused(), "RadioButton1");
    press(Qt::Key_Backtab);
    ASSERT_EQ(focused(), "ListBox1");
    // The arrows choose pages, Tab leaves for the page.
    press(Qt::Key_Down);
    EXPECT_EQ(form.ActivePage(), ProfileWizard::pgSource);
    press(Qt::Key_Up);
    EXPECT_EQ(form.ActivePage(), ProfileWizard::pgWelcome);
    EXPECT_EQ(list->currentRow(), ProfileWizard::pgWelcome);
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), "RadioButton1");

    press(Qt::Key_Space);
    ASSERT_TRUE(Checked(&form, "RadioButton1"));
    EXPECT_TRUE(Control<QPushButton>(&form, "Button2")->isDefault());
    press(Qt::Key_Return);
    ASSERT_EQ(form.ActivePage(), ProfileWizard::pgSource);
    ASSERT_EQ(focused(), "Edit1");
    QTest::keyClicks(QApplication::focusWidget(), source);
    press(Qt::Key_Return);
    ASSERT_EQ(form.ActivePage(), ProfileWizard::pgDestination);
    ASSERT_EQ(focused(), "Edit3");
    QTest::keyClicks(QApplication::focusWidget(), destination);
    press(Qt::Key_Return);
    ASSERT_EQ(form.ActivePage(), ProfileWizard::pgInterval);
    ASSERT_EQ(focused(), "ComboBox1");
    press(Qt::Key_Return);
    ASSERT_EQ(form.ActivePage(), ProfileWizard::pgMode);
    ASSERT_EQ(focused(), "ComboBox2");
    press(Qt::Key_Return);
    ASSERT_EQ(form.ActivePage(), ProfileWizard::pgCompletion);
    ASSERT_EQ(focused(), "Edit8");
    // No further page: Save is the button Enter presses, and it shows so.
    auto *save = Control<QPushButton>(&form, "Button10");
    EXPECT_TRUE(save->isDefault());
    EXPECT_FALSE(Control<QPushButton>(&form, "Button2")->isDefault());
    QTest::keyClicks(QApplication::focusWidget(), "Letters");
    ASSERT_TRUE(save->isEnabled());
    press(Qt::Key_Return);
    steps = true;
  });
  profileNew();
  ASSERT_TRUE(steps);
  EXPECT_FALSE(form.isVisible());
  TMemIniFile ini(ProfilesFile(), true);
  EXPECT_EQ(ini.ReadString("Letters", "sourcedir", ""), source);
  EXPECT_EQ(ini.ReadString("Letters", "destinationdir", ""), destination);
}

// In the custom setup too, Enter goes Forward from each page's first
// control, page after page, and never opens another window on the way (the
// advanced settings' button lies on the page of the other options).
TEST_F(WizardTest, EnterGoesForwardFromEveryPageOfTheCustomSetup) {
  LoadProfiles(QString());
  TFormProfileSettings form;
  Open(form, pemNew);
  form.activateWindow();
  ASSERT_TRUE(testsupport::WaitForActive(form));
  Control<QRadioButton>(&form, "RadioButton2")->click();
  Control<QLineEdit>(&form, "Edit1")->setText(Folder(QStringLiteral("data")));
  Control<QLineEdit>(&form, "Edit3")->setText(Dir.path() + QStringLiteral("/backup/"));
  // A window Enter opens is written down and closed at once.
  QStringList opened;
  const auto closeOpened = [&form, &opened] {
    QTimer::singleShot(0, &form, [&form, &opened] {
      if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != &form) {
        opened << modal->objectName();
        modal->close();
      }
    });
  };
  const int pages[] = {
      ProfileWizard::pgSource,       ProfileWizard::pgDestination,  ProfileWizard::pgSelectData,
      ProfileWizard::pgComparison,   ProfileWizard::pgInterval,     ProfileWizard::pgMode,
      ProfileWizard::pgOtherOptions, ProfileWizard::pgShadowCopies, ProfileWizard::pgCompletion};
  // Each page change moves the focus once, to the new page's field: a
  // screen reader that hears every focus change would otherwise read out
  // Help, the field and the page list in turn.
  QStringList focusSteps;
  const QMetaObject::Connection watch =
      QObject::connect(qApp, &QApplication::focusChanged, [&focusSteps](QWidget *, QWidget *Now) {
        if (Now)
          focusSteps << Now->objectName();
      });
  for (const int page : pages) {
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    const std::string from = focus->objectName().toStdString();
    closeOpened();
    focusSteps.clear();
    QTest::keyClick(focus, Qt::Key_Return);
    EXPECT_EQ(form.ActivePage(), page) << "Enter on " << from;
    if (form.ActivePage() != page)
      break;
    QWidget *now = QApplication::focusWidget();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(focusSteps.join(", ").toStdString(),
              now == focus ? std::string() : now->objectName().toStdString())
        << "page " << page;
  }
  QObject::disconnect(watch);
  QCoreApplication::processEvents();
  EXPECT_TRUE(opened.isEmpty()) << opened.join(", ").toStdString();
  form.hide();
}

// On the page list Enter goes Forward and Escape closes the wizard, as
// anywhere else in it; its own other ways of moving (Home, End) would skip
// the rule of the allowed pages and do nothing.
TEST_F(WizardTest, ThePageListLeavesEnterAndEscapeToTheWindow) {
  TFormProfileSettings form;
  auto *list = Control<QListWidget>(&form, "ListBox1");
  const auto openOnList = [&] {
    Open(form, pemNew);
    form.activateWindow();
    ASSERT_TRUE(testsupport::WaitForActive(form));
    list->setFocus();
  };
  ASSERT_NO_FATAL_FAILURE(openOnList());
  QTest::keyClick(list, Qt::Key_End);
  EXPECT_EQ(form.ActivePage(), ProfileWizard::pgWelcome);
  EXPECT_EQ(list->currentRow(), ProfileWizard::pgWelcome);
  // Nothing changed yet: Escape closes without asking.
  QTest::keyClick(list, Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());

  ASSERT_NO_FATAL_FAILURE(openOnList());
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(form.ActivePage(), ProfileWizard::pgSource);
  EXPECT_EQ(QApplication::focusWidget(), Control<QLineEdit>(&form, "Edit1"));
  form.hide();
}

// A "..." chooser opened with Space gives the focus back to its button when
// the browser closes, with a folder chosen or cancelled: the button is
// disabled while the browser is open, and the focus must not stay on the
// control that took it meanwhile.
TEST_F(WizardTest, TheFocusComesBackToTheChooserAfterTheBrowser) {
  LoadDocs();
  struct TAnsweringBrowser : TFolderBrowserWindow {
    QString Answer;
    int Opened = 0;
    QString ChooseFolder(const QString &, const QString &, QObject *, bool) override {
      ++Opened;
      return Answer;
    }
  } browser;
  const TSlotScope<FolderBrowserWindow, SetFolderBrowserWindow> installed(&browser);
  const QString chosen = Folder(QStringLiteral("chosen"));
  TFormProfileSettings form;
  ASSERT_TRUE(Open(form, pemEdit, "Docs"));
  form.activateWindow();
  ASSERT_TRUE(testsupport::WaitForActive(form));
  const struct {
    int Page;
    const char *Button;
    const char *Edit;
    QString Answer;
  } cases[] = {{ProfileWizard::pgSource, "Button4", "Edit1", chosen},
               {ProfileWizard::pgSource, "Button4", "Edit1", QString()},
               {ProfileWizard::pgDestination, "Button5", "Edit3", QString()},
               {ProfileWizard::pgDestination, "Button5", "Edit3", chosen}};
  int opened = 0;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Button + std::string(c.Answer.isEmpty() ? " cancelled" : " chosen"));
    Control<QListWidget>(&form, "ListBox1")->setCurrentRow(c.Page);
    ASSERT_EQ(form.ActivePage(), c.Page);
    auto *button = Control<QAbstractButton>(&form, c.Button);
    button->setFocus(Qt::TabFocusReason);
    const QString before = Text(&form, c.Edit);
    browser.Answer = c.Answer;
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(browser.Opened, ++opened);
    EXPECT_EQ(Text(&form, c.Edit), c.Answer.isEmpty() ? before : c.Answer);
    EXPECT_TRUE(button->isEnabled());
    QWidget *focus = QApplication::focusWidget();
    EXPECT_EQ(focus ? focus->objectName() : QString(), c.Button);
  }
  form.hide();
}

// Runs Act once Dialogue is on screen (looking again at each round of
// events until it is), from inside the modal loop the wizard's button starts.
static void WhenShown(QDialog *Dialogue, std::function<void()> Act) {
  QTimer::singleShot(0, Dialogue, [Dialogue, Act] {
    if (Dialogue->isVisible())
      Act();
    else
      WhenShown(Dialogue, Act);
  });
}

TEST_F(WizardTest, SelectFilesPutsTheEditorsChoiceIntoTheSourceList) {
  LoadDocs();
  WriteFile(Source + QStringLiteral("/keep.txt"), "k");
  WriteFile(Source + QStringLiteral("/skip.txt"), "s");
  TFormProfileSettings form;
  Open(form, pemEdit, "Docs");
  auto *select = Control<QPushButton>(&form, "Button8");
  EXPECT_FALSE(select->isEnabled());
  Control<QRadioButton>(&form, "RadioButton4")->click();
  Control<QRadioButton>(&form, "RadioButton10")->click();
  ASSERT_TRUE(select->isEnabled());

  TFormProfileSettingsIncludeExclude *editor = form.IncludeExcludeForm();
  bool answered = false;
  QObject context;
  QObject::connect(editor, &TFormProfileSettingsIncludeExclude::RootLoaded, &context, [&] {
    answered = true;
    const QString root = editor->RootFolder();
    EXPECT_TRUE(editor->ListProxy()->setData(
        editor->ListProxy()->IndexOfPath(root + QStringLiteral("/keep.txt")), Qt::Checked,
        Qt::CheckStateRole));
    editor->findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    if (editor->isVisible())
      editor->reject();
  });
  select->click();
  ASSERT_TRUE(answered);
  EXPECT_EQ(form.Fields().value("sIncludeListSource").toStringList(),
            QStringList{QStringLiteral("keep.txt")});
  EXPECT_TRUE(form.SettingsChanged());
  form.SaveClicked();
  EXPECT_FALSE(form.isVisible());
  const TProfileData *saved = ProfileList().FindProfile(QStringLiteral("Docs"));
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->IncludeListSource, QStringList{QStringLiteral("keep.txt")});
}

TEST_F(WizardTest, ArchiveOptionsLevelIsSavedWithTheProfile) {
  LoadDocs(QStringLiteral("copymode=_Compress\r\n"));
  TFormProfileSettings form;
  Open(form, pemEdit, "Docs");
  auto *archive = Control<QPushButton>(&form, "Button12");
  ASSERT_TRUE(archive->isEnabled());
  TFormProfileSettingsArchiveOptions *dialogue = form.ArchiveForm();
  bool answered = false;
  WhenShown(dialogue, [&] {
    answered = true;
    auto *level = dialogue->findChild<QComboBox *>(QStringLiteral("ComboBox6"));
    EXPECT_EQ(level->currentIndex(), 5);
    level->setCurrentIndex(1);
    dialogue->findChild<QPushButton *>(QStringLiteral("Button2"))->click();
    if (dialogue->isVisible())
      dialogue->reject();
  });
  archive->click();
  ASSERT_TRUE(answered);
  EXPECT_TRUE(dialogue->Opened());
  EXPECT_TRUE(form.SettingsChanged());
  form.SaveClicked();
  EXPECT_FALSE(dialogue->Opened());
  TMemIniFile after(ProfilesFile(), true);
  EXPECT_EQ(after.ReadInteger("Docs", "archivecompresslevel", 9), 1);
}

// 7-Zip's command line (p7zip-full, over the same 7z.so the program loads):
// its exit code, -1 when it did not end.
static int SevenZip(const QStringList &Arguments) {
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.start(QStringLiteral("7z"), Arguments);
  process.closeWriteChannel();
  if (!process.waitForFinished(120000))
    return -1;
  process.readAll();
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

TEST_F(WizardTest, ArchivePasswordTypedInTheArchiveOptionsOpensTheArchiveTheBuiltProgramWrites) {
  // Letters, a blank inside and blanks at both ends: none of the wizard's
  // own rules (its trimming of paths, its number fix-ups) may reach it.
  const QString password = QStringLiteral("  Open Sesame 7  ");
  LoadDocs(QStringLiteral("copymode=_Compress\r\n"));
  WriteFile(Source + QStringLiteral("letter.txt"), "dear sir");
  TFormProfileSettings form;
  Open(form, pemEdit, "Docs");
  TFormProfileSettingsArchiveOptions *dialogue = form.ArchiveForm();
  bool answered = false;
  WhenShown(dialogue, [&] {
    answered = true;
    dialogue->findChild<QRadioButton *>(QStringLiteral("RadioButton2"))->click();
    for (const char *name : {"Edit5", "Edit6"}) {
      auto *edit = dialogue->findChild<QLineEdit *>(QLatin1String(name));
      edit->setFocus();
      QTest::keyClicks(edit, password);
      // Leaving the field.
      emit edit->editingFinished();
      EXPECT_EQ(edit->text(), password) << name;
    }
    auto *ok = dialogue->findChild<QPushButton *>(QStringLiteral("Button2"));
    EXPECT_TRUE(ok->isEnabled());
    ok->click();
    if (dialogue->isVisible())
      dialogue->reject();
  });
  Control<QPushButton>(&form, "Button12")->click();
  ASSERT_TRUE(answered);
  form.SaveClicked();
  ASSERT_FALSE(form.isVisible());
  TMemIniFile ini(ProfilesFile(), true);
  EXPECT_EQ(ini.ReadString("Docs", "archivetype", ""), "7z");
  const auto stored = UnscramblePassword(
      TScrambledPassword::FromStored(ini.ReadString("Docs", "archivepassword", "")));
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(*stored, password);

  RunInBuiltProgram(QStringLiteral("Docs"));
  const QStringList archives = QDir(Destination).entryList({"*.7z"}, QDir::Files);
  ASSERT_EQ(archives.size(), 1) << archives.join(", ").toStdString();
  const QString archive = Destination + archives.first();

  // The exact password opens it, and the content is the source's.
  const QString out = Dir.path() + QStringLiteral("/opened");
  ASSERT_EQ(SevenZip({"x", "-y", "-p" + password, "-o" + out, archive}), 0);
  QStringList found;
  QDirIterator it(out, {"letter.txt"}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext())
    found << it.next();
  ASSERT_EQ(found.size(), 1);
  EXPECT_EQ(ReadFile(found.first()), "dear sir");
  // Neither the trimmed password nor the "1" the fault made of it does.
  EXPECT_NE(SevenZip({"t", "-p" + password.trimmed(), archive}), 0);
  EXPECT_NE(SevenZip({"t", "-p1", archive}), 0);
}
