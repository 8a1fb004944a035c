// A program folder with installed files and a staging folder with their
// new versions and the list "files_to_update.txt", as the main program
// leaves them, plus the settings file naming the staging folder.
#pragma once

#include "shared/update_staging.h"
#include "support/test_files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using testsupport::ReadFile;
using testsupport::WriteFile;

class UpdaterFixture : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    ASSERT_TRUE(QDir().mkpath(ProgramFolder()));
    ASSERT_TRUE(QDir().mkpath(SettingsFolder()));
    ASSERT_TRUE(QDir().mkpath(Staging()));
    ::chmod(QFile::encodeName(Staging()).constData(), 0700);
    for (auto it = Installed.cbegin(); it != Installed.cend(); ++it)
      ASSERT_TRUE(WriteFile(ProgramFolder() + it.key(), it.value()));
    // The installed main program is a program: the one an update brings
    // takes its mode, and the updater goes on as it.
    ::chmod(QFile::encodeName(ProgramFolder() + "kovra").constData(), 0755);
    ASSERT_TRUE(WriteFile(SettingsFile(),
                          QStringLiteral("[settings]\r\nlanguage=1\r\n[update]\r\n"
                                         "LC=2026-01-02T03:04:05.000Z\r\nupdatefilespath=%1\r\n")
                              .arg(Staging())
                              .toUtf8()));
  }

  QString Path(const QString &Relative) const { return Dir.path() + QLatin1Char('/') + Relative; }
  QString ProgramFolder() const { return Path("program/"); }
  QString SettingsFolder() const { return Path("program/Kovra/"); }
  QString SettingsFile() const { return SettingsFolder() + "settings.dat"; }
  QString Staging() const { return Path("stage/~kvTemp-Ab3dE6gH.x1Z/"); }
  QString List() const { return Staging() + "files_to_update.txt"; }

  // Stages the new version of each file and lists it with its check digest.
  void StageAll() {
    QStringList lines;
    for (auto it = Updated.cbegin(); it != Updated.cend(); ++it) {
      ASSERT_TRUE(WriteFile(Staging() + it.key(), it.value()));
      lines << it.key() + "," + UpdateStaging::CheckDigest(Staging() + it.key());
    }
    ASSERT_TRUE(WriteFile(List(), UpdateStaging::ListText(lines)));
  }

  // Every regular file below the program folder with its bytes (settings
  // folder left out).
  QMap<QString, QByteArray> ProgramFiles() const {
    QMap<QString, QByteArray> files;
    QDirIterator it(ProgramFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString file = it.next();
      const QString name = file.mid(ProgramFolder().size());
      if (!name.startsWith("Kovra/"))
        files[name] = ReadFile(file);
    }
    return files;
  }

  // Every folder below the program folder (settings folder left out).
  QStringList ProgramFolders() const {
    QStringList folders;
    QDirIterator it(ProgramFolder(), QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString name = it.next().mid(ProgramFolder().size());
      if (name != "Kovra" && !name.startsWith("Kovra/"))
        folders << name;
    }
    folders.sort();
    return folders;
  }

  // A program of the program folder that records its arguments in Record.
  void WriteRecorder(const QString &Name, const QString &Record) {
    ASSERT_TRUE(WriteFile(ProgramFolder() + Name,
                          QStringLiteral("#!/bin/sh\necho \"$@\" > '%1.tmp' && mv '%1.tmp' '%1'\n")
                              .arg(Record)
                              .toUtf8()));
    ASSERT_TRUE(QFile::setPermissions(ProgramFolder() + Name,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  }

  QString Settings() const { return QString::fromUtf8(ReadFile(SettingsFile())); }

  // The built main program as a copy its loader cannot start on this
  // machine: a library it needs is named as one no system has.
  static QByteArray MainProgramNeedingAMissingLibrary() {
    QByteArray bytes = ReadFile(QStringLiteral(KOVRA_MAIN_PROGRAM));
    const QByteArray needed("libQt6Charts.so.6\0", 18);
    EXPECT_TRUE(bytes.contains(needed));
    return bytes.replace(needed, QByteArray(MissingLibrary) + '\0');
  }
  static constexpr const char *MissingLibrary = "libQt6Kvgone.so.6";

  QTemporaryDir Dir;
  // The program folder before the update, and the staged new versions.
  const QMap<QString, QByteArray> Installed = {
      {"kovra", "old main program"}, {"kovra-help", "old help"}, {"lib/extra.so", "old extra"}};
  // The new main program answers its "--version" (the updater tries it
  // before it replaces the old one), and so ends whatever it is given.
  QMap<QString, QByteArray> Updated = {{"kovra", "#!/bin/sh\n# new main program, longer\n"},
                                       {"lib/extra.so", "new extra"},
                                       {"docs/new/readme.txt", "a new file in new folders"}};
};
