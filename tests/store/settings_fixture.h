// A settings folder of its own for every test: the start-up state, the XDG
// folders and the machine facts point at fixed test values, and the option
// records start from the table's defaults (as a first start has them), so no
// test sees the machine or another test.
#pragma once

#include "shared/clock.h"
#include "shared/hook_record.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "shared/test_seams.h"
#include "store/machine_info.h"
#include "store/option_records.h"
#include "store/program_settings.h"
#include "store/settings_hooks.h"
#include "store/test_seams.h"
#include "support/machine_info_fake.h"
#include "support/scoped_env.h"
#include "support/test_scopes.h"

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
    StartUpState().SettingsFolder = Path("settings/");
    StartUpState().ProgramFolder = Path("program/");
    StartUpState().ReadOnlyMode = false;
    StartUpState().Is64BitSystem = true;
    OptionRecords = DefaultOptionRecords();
    ResetSettingsFirstApply();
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
  std::shared_ptr<TFakeMachineInfo> machine_ = std::make_shared<TFakeMachineInfo>();
  Clock::ScopedFixedTime clock_{QDateTime(QDate(2026, 3, 14), QTime(10, 30, 0))};

private:
  const TRestoreScope<TStartUpState> savedState_{StartUpState()};
  const ScopedEnv savedXdg_{"XDG_CONFIG_HOME", Path("config").toUtf8()};
  const testsupport::TFlagScope<std::atomic<bool>> startUpPhase_{StartUpPhase, false};
  const testsupport::TSwitchScope<SetMachineInfoProvider> machineInstalled_{machine_};
  const TRestoreScope<TOptionRecords> options_{OptionRecords};
  const TRestoreScope<TSettingsHooks> hooks_{SettingsHooks(), TSettingsHooks()};
};
