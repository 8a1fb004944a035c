// A settings folder of its own for the profile editor's window tests: fresh
// profile and preset lists, English texts, tray messages on, one profile
// group, no hosts installed; helpers to write and load "profiles.dat", to
// reach the wizard's controls by name and to run a step while a modal window
// is up.
#pragma once

#include "editor/profile_editor_hooks.h"
#include "language/text_records.h"
#include "shared/hook_record.h"
#include "shared/startup_scope.h"
#include "store/option_records.h"
#include "store/profile_data.h"
#include "store/profile_file.h"
#include "store/profile_list.h"
#include "store/profile_save_settings.h"
#include "support/machine_info_fake.h"
#include "support/test_scopes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

class EditorTestBase : public ::testing::Test {
protected:
  EditorTestBase()
      : Scope(Dir.path() + QStringLiteral("/settings"), Dir.path() + QStringLiteral("/program")) {
    QDir().mkpath(Settings());
    QDir().mkpath(Dir.path() + QStringLiteral("/program"));
    StartUpState().Elevated = true;
    DestroyProfileLists();
    CreateProfileLists();
    ResetProfileSettingsStaging(false);
    SwitchTextLanguage(int(TLanguageList::EN));
    GeneralOptions.FLanguage = TLanguageList::EN;
    FileProcessingOptions.FShowBalloonHints = true;
    GUIOptions.FProfileGroups = {QStringLiteral("Work"), QStringLiteral("Home")};
    GUIOptions.MessageDialogVisibilityStates.ProfileSettingsDlg = true;
  }
  ~EditorTestBase() override {
    ResetProfileSettingsStaging(false);
    DestroyProfileLists();
  }

  QString Settings() const { return Dir.path() + QStringLiteral("/settings/"); }
  QString ProfilesFile() const { return Settings() + QStringLiteral("profiles.dat"); }
  QString Folder(const QString &Name) const {
    const QString path = Dir.path() + QLatin1Char('/') + Name;
    QDir().mkpath(path);
    return path + QLatin1Char('/');
  }

  static void WriteFile(const QString &Path, const QByteArray &Bytes) {
    QDir().mkpath(QFileInfo(Path).absolutePath());
    QFile f(Path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(Bytes);
  }
  static QByteArray ReadFile(const QString &Path) {
    QFile f(Path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Writes "profiles.dat" (and the preset file when given) and loads both.
  void LoadProfiles(const QString &Profiles, const QString &Presets = QString()) {
    WriteFile(ProfilesFile(), Profiles.toUtf8());
    if (!Presets.isEmpty())
      WriteFile(TProfileUtilsLoad::PresetsFilePath(), Presets.toUtf8());
    DestroyProfileLists();
    TProfileUtilsLoad::LoadAllProfiles();
  }
  void Reload() {
    DestroyProfileLists();
    TProfileUtilsLoad::LoadAllProfiles();
  }

  template <typename T> static T *Control(QWidget *Window, const char *Name) {
    T *control = Window->findChild<T *>(QLatin1String(Name));
    EXPECT_NE(control, nullptr) << Name;
    return control;
  }

  QTemporaryDir Dir;
  StartUpScope Scope;
  testsupport::TFakeMachineScope Machine{2};
  const TRestoreScope<TOptionRecords> Options{OptionRecords};
  const TRestoreScope<TProfileEnvironment> Environment{ProfileEnvironment(), TProfileEnvironment()};
  // The hosts and forms the windows under test install go with the test.
  const testsupport::TSwitchScope<SetProfileSaveHost> SaveHost;
  const TSlotScope<ProfileEditorForms, SetProfileEditorForms> EditorForms;
  const TSlotScope<InstalledProfileEditorHost, SetProfileEditorHost> EditorHost;
};

// Runs Step once a modal loop runs; the window is closed afterwards on
// every path, so a failing check never leaves the loop waiting.
inline void WhileModal(QWidget *Window, std::function<void()> Step) {
  QTimer::singleShot(0, Window, [Window, Step] {
    Step();
    if (Window->isVisible())
      Window->hide();
  });
}
