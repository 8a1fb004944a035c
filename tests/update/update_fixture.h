// Each update test gets its own program folder, settings folder and
// temporary folder (where staging folders are made), a program version,
// and a fake update service; the process state comes back afterwards.
#pragma once

#include "shared/diff_variables.h"
#include "shared/hook_record.h"
#include "shared/ini_file.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "support/scoped_env.h"
#include "support/test_files.h"
#include "support/update_service.h"
#include "update/test_seams.h"
#include "update/update_client.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using testsupport::ReadFile;
using testsupport::WriteFile;

inline QString Md5Of(const QByteArray &Bytes) {
  return QString::fromLatin1(QCryptographicHash::hash(Bytes, QCryptographicHash::Md5).toHex());
}

class UpdateTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    ASSERT_TRUE(QDir().mkpath(ProgramFolder()));
    ASSERT_TRUE(QDir().mkpath(SettingsFolder()));
    ASSERT_TRUE(QDir().mkpath(Path("tmp")));
    Tmp = std::make_unique<ScopedEnv>("TMPDIR", Path("tmp").toUtf8());
    StartUpState().ProgramFolder = ProgramFolder();
    StartUpState().SettingsFolder = SettingsFolder();
    StartUpState().ReadOnlyMode = false;
    OptionRecords = DefaultOptionRecords();
    ClearCachedServerAnswer();
    AppVersionInfo().sVersionClean = ProgramVersion;
    ASSERT_TRUE(Service.Start());
    UpdateOptions.FUpdateUrl = Service.Url();
    UpdateOptions.FAppArchitecture = QStringLiteral("x64");
    UpdateOptions.FAppArchitectureIndex = 1;
  }
  void TearDown() override { ClearCachedServerAnswer(); }

  QString Path(const QString &Relative) const { return Dir.path() + QLatin1Char('/') + Relative; }
  QString ProgramFolder() const { return Path("program/"); }
  QString SettingsFolder() const { return Path("settings/"); }

  TUpdateServiceSettings Settings() const {
    TUpdateServiceSettings settings;
    settings.ServiceUrl = Service.Url();
    settings.Architecture = QStringLiteral("x64");
    settings.ProgramFolder = ProgramFolder();
    settings.ProgramVersion = ProgramVersion;
    return settings;
  }

  // One line of the service's file list for a file of these bytes.
  static QString ListLine(const QString &Remote, const QString &Local, const QString &Kind,
                          const QByteArray &Bytes, const QString &Importance = QString(),
                          qint64 ModifiedTime = 0) {
    return QStringLiteral("%1,%2,%3,%4,%5,%6,%7")
        .arg(Remote, Local, Kind, Importance)
        .arg(Bytes.size())
        .arg(ModifiedTime)
        .arg(Md5Of(Bytes));
  }

  // Answers for a service that is open, has a release and a file list of
  // these lines (the request texts of the stable channel).
  void ServeRelease(const QString &Release, const QStringList &Lines) {
    Service.Answer("check-updates-open", "0");
    Service.Answer("none", "https://files.example.invalid/updates/");
    Service.Answer("check-release-file-exists", "0");
    Service.Answer("release-file-content", Release);
    Service.Answer("reinstall-needed-file-content", "false");
    Service.Answer("filelist-file-exists&architecture=x64", "0");
    Service.Answer("filelist-file-content&architecture=x64", Lines.join("\r\n"));
    Service.Answer("increment-download&action=update_check", "1");
    Service.Answer("increment-download&action=update_count", "1");
  }

  // The request texts of one file-list check (after the first open-check).
  static QStringList FileListRequests() {
    return {"check-updates-open",
            "check-release-file-exists",
            "release-file-content",
            "filelist-file-exists&architecture=x64",
            "filelist-file-content&architecture=x64",
            "increment-download&action=update_check"};
  }

  // A file the service offers for download under the remote name.
  void Offer(const QString &Remote, const QByteArray &Bytes) {
    const QString file = Path("served/" + Remote);
    ASSERT_TRUE(WriteFile(file, Bytes));
    Service.Answer("check-file-available&architecture=x64&file=" + Remote, "0");
    Service.AnswerFile("download-file&file=" + Remote + "&architecture=x64", file);
  }

  // The staging folder "settings.dat" names (empty when none).
  QString RecordedStaging() const {
    const TMemIniFile ini(SettingsFolder() + "settings.dat", true);
    return ini.ReadString("update", "updatefilespath", QString());
  }
  QString ExceptionsLog() const { return SettingsFolder() + "logs/system/exceptions.log"; }
  // The staging folders in the temporary folder.
  QStringList StagingFolders() const {
    return QDir(Path("tmp")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  }

  const QString ProgramVersion = QStringLiteral("2026.12.5");
  QTemporaryDir Dir;
  UpdateServiceServer Service;
  std::unique_ptr<ScopedEnv> Tmp;

private:
  const TRestoreScope<TStartUpState> SavedState{StartUpState()};
  const TRestoreScope<TAppVersionInfo> SavedVersion{AppVersionInfo()};
  const TRestoreScope<TOptionRecords> SavedOptions{OptionRecords};
};
