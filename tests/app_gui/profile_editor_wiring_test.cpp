// The profile editor inside the main program's composition: the main
// window's commands open the wizard in their modes, a profile the wizard
// saves gets its watch from the main window's watch list, and the new-drive
// window's "yes" opens the wizard for the drive.
#include "app/device_change_notifier.h"
#include "app/gui/group_add_edit.h"
#include "app/gui/main_window.h"
#include "app/gui/main_window_dialogues.h"
#include "app/gui/main_window_profiles.h"
#include "app/gui/new_drive_window.h"
#include "app/gui/profile_editor_wiring.h"
#include "app/gui/profile_list_view.h"
#include "app/gui/shell_windows.h"
#include "app/main_form_actions.h"
#include "editor/profile_editor.h"
#include "editor/profile_editor_hooks.h"
#include "editor/profile_settings_wizard.h"
#include "language/text_records.h"
#include "main_window_names.h"
#include "platform/test_seams.h"
#include "platform/volumes.h"
#include "shared/hook_record.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "store/profile_file.h"
#include "store/profile_list.h"
#include "store/profile_save_settings.h"
#include "support/program_state.h"
#include "support/test_scopes.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>
#include <optional>

namespace {

class EditorWiringTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // English names ("copy") whatever language an earlier test left.
    state_.emplace(dir_.path() + "/", dir_.path() + "/");
    FileProcessingOptions.FShowBalloonHints = true;
    QFile profiles(dir_.path() + "/profiles.dat");
    ASSERT_TRUE(profiles.open(QIODevice::WriteOnly));
    profiles.write(QStringLiteral("[Docs]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F4}\r\n"
                                  "sourcedir=%1/src/\r\ndestinationdir=%1/dst/\r\n")
                       .arg(dir_.path())
                       .toUtf8());
    profiles.close();
    DestroyProfileLists();
    TProfileUtilsLoad::LoadAllProfiles();
  }
  void TearDown() override {
    DestroyProfileLists();
    state_.reset();
  }

  // Triggers Action and reports the wizard's mode and shown name while it
  // is up; closes it unsaved.
  std::pair<int, QString> Open(TKovraMainForm &Window, const char *Action) {
    std::pair<int, QString> seen{-1, QString()};
    QTimer::singleShot(0, &Window, [&seen] {
      TFormProfileSettings *form = ExistingProfileSettingsForm();
      if (!form || !form->isVisible())
        return;
      seen = {form->EditorMode, form->findChild<QLineEdit *>("Edit8")->text()};
      GUIOptions.MessageDialogVisibilityStates.ProfileSettingsDlg = false;
      form->close();
    });
    MainWindowNamed<QAction>(Window, Action)->trigger();
    return seen;
  }

  // The main window watches the mount table; a fixture table keeps the
  // mounts that other tests make meanwhile away from its new-drive window.
  static platform::VolumeSources FixtureVolumes() {
    const QString root = QStringLiteral(KOVRA_FIXTURES_DIR "/volumes");
    platform::VolumeSources sources;
    sources.MountInfoPath = root + QStringLiteral("/mountinfo");
    sources.SysRoot = root + QStringLiteral("/sys");
    sources.DevRoot = root + QStringLiteral("/dev");
    return sources;
  }

  platform::ScopedVolumeSources volumes_{FixtureVolumes()};
  QTemporaryDir dir_;
  std::optional<testsupport::TProgramStateScope> state_;
  // The main window and the editor install these.
  const testsupport::TSwitchScope<SetProfileSaveHost> saveHost_;
  const TSlotScope<InstalledProfileEditorHost, SetProfileEditorHost> editorHost_;
};

} // namespace

TEST_F(EditorWiringTest, ProfileCommandsOpenTheWizardInTheirModes) {
  TKovraMainForm window;
  THookScopes editor = InstallProfileEditor(window);
  TProfileListView &view = *window.Profiles().View();
  view.SelectProfiles({ProfileList().FindProfile(QStringLiteral("Docs"))});
  // Every copy of a command, the tool bar's among them, reaches the wizard.
  for (const char *action : {"NewProfile1", "NewProfile2", "NewProfile3"})
    EXPECT_EQ(Open(window, action), std::make_pair(0, QString())) << action;
  for (const char *action : {"Properties1", "Properties2", "Properties3"})
    EXPECT_EQ(Open(window, action), std::make_pair(1, QStringLiteral("Docs"))) << action;
  EXPECT_EQ(Open(window, "DuplicateProfile2"), std::make_pair(2, QStringLiteral("Docs (copy 1)")));
  EXPECT_EQ(Open(window, "RenameProfile1"), std::make_pair(3, QStringLiteral("Docs")));
  // Last, as nothing opens (the checks queued by Open stay with the
  // window): without a selection, or without the editor, nothing opens.
  view.SelectProfiles({});
  EXPECT_EQ(Open(window, "Properties2").first, -1);
  view.SelectProfiles({ProfileList().FindProfile(QStringLiteral("Docs"))});
  editor.End();
  EXPECT_EQ(Open(window, "Properties1").first, -1) << "the window outlives the editor";
}

TEST_F(EditorWiringTest, TheWizardsNewGroupEntryMakesAGroupThroughTheGroupDialogue) {
  const TRestoreScope savedGroups(GUIOptions.FProfileGroups);
  const TRestoreScope savedGroupData(GUIOptions.FProfileGroupData);
  TKovraMainForm window;
  THookScopes editor = InstallProfileEditor(window);
  window.Profiles().EditGroup = [](QString &Name, QString &SubTitle) {
    Name = QStringLiteral("Holidays");
    SubTitle = QStringLiteral("photos");
    return true;
  };
  TFormProfileSettings &form = ProfileSettingsForm();
  form.GroupsLoad(QString());
  auto *groups = form.findChild<QComboBox *>(QStringLiteral("ComboBox3"));
  ASSERT_NE(groups, nullptr);
  // The last entry is "(New profile group)": choosing it asks, and the
  // new group is chosen and has its tab in the main window.
  const auto choose = [groups](int Index) {
    groups->setCurrentIndex(Index);
    emit groups->activated(Index);
  };
  choose(groups->count() - 1);
  EXPECT_EQ(groups->currentText(), QStringLiteral("Holidays"));
  EXPECT_TRUE(GUIOptions.FProfileGroups.contains(QStringLiteral("Holidays")));
  // A dialogue that is cancelled makes nothing and chooses no group.
  window.Profiles().EditGroup = [](QString &, QString &) { return false; };
  choose(groups->count() - 1);
  EXPECT_EQ(groups->currentIndex(), 0);
  editor.End();
}

// The group dialogue that the wizard's "(New profile group)" opens stands
// over the wizard while it asks, so the main window is not lifted above the
// wizard; afterwards it belongs to the main window again.
TEST_F(EditorWiringTest, TheWizardsGroupDialogueStandsOverTheWizard) {
  const TRestoreScope savedGroups(GUIOptions.FProfileGroups);
  const TRestoreScope savedGroupData(GUIOptions.FProfileGroupData);
  TKovraMainForm window;
  InstallMainWindowDialogues(window);
  THookScopes editor = InstallProfileEditor(window);
  TFormProfileSettings &form = ProfileSettingsForm();
  form.show();
  form.GroupsLoad(QString());
  auto *groups = form.findChild<QComboBox *>(QStringLiteral("ComboBox3"));
  ASSERT_NE(groups, nullptr);
  QWidget *owner = nullptr;
  QWindow *transientParent = nullptr;
  QTimer::singleShot(0, &window, [&] {
    auto *dialogue = qobject_cast<TFormGroupAddEdit *>(QApplication::activeModalWidget());
    if (!dialogue)
      return;
    owner = dialogue->parentWidget();
    transientParent =
        dialogue->windowHandle() ? dialogue->windowHandle()->transientParent() : nullptr;
    QTest::keyClicks(dialogue->Edit1, QStringLiteral("Holidays"));
    dialogue->Button1->click();
    if (dialogue->isVisible())
      dialogue->reject();
  });
  groups->setCurrentIndex(groups->count() - 1);
  emit groups->activated(groups->count() - 1);
  EXPECT_EQ(owner, &form);
  EXPECT_EQ(transientParent, form.windowHandle());
  EXPECT_EQ(groups->currentText(), QStringLiteral("Holidays"));
  EXPECT_EQ(TFormGroupAddEdit::Instance(&window).parentWidget(), &window);
  form.hide();
  editor.End();
}

// The wizard is one window opened again and again: each opening finds it
// where the last one left it, moved by the user or not.
TEST_F(EditorWiringTest, TheWizardOpensWhereItWasLastTime) {
  TKovraMainForm window;
  window.setGeometry(60, 40, 1000, 700);
  window.show();
  THookScopes editor = InstallProfileEditor(window);
  QList<QPoint> seen;
  const auto open = [&](std::function<void(TFormProfileSettings &)> WhileOpen) {
    QTimer::singleShot(0, &window, [&seen, WhileOpen] {
      TFormProfileSettings *form = ExistingProfileSettingsForm();
      if (!form || !form->isVisible())
        return;
      seen << form->frameGeometry().topLeft();
      WhileOpen(*form);
      GUIOptions.MessageDialogVisibilityStates.ProfileSettingsDlg = false;
      form->close();
    });
    window.findChild<QAction *>(QStringLiteral("NewProfile1"))->trigger();
  };
  open([](TFormProfileSettings &) {});
  open([](TFormProfileSettings &Form) {
    // A drag by the user, which leaves no mark that Qt would keep.
    Form.move(Form.frameGeometry().topLeft() + QPoint(90, 30));
    Form.setAttribute(Qt::WA_Moved, false);
  });
  open([](TFormProfileSettings &) {});
  ASSERT_EQ(seen.size(), 3);
  EXPECT_EQ(seen[1], seen[0]);
  EXPECT_EQ(seen[2], seen[0] + QPoint(90, 30));
}

// A profile saved in the wizard, new or duplicated, is in the list at once:
// a row in its tab, counted in the status bar, selected and shown by the
// details, offered in the tray's profile menus.
TEST_F(EditorWiringTest, AProfileSavedInTheWizardIsInTheListAtOnce) {
  const QString source = dir_.path() + "/letters/";
  QDir().mkpath(source);
  TKovraMainForm window;
  THookScopes editor = InstallProfileEditor(window);
  window.Profiles().ProfileListChanged();
  window.show();
  TProfileListView &view = *window.Profiles().View();
  QSignalSpy changed(&window.Profiles(), &TMainWindowProfiles::ProfilesChanged);
  const auto shown = [&view] {
    QStringList names;
    for (int row = 0; row < view.model()->rowCount(); ++row)
      names << view.ProfileAt(view.model()->index(row, 0))->ProfileName();
    names.sort();
    return names;
  };
  const auto status = [&window] {
    return window.findChild<QLabel *>(QStringLiteral("StatusPanel0"))->text();
  };
  EXPECT_EQ(status(), " 1/1 profile");

  bool saved = false;
  QTimer::singleShot(0, &window, [&] {
    TFormProfileSettings *form = ExistingProfileSettingsForm();
    ASSERT_TRUE(form && form->isVisible());
    auto *forward = form->findChild<QPushButton *>(QStringLiteral("Button2"));
    QTest::mouseClick(form->findChild<QRadioButton *>(QStringLiteral("RadioButton1")),
                      Qt::LeftButton);
    QTest::mouseClick(forward, Qt::LeftButton);
    QTest::keyClicks(form->findChild<QLineEdit *>(QStringLiteral("Edit1")), source);
    QTest::mouseClick(forward, Qt::LeftButton);
    QTest::keyClicks(form->findChild<QLineEdit *>(QStringLiteral("Edit3")),
                     dir_.path() + "/backup/");
    for (int page = 0; page < 3; ++page)
      QTest::mouseClick(forward, Qt::LeftButton);
    QTest::keyClicks(form->findChild<QLineEdit *>(QStringLiteral("Edit8")), "Letters");
    auto *save = form->findChild<QPushButton *>(QStringLiteral("Button10"));
    ASSERT_TRUE(save->isEnabled());
    QTest::mouseClick(save, Qt::LeftButton);
    saved = true;
  });
  window.findChild<QAction *>(QStringLiteral("NewProfile1"))->trigger();
  ASSERT_TRUE(saved);
  EXPECT_EQ(shown(), QStringList({"Docs", "Letters"}));
  EXPECT_EQ(status(), " 2/2 profiles");
  EXPECT_EQ(changed.count(), 1);

  view.SelectProfiles({ProfileList().FindProfile(QStringLiteral("Docs"))});
  QTimer::singleShot(0, &window, [] {
    TFormProfileSettings *form = ExistingProfileSettingsForm();
    ASSERT_TRUE(form && form->isVisible());
    form->Forward();
    form->SaveClicked();
  });
  MainWindowNamed<QAction>(window, "DuplicateProfile2")->trigger();
  EXPECT_EQ(shown(), QStringList({"Docs", "Docs (copy 1)", "Letters"}));
  EXPECT_EQ(status(), " 3/3 profiles");
  EXPECT_EQ(changed.count(), 2);
}

TEST_F(EditorWiringTest, ASavedProfileGetsItsWatch) {
  TKovraMainForm window;
  THookScopes editor = InstallProfileEditor(window);
  const int before = window.Watches().Count();
  QTimer::singleShot(0, &window, [] {
    TFormProfileSettings *form = ExistingProfileSettingsForm();
    ASSERT_NE(form, nullptr);
    form->Forward();
    form->SaveClicked();
  });
  OpenProfileEditor(QStringLiteral("Docs"), EditorModeDuplicate, QString());
  ASSERT_NE(ProfileList().FindProfile(QStringLiteral("Docs (copy 1)")), nullptr);
  EXPECT_EQ(window.Watches().Count(), before + 1);
  EXPECT_GE(window.Watches().GetProfileWatchID(QStringLiteral("Docs (copy 1)")), 0);
}

TEST_F(EditorWiringTest, YesInTheNewDriveWindowOpensTheWizardForTheDrive) {
  const TRestoreScope savedOptions(GeneralOptions);
  GeneralOptions.FIgnoreNewDrives = true;
  GeneralOptions.FDrivesToIgnore.clear();
  StartUpState().Silent = false;
  TKovraMainForm window;
  THookScopes editor = InstallProfileEditor(window);
  TShellWindows shell(window);
  const QString drive = dir_.path() + "/stick";
  emit window.DriveNotifier().OnDeviceMounted(drive, QStringLiteral("STICK"));
  TFormNewDriveInfo &offer = shell.NewDriveWindow();
  ASSERT_TRUE(offer.isVisible());
  offer.findChild<QRadioButton *>("RadioButton1")->setChecked(true);
  QString source;
  int mode = -1;
  bool requested = false;
  TRemovableMediaAutoRunTypes autoRun = arDisabled;
  QTimer::singleShot(0, &window, [&] {
    TFormProfileSettings *form = ExistingProfileSettingsForm();
    if (!form || !form->isVisible())
      return;
    source = form->findChild<QLineEdit *>("Edit1")->text();
    mode = form->EditorMode;
    requested = form->NewDriveProfileRequested;
    autoRun = form->aRemovableMediaAutoRunType;
    GUIOptions.MessageDialogVisibilityStates.ProfileSettingsDlg = false;
    form->close();
  });
  offer.findChild<QPushButton *>("Button1")->click();
  EXPECT_FALSE(offer.isVisible());
  EXPECT_EQ(mode, 0);
  EXPECT_TRUE(requested);
  EXPECT_EQ(source, drive);
  EXPECT_EQ(autoRun, arWhenSourceConnected);
}
