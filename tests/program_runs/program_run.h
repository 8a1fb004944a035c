// The built main program run out of process on real trees, the way a user
// runs it from a script: each test gets fresh HOME and XDG folders, writes
// its "profiles.dat" and "settings.dat" into the settings folder, runs
// `kovra -runprofile ... -nopreview -exit` under `timeout` and reads what
// the run left: the trees, the run log, the system and exceptions logs, the
// trash.
#pragma once

#include "platform/remove_tree.h"
#include "support/hermetic_env.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace programrun {

inline QString ReadText(const QString &Name) {
  QFile file(Name);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

inline bool WriteBytes(const QString &Name, const QByteArray &Bytes) {
  QDir().mkpath(QFileInfo(Name).absolutePath());
  QFile file(Name);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(Bytes) == Bytes.size();
}

// The counts of a run-log summary line.
struct TSummary {
  int Processed = -1;
  int Errors = -1;
  int Notes = -1;
};

class ProgramRunTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    env_ = testsupport::HermeticEnvironment(dir_.path());
    ASSERT_TRUE(QDir().mkpath(Settings()));
  }
  // The trees hold names that are not UTF-8, which QDir cannot remove.
  void TearDown() override { platform::RemoveTree(QFile::encodeName(dir_.path())); }

  QString Path(const QString &Sub) const { return dir_.path() + QLatin1Char('/') + Sub; }
  QByteArray Raw(const QString &Sub) const { return QFile::encodeName(Path(Sub)); }
  QString Settings() const { return Path("config/Kovra/"); }

  // One profile section. Extra holds "key=value" lines; the defaults are
  // those of a new profile.
  void AddProfile(const QString &Name, const QString &Source, const QString &Destination,
                  const QString &Mode, const QStringList &Extra = {}) {
    profiles_ += QStringLiteral("[%1]\r\nguid=%2\r\nsourcedir=%3\r\ndestinationdir=%4\r\n"
                                "copymode=%5\r\n")
                     .arg(Name, QUuid::createUuid().toString(QUuid::WithBraces).toUpper(), Source,
                          Destination, Mode);
    for (const QString &line : Extra)
      profiles_ += line + QStringLiteral("\r\n");
  }
  void WriteProfiles() { ASSERT_TRUE(WriteBytes(Settings() + "profiles.dat", profiles_.toUtf8())); }
  void WriteSettings(const QString &Text) {
    ASSERT_TRUE(WriteBytes(Settings() + "settings.dat", Text.toUtf8()));
  }

  const QProcessEnvironment &Environment() const { return env_; }
  void Prepare(QProcess &Process, const QStringList &Args) const {
    Process.setProcessEnvironment(Environment());
    Process.setProcessChannelMode(QProcess::ForwardedChannels);
    Process.setProgram(QStringLiteral("/usr/bin/timeout"));
    Process.setArguments(QStringList{"600", QStringLiteral(KOVRA_MAIN_PROGRAM)} + Args);
  }
  // Runs the program to its end: its exit code, -1 when it did not end.
  int Run(const QStringList &Args) const {
    QProcess process;
    Prepare(process, Args);
    process.start();
    if (!process.waitForFinished(700000))
      return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  }
  int RunProfiles(const QStringList &Names) const {
    return Run(QStringList{"-runprofile"} + Names + QStringList{"-nopreview", "-exit"});
  }

  // Every run log of the settings folder, in date order.
  QString RunLog() const {
    QStringList names;
    QDirIterator it(Settings() + "logs", {"log-*.log"}, QDir::Files);
    while (it.hasNext())
      names << it.next();
    names.sort();
    QString text;
    for (const QString &name : names)
      text += ReadText(name);
    return text;
  }
  QString SystemLog() const { return ReadText(Settings() + "logs/system/system.log"); }
  QString ExceptionsLog() const { return ReadText(Settings() + "logs/system/exceptions.log"); }

  // The error and note lines of a run log, as plain text (for messages).
  static std::string Problems(const QString &Log) {
    QString lines;
    for (const QString &line : Log.split(QStringLiteral("\r\n")))
      if (line.contains(QLatin1String("class=\"error\"")) ||
          line.contains(QLatin1String("class=\"advice\"")))
        lines += line + QLatin1Char('\n');
    return lines.toStdString();
  }

  // The block of one profile in the run log (empty when it has none).
  static QString BlockOf(const QString &Log, const QString &Name) {
    for (const QString &block : Log.split(QStringLiteral("<!-- START LOG")))
      if (block.contains(QStringLiteral("<b>Start</b></span>: %1</span>").arg(Name)))
        return block;
    return QString();
  }

  // The summary of the last block of the run log.
  static TSummary LastSummary(const QString &Log) {
    static const QRegularExpression line(
        QStringLiteral(": <b>([0-9.,]+)</b>, [^:<]*: <b>(\\d+)</b>, [^:<]*: <b>(\\d+)</b>"));
    TSummary summary;
    auto it = line.globalMatch(Log);
    while (it.hasNext()) {
      const QRegularExpressionMatch m = it.next();
      summary.Processed = m.captured(1).remove(QRegularExpression("[.,]")).toInt();
      summary.Errors = m.captured(2).toInt();
      summary.Notes = m.captured(3).toInt();
    }
    return summary;
  }

  // The names the trash holds (what a run or the I/O cleaner moved there).
  QStringList Trashed() const {
    return QDir(Path("data/Trash/files"))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }

  QTemporaryDir dir_;
  QProcessEnvironment env_;
  QString profiles_;
};

} // namespace programrun
