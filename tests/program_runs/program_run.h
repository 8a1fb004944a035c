// The built main program run out of process on real trees, the way a user
// runs it from a script: each test gets fresh HOME and XDG folders, writes
// its "profiles.dat" and "settings.dat" into the settings folder, runs
// `kovra -runprofile ... -nopreview -exit` under `timeout` and reads what
// the run left: the trees, the run log, the system and exceptions logs, the
// trash.
#pragma once

#include "platform/by_path.h"
#include "platform/remove_tree.h"
#include "support/program_fixture.h"
#include "support/test_files.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QUuid>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace programrun {

using testsupport::ReadText;
inline bool WriteBytes(const QString &Name, const QByteArray &Bytes) {
  return testsupport::WriteFile(Name, Bytes);
}

// The file Path (raw bytes) with Content, its folders made.
inline void WriteRaw(const QByteArray &Path, const QByteArray &Content) {
  for (qsizetype slash = Path.indexOf('/', 1); slash > 0; slash = Path.indexOf('/', slash + 1))
    ::mkdir(Path.left(slash).constData(), 0755);
  const int fd = ::open(Path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0) << Path.toPercentEncoding("/").constData();
  ASSERT_EQ(::write(fd, Content.constData(), Content.size()), Content.size());
  ::close(fd);
}

// The content of the file Path (raw bytes); "(missing)" when it cannot be
// opened.
inline QByteArray ReadRaw(const QByteArray &Path) {
  const int fd = ::open(Path.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return "(missing)";
  QByteArray content;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
    content.append(buffer, n);
  ::close(fd);
  return content;
}

// Runs a tool to its end: its exit code, -1 when it did not end normally;
// its merged output into Output when given.
inline int Tool(const QString &Program, const QStringList &Args, QString *Output = nullptr) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(Program, Args);
  if (!process.waitForFinished(600000))
    return -1;
  if (Output)
    *Output = QString::fromUtf8(process.readAll());
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// rsync's itemised differences of a checksum dry run from the tree From to
// the tree To ("" when none; an entry only To holds is one too); Extra
// adds options (excludes).
inline std::string TreeDifferences(const QString &From, const QString &To,
                                   const QStringList &Extra = {}) {
  QString output;
  EXPECT_EQ(Tool("/usr/bin/rsync",
                 QStringList{"-a", "-n", "-c", "--delete", "-i", "--no-specials", "--no-devices"} +
                     Extra + QStringList{From + "/", To + "/"},
                 &output),
            0)
      << output.toStdString();
  QStringList lines = output.trimmed().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  lines.removeIf([](const QString &Line) { return Line.startsWith("skipping non-regular file"); });
  return lines.join(QLatin1Char('\n')).toStdString();
}

// Every run log of the settings folder Settings, in date order.
inline QString RunLogsOf(const QString &Settings) {
  QStringList names;
  QDirIterator it(Settings + "logs", {"log-*.log"}, QDir::Files);
  while (it.hasNext())
    names << it.next();
  names.sort();
  QString text;
  for (const QString &name : names)
    text += ReadText(name);
  return text;
}

// A run's exit status (-1 when it did not end normally), used as the int it
// is. An expectation on it that fails prints what the run log says as
// well: its last lines, as plain text.
struct TRunStatus {
  int Status = -1;
  QString Settings;
  operator int() const { return Status; }
};

inline void PrintTo(const TRunStatus &Run, std::ostream *Out) {
  constexpr qsizetype kLines = 80;
  QString text = RunLogsOf(Run.Settings);
  text.replace(QRegularExpression(QStringLiteral("<br */?>|</p>|</div>|</tr>")),
               QStringLiteral("\n"));
  text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
  text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
      .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
      .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
      .replace(QStringLiteral("&nbsp;"), QStringLiteral(" "))
      .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
  QStringList lines;
  for (const QString &line : text.split(QRegularExpression(QStringLiteral("[\r\n]+"))))
    if (!line.trimmed().isEmpty())
      lines << line.trimmed();
  *Out << Run.Status;
  if (lines.isEmpty()) {
    *Out << " (no run log)";
    return;
  }
  *Out << ", the run log"
       << (lines.size() > kLines ? QStringLiteral(" (its last %1 lines)").arg(kLines).toStdString()
                                 : std::string())
       << ":\n"
       << lines.mid(qMax<qsizetype>(0, lines.size() - kLines)).join('\n').toStdString();
}

// The counts of a run-log summary line.
struct TSummary {
  int Processed = -1;
  int Errors = -1;
  int Notes = -1;
};

// Whole runs take longer than a start: `timeout` allows each ten minutes
// (less where a test proves that a run ends at all). CTest's limit of one
// test lies beyond that and the wait after it, so a run that hangs is
// reported by the test.
inline constexpr int kRunLimitSeconds = 600;
static_assert(kRunLimitSeconds + 60 < KOVRA_TEST_TIMEOUT_SECONDS,
              "CTest would end a test before the run it waits for is ended");

class ProgramRunTest : public testsupport::TProgramFixture {
protected:
  explicit ProgramRunTest(int LimitSeconds = kRunLimitSeconds) : TProgramFixture(LimitSeconds) {}
  void SetUp() override {
    TProgramFixture::SetUp();
    ASSERT_TRUE(QDir().mkpath(Settings()));
  }
  // The trees hold names that are not UTF-8, which QDir cannot remove.
  void TearDown() override { platform::RemoveTree(QFile::encodeName(dir_.path())); }

  QByteArray Raw(const QString &Sub) const { return QFile::encodeName(Path(Sub)); }
  // A file of the test's tree with Text, its folders made.
  void File(const QString &Sub, const QByteArray &Text) {
    ASSERT_TRUE(WriteBytes(Path(Sub), Text));
  }
  QString Settings() const { return UserSettings(); }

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

  // The main program with Args; its output goes to the test's.
  void Prepare(QProcess &Process, const QStringList &Args) const {
    TProgramFixture::Prepare(Process, QStringLiteral(KOVRA_MAIN_PROGRAM), Args);
    Process.setProcessChannelMode(QProcess::ForwardedChannels);
  }
  // Runs the main program to its end: its exit code, -1 when it did not end.
  TRunStatus Run(const QStringList &Args) const { return Run(Args, Environment()); }
  TRunStatus Run(const QStringList &Args, const QProcessEnvironment &Env) const {
    QProcess process;
    TProgramFixture::Prepare(process, QStringLiteral(KOVRA_MAIN_PROGRAM), Args, Env);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    TRunStatus status{-1, Settings()};
    if (process.waitForFinished(RunWaitMs()) && process.exitStatus() == QProcess::NormalExit)
      status.Status = process.exitCode();
    return status;
  }
  TRunStatus RunProfiles(const QStringList &Names) const {
    return Run(QStringList{"-runprofile"} + Names + QStringList{"-nopreview", "-exit"});
  }

  // A table of profiles (one a row: a copy mode, a case), each run once, in
  // as few starts as their exit statuses allow. A row joins the group of
  // the status its run must end with, and RunTable runs each group in one
  // start: a group's profiles are all due at once, where each further name
  // of "-runprofile" waits a second longer. A start ends with the worst
  // status of its runs, so a group that ends with its status proves that no
  // run of it ended worse, and one of status 0 that each ended clean; the
  // blocks of the run log tell the runs apart. kAnyStatus: the run may end
  // with any status but must end.
  static constexpr int kAnyStatus = -2;
  void AddRow(const QString &Name, const QString &Source, const QString &Destination,
              const QString &Mode, int Status, const QStringList &Extra = {}) {
    AddProfile(Name, Source, Destination, Mode,
               Extra + QStringList{QStringLiteral("group=") + StatusGroup(Status)});
    rows_[Status] << Name;
  }
  // Writes the profiles and runs each group of the table in one start (a
  // second call runs them again), in Env when given; the message of a
  // wrong status names the group's rows. False when a status was wrong.
  bool RunTable() { return RunTable(Environment()); }
  bool RunTable(const QProcessEnvironment &Env) {
    WriteProfiles();
    bool right = true;
    for (auto it = rows_.cbegin(); it != rows_.cend(); ++it) {
      const int status = Run({"-rungroup", StatusGroup(it.key()), "-nopreview", "-exit"}, Env);
      const bool expected = it.key() == kAnyStatus ? status != -1 : status == it.key();
      EXPECT_TRUE(expected) << "the runs of " << it.value().join(", ").toStdString()
                            << " ended with status " << status << ", not as "
                            << StatusGroup(it.key()).toStdString();
      right = right && expected;
    }
    return right;
  }
  // Empties the table and the profiles, for a table of other rows.
  void ClearTable() {
    profiles_.clear();
    rows_.clear();
  }
  static QString StatusGroup(int Status) {
    return Status == kAnyStatus ? QStringLiteral("status-any")
                                : QStringLiteral("status-%1").arg(Status);
  }

  // Every run log of the settings folder, in date order.
  QString RunLog() const { return RunLogsOf(Settings()); }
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

  QString profiles_;
  QMap<int, QStringList> rows_; // the table's profile names by the status they must end with
};

} // namespace programrun
