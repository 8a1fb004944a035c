// Every start-up test gets its own program folder, XDG folders and mount
// table (the root filesystem a fixed disk), fixed machine facts, the option
// records at the table's defaults and default hooks, and gets the process
// state back after.
#pragma once

#include "platform/test_seams.h"
#include "platform/volumes.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "startup/startup_dialogs.h"
#include "startup/startup_strings.h"
#include "startup/startup_utils.h"
#include "store/machine_info.h"
#include "store/option_records.h"
#include "store/test_seams.h"
#include "support/scoped_env.h"
#include "support/test_files.h"
#include "support/test_scopes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using testsupport::ReadFile;
using testsupport::WriteFile;

class TStartUpFakeMachine : public TMachineInfoProvider {
public:
  QString Language = QStringLiteral("en_GB");
  int LogicalProcessorCount() const override { return 4; }
  bool Is64BitSystem() const override { return true; }
  QString LocaleLanguageName() const override { return Language; }
};

// Answers the start-up's questions from a queue and records what was shown.
class TScriptedStartUpDialogs : public TStartUpDialogs {
public:
  QList<int> Answers;
  QList<TSimpleMessage> Asked;
  QStringList Errors;
  int SplashShows = 0;
  int SplashHides = 0;

  int ShowSimpleMessage(const TSimpleMessage &Message) override {
    Asked << Message;
    return Answers.isEmpty() ? mrNo : Answers.takeFirst();
  }
  void ShowErrorBox(const QString &Text, const QString &) override { Errors << Text; }
  void ShowSplash() override { ++SplashShows; }
  void HideSplash() override { ++SplashHides; }
};

class StartUpTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    ASSERT_TRUE(QDir().mkpath(Path("program")));
    ASSERT_TRUE(QDir().mkpath(Path("config")));
    OptionRecords = DefaultOptionRecords();
    StartUpHooks().Parameters = [this] { return Params; };
    // Each wait is recorded and over at once.
    StartUpHooks().Wait = [this](int Milliseconds, const std::function<void()> &Then) {
      Waits.append(Milliseconds);
      Then();
    };
    SharedLanguage::SetGeneralStrings(SharedLanguage::GeneralStringsFor(TLanguageList::EN));
    UseMountTable(QString());
  }

  void TearDown() override { Volumes.reset(); }

  QString Path(const QString &Relative) const { return Dir.path() + QLatin1Char('/') + Relative; }
  QString ProgramFolder() const { return Path("program/"); }
  QString PortableFolder() const { return Path("program/Kovra/"); }
  QString UserFolder() const { return Path("config/Kovra/"); }
  QString Marker() const { return Path("program/portable"); }

  TProgramStartUpOptions Options() const {
    TProgramStartUpOptions options;
    options.ProgramFile = Path("program/kovra");
    return options;
  }

  // A mount table whose root is a fixed ext4 disk, plus ExtraLine (with
  // "%1" for the program folder's path) for the program's own drive.
  void UseMountTable(const QString &ExtraLine) {
    const QString fixtures = QStringLiteral(KOVRA_FIXTURES_DIR "/volumes");
    QString table = QStringLiteral("22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n");
    if (!ExtraLine.isEmpty())
      table += ExtraLine.arg(Path("program")) + QLatin1Char('\n');
    QFile file(Path("mountinfo"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(table.toUtf8());
    file.close();
    platform::VolumeSources sources;
    sources.MountInfoPath = Path("mountinfo");
    sources.SysRoot = fixtures + QStringLiteral("/sys");
    sources.DevRoot = fixtures + QStringLiteral("/dev");
    Volumes.reset();
    Volumes = std::make_unique<platform::ScopedVolumeSources>(sources);
  }

  QTemporaryDir Dir;
  QStringList Params;
  QList<int> Waits;
  TScriptedStartUpDialogs Dialogs;
  // The start-up's hooks and dialogues as each test sets them, given back
  // when the test ends.
  TRestoreScope<TStartUpHooks> HooksScope{StartUpHooks()};
  // The program's own wait (a timer of the event loop), for the tests of
  // the waits themselves.
  const std::function<void(int, std::function<void()>)> LoopWait = StartUpHooks().Wait;
  TSlotScope<StartUpDialogs, SetStartUpDialogs> DialogsInstalled{&Dialogs};
  std::shared_ptr<TStartUpFakeMachine> Machine = std::make_shared<TStartUpFakeMachine>();
  std::unique_ptr<platform::ScopedVolumeSources> Volumes;

private:
  const TRestoreScope<TStartUpState> SavedState{StartUpState(), TStartUpState()};
  const ScopedEnv Home{"HOME", Path("home").toUtf8()};
  const ScopedEnv ConfigHome{"XDG_CONFIG_HOME", Path("config").toUtf8()};
  const ScopedEnv DataHome{"XDG_DATA_HOME", Path("data").toUtf8()};
  const ScopedEnv RuntimeDir{"XDG_RUNTIME_DIR", Path("runtime").toUtf8()};
  const testsupport::TFlagScope<std::atomic<bool>> Starting{StartUpPhase, false};
  const testsupport::TSwitchScope<SetMachineInfoProvider> MachineInstalled{Machine};
  const TRestoreScope<TOptionRecords> SavedOptions{OptionRecords};
};
