// A settings folder of its own for every test: the start-up state, the XDG
// folders and the machine facts point at fixed test values, and the option
// records start from the table's defaults (as a first start has them), so no
// test sees the machine or another test.
#pragma once

#include "shared/clock.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "store/machine_info.h"
#include "store/option_records.h"
#include "store/program_settings.h"
#include "store/settings_hooks.h"
#include "support/machine_info_fake.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

class SettingsTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    savedState_ = StartUpState();
    savedXdg_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", Path("config").toUtf8());
    StartUpState().SettingsFolder = Path("settings/");
    StartUpState().ProgramFolder = Path("program/");
    StartUpState().ReadOnlyMode = false;
    StartUpState().Is64BitSystem = true;
    StartUpPhase = false;
    machine_ = std::make_shared<TFakeMachineInfo>();
    SetMachineInfoProvider(machine_);
    OptionRecords = DefaultOptionRecords();
    TSettingsCore::ResetFirstApply();
    SettingsHooks() = TSettingsHooks();
  }

  void TearDown() override {
    SettingsHooks() = TSettingsHooks();
    SetMachineInfoProvider(nullptr);
    OptionRecords = DefaultOptionRecords();
    StartUpState() = savedState_;
    if (savedXdg_.isNull())
      qunsetenv("XDG_CONFIG_HOME");
    else
      qputenv("XDG_CONFIG_HOME", savedXdg_);
  }

  QString Path(const QString &Relative) const { return dir_.path() + QLatin1Char('/') + Relative; }

  void WriteSettings(const QByteArray &Bytes) {
    ASSERT_TRUE(QDir().mkpath(Path("settings")));
    QFile file(SettingsFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Bytes);
  }

  QByteArray ReadSettings() const {
    QFile file(SettingsFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // Loads a file holding only these lines of [settings].
  void LoadSettingsLines(const QByteArray &Lines) {
    WriteSettings("[settings]\r\n" + Lines);
    LoadAllSettings();
  }

  QTemporaryDir dir_;
  std::shared_ptr<TFakeMachineInfo> machine_;
  Clock::ScopedFixedTime clock_{QDateTime(QDate(2026, 3, 14), QTime(10, 30, 0))};

private:
  TStartUpState savedState_;
  QByteArray savedXdg_;
};
