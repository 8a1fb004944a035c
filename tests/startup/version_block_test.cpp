// The version block as the build writes it into a program, read back by
// scanning the file; and the start-up run out of process by that program.
#include "shared/test_seams.h"
#include "shared/version_block.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

const QString kProgram = QStringLiteral(KOVRA_STARTUP_FIXTURE_PROGRAM);

} // namespace

TEST(VersionBlock, ReadsTheBlockOfAProgram) {
  const QString full = QStringLiteral(KOVRA_TEST_FILE_VERSION);
  const qsizetype dot = full.lastIndexOf('.');
  ASSERT_GT(dot, 0);
  EXPECT_EQ(full.left(dot), GetFileVersionValue(kProgram, "FileVersion"));
  EXPECT_EQ(full, GetFileVersionValue(kProgram, "FileVersion", true));
  EXPECT_EQ(full.mid(dot + 1), GetFileVersionValue(kProgram, "Build"));
  EXPECT_EQ(QStringLiteral(KOVRA_TEST_LEGAL_COPYRIGHT),
            GetFileVersionValue(kProgram, "LegalCopyright"));
  EXPECT_EQ(QString(), GetFileVersionValue(kProgram, "ProductName"));
}

// The five built programs carry the project's version as it stands: four
// numbers, the last one the build, so "Build" is never a part appended to it.
TEST(VersionBlock, EveryProgramCarriesTheProjectVersionWithItsBuildLast) {
  const QString project = QStringLiteral(KOVRA_TEST_PROJECT_VERSION);
  const QStringList parts = project.split('.');
  ASSERT_EQ(parts.size(), 4) << project.toStdString();
  for (const char *name :
       {"kovra", "kovra-send-mail", "kovra-updater", "kovra-help", "kvsettingsconverter"}) {
    SCOPED_TRACE(name);
    const QString program = QStringLiteral(KOVRA_PROGRAM_FOLDER) + QLatin1String(name);
    EXPECT_EQ(GetFileVersionValue(program, "FileVersion", true), project);
    EXPECT_EQ(GetFileVersionValue(program, "FileVersion"), parts.mid(0, 3).join('.'));
    EXPECT_EQ(GetFileVersionValue(program, "Build"), parts[3]);
  }
}

TEST(VersionBlock, FilesWithoutABlockGiveEmptyTexts) {
  // This test program links the reader but carries no block.
  EXPECT_EQ(QString(), GetFileVersionValue(QCoreApplication::applicationFilePath(), "FileVersion"));
  EXPECT_EQ(QString(), GetFileVersionValue("/nonexistent/kovra", "FileVersion"));
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString broken = dir.filePath("broken");
  QFile file(broken);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // A marker without its closing empty entry, then a real block. The marker
  // is assembled here so that this program's own bytes hold no block.
  const QByteArray marker = QByteArray(1, '\0') + "KV" + "VERSIONINFO" + QByteArray(1, '\0');
  file.write("xx" + marker + "FileVersion");
  file.write(QByteArray("\0junk", 5));
  file.write(marker + "FileVersion=1.2.3.4" + QByteArray(2, '\0'));
  file.close();
  EXPECT_EQ(QString("1.2.3"), GetFileVersionValue(broken, "FileVersion"));
  EXPECT_EQ(QString("4"), GetFileVersionValue(broken, "Build"));
  EXPECT_EQ(QString(), GetFileVersionValue(dir.filePath("empty"), "Build"));
}

// A program asks for its own version many times at each start: its file is
// scanned once while its name shows the same file, every answer the one a
// scan gives; a file written anew (an update) is scanned again.
TEST(VersionBlock, AFileIsScannedOnceWhileItStaysTheSameFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString program = dir.filePath("kovra");
  const QByteArray marker = QByteArray(1, '\0') + "KV" + "VERSIONINFO" + QByteArray(1, '\0');
  const auto write = [&](const QByteArray &Version, const QByteArray &Padding) {
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(Padding + marker + "FileVersion=" + Version + QByteArray(1, '\0') +
               "LegalCopyright=2020-2026" + QByteArray(2, '\0'));
  };
  write("0.2026.5.100", QByteArray(1 << 20, 'x'));
  const int before = VersionBlockScans();
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(QString("0.2026.5"), GetFileVersionValue(program, "FileVersion"));
    EXPECT_EQ(QString("0.2026.5.100"), GetFileVersionValue(program, "FileVersion", true));
    EXPECT_EQ(QString("100"), GetFileVersionValue(program, "Build"));
    EXPECT_EQ(QString("2020-2026"), GetFileVersionValue(program, "LegalCopyright"));
    EXPECT_EQ(QString(), GetFileVersionValue(program, "ProductName"));
  }
  // The same file under another name.
  const QString link = dir.filePath("link");
  ASSERT_TRUE(QFile::link(program, link));
  EXPECT_EQ(QString("100"), GetFileVersionValue(link, "Build"));
  EXPECT_EQ(VersionBlockScans() - before, 1);

  // Written anew in place, and a new file renamed over it.
  write("0.2026.6.101", QByteArray((1 << 20) + 1, 'y'));
  EXPECT_EQ(QString("101"), GetFileVersionValue(program, "Build"));
  const QString staged = dir.filePath("staged");
  ASSERT_TRUE(QFile::copy(program, staged));
  {
    QFile file(staged);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    bytes.replace("0.2026.6.101", "0.2026.7.102");
    file.seek(0);
    file.write(bytes);
  }
  ASSERT_EQ(
      0, ::rename(QFile::encodeName(staged).constData(), QFile::encodeName(program).constData()));
  EXPECT_EQ(QString("102"), GetFileVersionValue(program, "Build"));
  EXPECT_EQ(QString("0.2026.7"), GetFileVersionValue(program, "FileVersion"));
  EXPECT_EQ(VersionBlockScans() - before, 3);
}

TEST(StartUpProgram, RunsWithoutQuestionsOutOfProcess) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString folder = dir.filePath("program/");
  ASSERT_TRUE(QDir().mkpath(folder));
  ASSERT_TRUE(QFile::copy(kProgram, folder + "kovra"));
  QFile(folder + "kovra").setPermissions(QFile::permissions(kProgram));

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
    const QString path = dir.filePath(QString::fromLatin1(name).toLower());
    QDir().mkpath(path);
    env.insert(QString::fromLatin1(name), path);
  }
  QProcess process;
  process.setProcessEnvironment(env);
  process.start("timeout", {"30", folder + "kovra", "-noportabledialogue"});
  ASSERT_TRUE(process.waitForFinished(40000));
  const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
  EXPECT_EQ(0, process.exitCode()) << out.toStdString();
  EXPECT_TRUE(out.contains("settings=" + folder + "Kovra/")) << out.toStdString();
  EXPECT_TRUE(out.contains("portable=1"));
  EXPECT_FALSE(QFile::exists(folder + "portable"));
  QFile log(folder + "Kovra/logs/system/system.log");
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  EXPECT_TRUE(log.readAll().contains("Kovra Rizero starting"));
  EXPECT_TRUE(QDir(dir.filePath("xdg_config_home")).isEmpty());
}
