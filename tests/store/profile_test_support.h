// A settings folder of its own, a fixed clock and a known environment for
// every profile test: two processors, the snapshot answer unset, no observer,
// fresh profile and preset lists.
#pragma once

#include "shared/clock.h"
#include "shared/startup_scope.h"
#include "store/profile_data.h"
#include "store/profile_list.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// Records what the model shows in the main window.
class TRecordingObserver : public IProfileWindowObserver {
public:
  bool Created = true;
  QStringList Groups;
  QStringList Calls;
  bool MainFormCreated() const override { return Created; }
  QStringList ProfileGroupNames() const override { return Groups; }
  void SetTabImageIndex(int TabIndex, int ImageIndex) override {
    Calls << QStringLiteral("tab %1=%2").arg(TabIndex).arg(ImageIndex);
  }
  void RepaintTabs() override { Calls << QStringLiteral("repaint tabs"); }
  void ShowTrayOverlay(TProfileNodeState State) override {
    Calls << QStringLiteral("tray ") + EnumToName(State);
  }
  void ShowTaskbarOverlay(TProfileNodeState State) override {
    Calls << QStringLiteral("taskbar ") + EnumToName(State);
  }
  void RepaintProfileList() override {}
  void PauseWatch(TProfileData *P) override {
    Calls << QStringLiteral("pause ") + P->ProfileName();
  }
  void StartWatch(TProfileData *) override {}
  void SetProfileListRowCount(int) override {}
  void StartUpProgress(int) override {}
};

class ProfileTestBase : public ::testing::Test {
protected:
  ProfileTestBase()
      : Scope(Dir.path() + QStringLiteral("/settings"), Dir.path() + QStringLiteral("/program")) {
    QDir().mkpath(Settings());
    ProfileEnvironment() = TProfileEnvironment();
    ProfileEnvironment().ProcessorCount = [] { return 2; };
    StartUpState().Elevated = true;
    DestroyProfileLists();
    CreateProfileLists();
  }
  ~ProfileTestBase() override {
    DestroyProfileLists();
    ProfileEnvironment() = TProfileEnvironment();
  }

  QString Settings() const { return Dir.path() + QStringLiteral("/settings/"); }
  QString ProfilesFile() const { return Settings() + QStringLiteral("profiles.dat"); }

  void WriteFile(const QString &Path, const QByteArray &Bytes) {
    QDir().mkpath(QFileInfo(Path).absolutePath());
    QFile f(Path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(Bytes);
  }
  static QByteArray ReadFile(const QString &Path) {
    QFile f(Path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // A new active profile with a valid GUID and a name (meta names set).
  static std::unique_ptr<TProfileData> NewProfile(const QString &Name = QStringLiteral("Docs")) {
    auto p = std::make_unique<TProfileData>();
    p->GUID = QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}");
    p->SetProfileName(Name);
    return p;
  }

  QTemporaryDir Dir;
  StartUpScope Scope;
  // Tuesday, 5 March 2024, 09:07:03.
  Clock::ScopedFixedTime Fixed{QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3))};
};
