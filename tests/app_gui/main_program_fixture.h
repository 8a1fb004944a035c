// The main program's composition in process, over a clock the test moves: a
// settings folder and a trash of the test's own, the main window with the
// services the program installs, and the profiles as the program loads them.
#pragma once

#include "app/gui/main_services.h"
#include "app/gui/main_window.h"
#include "app/gui/main_window_profiles.h"
#include "shared/clock.h"
#include "shared/startup_state.h"
#include "shared/test_seams.h"
#include "store/option_records.h"
#include "store/profile_file.h"
#include "store/profile_list.h"
#include "support/program_state.h"
#include "support/test_scopes.h"
#include "support/trash_home.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <optional>

class TMainProgramFixture : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    testsupport::IsolatedTrashHome();
    state_.emplace(Path("settings/"), dir_.path() + "/");
    ProgramOptions.FMsgBoxShowCountdown = false;
    ASSERT_TRUE(QDir().mkpath(StartUpState().SettingsFolder));
  }
  void TearDown() override {
    services_.reset();
    window_.reset();
    DestroyProfileLists();
    state_.reset();
  }

  QString Path(const QString &Sub) const { return dir_.path() + QLatin1Char('/') + Sub; }
  // A file of a few bytes in the test's Folder.
  void WriteSource(const QString &Name, const QString &Folder = "src") {
    ASSERT_TRUE(QDir().mkpath(Path(Folder)));
    QFile file(Path(Folder + "/" + Name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("data");
  }
  // A section at the end of the profile file.
  static void AddProfile(const QString &Section) {
    QFile profiles(StartUpState().SettingsFolder + "profiles.dat");
    ASSERT_TRUE(profiles.open(QIODevice::Append));
    profiles.write(Section.toUtf8());
  }
  // The window, its services and the profiles as the program starts them.
  void StartProgram() {
    window_.emplace();
    services_.emplace(*window_);
    TProfileUtilsLoad::LoadAllProfiles();
    window_->Profiles().ProfileListChanged();
  }
  static QString SystemLog() {
    QFile file(StartUpState().SettingsFolder + "logs/system/system.log");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

  QTemporaryDir dir_;
  QDateTime now_{QDate(2024, 3, 5), QTime(23, 30)};
  const testsupport::TSwitchScope<Clock::SetNowSource> clock_{[this] { return now_; }};
  std::optional<testsupport::TProgramStateScope> state_;
  std::optional<TKovraMainForm> window_;
  std::optional<TMainProgramServices> services_;
};
