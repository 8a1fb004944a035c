// The start of the built programs under hostile conditions, out of process:
// a "settings.dat" that is a folder, no display at all, questions nobody can
// answer, HOME unset, a lock folder planted by another user, a settings file
// with a mail password that others could read, and one date format in the
// system log from the first line on.
#include "program_fixture.h"
#include "shared/scrambler.h"
#include "support/privileged.h"
#include "support/virtual_display.h"

#include <QRegularExpression>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// No QT_QPA_PLATFORM, DISPLAY or WAYLAND_DISPLAY: what a scheduler or an
// ssh session gives the program.
QProcessEnvironment WithoutDisplay(QProcessEnvironment Env) {
  for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
    Env.remove(name);
  return Env;
}

int ModeOf(const QString &Path) {
  struct stat st {};
  return ::stat(QFile::encodeName(Path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

TEST_F(ProgramTest, ASettingsFileThatIsAFolderStopsNothing) {
  ASSERT_TRUE(QDir().mkpath(UserSettings() + "settings.dat/inside"));
  // Read like a missing file: the defaults, and the program runs and
  // closes; the close's save cannot put a file in the folder's place, and
  // the caller of "-exit" hears so from the status and the error output.
  const TProgramRun run = RunWith(KOVRA_MAIN_PROGRAM, {"-exit"}, Environment());
  EXPECT_EQ(run.ExitCode, 1) << run.Errors.toStdString();
  EXPECT_TRUE(run.Errors.contains(
      QStringLiteral("The file %1settings.dat could not be saved").arg(UserSettings())))
      << run.Errors.toStdString();
  EXPECT_TRUE(ReadText(SystemLog()).contains("Kovra Rizero closed"));
  EXPECT_TRUE(QFileInfo(UserSettings() + "settings.dat").isDir());
  // The mail sender reads the same file in report mode.
  const TProgramRun mail = RunWith(KOVRA_SEND_MAIL_PROGRAM, {"-sendreport"}, Environment());
  EXPECT_EQ(mail.ExitCode, 0) << mail.Errors.toStdString();
}

TEST_F(ProgramTest, StartsAndTakesAHandOverWithoutAnyDisplayVariable) {
  ASSERT_TRUE(QDir().mkpath(UserSettings()));
  const QProcessEnvironment env = WithoutDisplay(Environment());
  EXPECT_EQ(RunWith(KOVRA_MAIN_PROGRAM, {"-exit"}, env).ExitCode, 0);
  EXPECT_EQ(ReadText(SystemLog()).count("Kovra Rizero closed"), 1);

  // A running instance without a display, and a second start without one
  // that only hands "-exit" over.
  QProcess first;
  Prepare(first, KOVRA_MAIN_PROGRAM, {}, env);
  first.start();
  ASSERT_TRUE(WaitForSocket(first));
  EXPECT_EQ(RunWith(KOVRA_MAIN_PROGRAM, {"-exit"}, env).ExitCode, 0);
  ASSERT_TRUE(first.waitForFinished(180000));
  EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(first.exitCode(), 0);
  EXPECT_EQ(ReadText(SystemLog()).count("Kovra Rizero closed"), 2);
}

TEST_F(ProgramTest, WithoutADisplayTheFirstStartQuestionTakesItsDefault) {
  // A program folder the user may write: the first start asks about the
  // portable mode. Nobody can see the question; its default (No) answers
  // at once and the text goes to the error output.
  const QString program = Path("program/kovra");
  ASSERT_TRUE(QDir().mkpath(Path("program")));
  ASSERT_TRUE(QFile::copy(KOVRA_MAIN_PROGRAM, program));
  const TProgramRun run = RunWith(program, {"-exit"}, WithoutDisplay(Environment()));
  EXPECT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  EXPECT_TRUE(run.Errors.contains("portable mode?")) << run.Errors.toStdString();
  EXPECT_FALSE(QFileInfo::exists(Path("program/Kovra")));
  EXPECT_FALSE(QFileInfo::exists(Path("program/portable")));
  EXPECT_TRUE(ReadText(SystemLog()).contains("Kovra Rizero closed"));
}

// SIGTERM, the session's end, stops a start that waits for its user: the
// first start's question is answered as by its Cancel, a start delay of ten
// minutes ends at once, and nothing of the start is kept. The question
// waits only where it can be shown: on a display of the test's own. Where
// the signal comes before the question is up, the start stops before it
// asks; either way the start cannot go on before the signal.
TEST_F(ProgramTest, TheSessionsEndStopsAStartThatWaitsForItsUser) {
  if (!testsupport::TVirtualDisplay::Installed())
    KV_SKIP_OR_FAIL("Xvfb is not installed");
  testsupport::TVirtualDisplay display;
  ASSERT_TRUE(display.Start()) << display.Error.toStdString();
  const QProcessEnvironment onDisplay = testsupport::OnDisplay(Environment(), display);
  const QString program = Path("program/kovra");
  ASSERT_TRUE(QDir().mkpath(Path("program")));
  ASSERT_TRUE(QFile::copy(KOVRA_MAIN_PROGRAM, program));
  const struct {
    const char *Name;
    QString Program;
    QByteArray Settings;
    QProcessEnvironment Env;
  } cases[] = {
      {"the first start's question", program, {}, onDisplay},
      {"a start delay", KOVRA_MAIN_PROGRAM, "[settings]\r\ndelayprogramstart=10\r\n",
       Environment()},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    if (!c.Settings.isEmpty()) {
      ASSERT_TRUE(WriteBytes(UserSettings() + "settings.dat", c.Settings));
    }
    QProcess starting;
    const TEndsInOrder guard{starting};
    Prepare(starting, c.Program, {}, c.Env);
    starting.start();
    // Commands of later starts are taken, and signals caught, from before
    // the start-up's questions and delay on.
    ASSERT_TRUE(starting.waitForStarted());
    ASSERT_TRUE(testsupport::WaitForFileWhileRunning(SocketPath(), pid_t(starting.processId())));
    starting.terminate();
    ASSERT_TRUE(starting.waitForFinished(RunWaitMs())) << "the start went on waiting";
    EXPECT_EQ(starting.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(starting.exitCode(), 1) << "the start stopped";
    EXPECT_FALSE(ReadText(SystemLog()).contains("Kovra Rizero starting"));
  }
  EXPECT_FALSE(QFileInfo::exists(Path("program/Kovra")));
  EXPECT_FALSE(QFileInfo::exists(Path("program/portable")));
}

TEST_F(ProgramTest, AnUnwritableSettingsFolderEndsUnattendedStartsWithItsReason) {
  if (::geteuid() != 0)
    KV_SKIP_OR_FAIL("needs root to run the program as another user");
  // The settings folder belongs to root; the program runs as nobody, who may
  // read it but not write it. The error's default (Cancel) ends the start.
  ASSERT_TRUE(QDir().mkpath(UserSettings()));
  for (const QString &folder : {dir_.path(), Path("home"), Path("config"), UserSettings()})
    ::chmod(QFile::encodeName(folder).constData(), 0755);
  ASSERT_EQ(::chown(QFile::encodeName(Path("run")).constData(), 65534, 65534), 0);
  const QStringList asNobody{"/usr/bin/setpriv", "--reuid=65534", "--regid=65534",
                             "--clear-groups"};
  for (const QProcessEnvironment &env : {WithoutDisplay(Environment()), Environment()}) {
    const TProgramRun run = RunWith(KOVRA_MAIN_PROGRAM, {"-exit"}, env, asNobody);
    EXPECT_EQ(run.ExitCode, 1) << run.Errors.toStdString();
    EXPECT_TRUE(run.Errors.contains("can not write to the configuration directory"))
        << run.Errors.toStdString();
    EXPECT_TRUE(run.Errors.contains(UserSettings())) << run.Errors.toStdString();
  }
}

class HomeTest : public ProgramTest {
protected:
  // Runs the program with HOME and XDG_CONFIG_HOME unset and root's home as
  // the user database gives it from a passwd file mounted over the real one
  // in a mount namespace of its own.
  TProgramRun RunWithAccountHome(const QString &AccountHome) {
    const QString passwd = Path("passwd");
    EXPECT_TRUE(
        WriteBytes(passwd, QStringLiteral("root:x:0:0:root:%1:/bin/sh\n"
                                          "nobody:x:65534:65534:nobody:/nonexistent:/bin/sh\n")
                               .arg(AccountHome)
                               .toUtf8()));
    QProcessEnvironment env = Environment();
    env.remove("HOME");
    env.remove("XDG_CONFIG_HOME");
    return RunWith(KOVRA_MAIN_PROGRAM, {"-exit"}, env,
                   {"/usr/bin/unshare", "--mount", "--propagation", "private", "/bin/sh", "-c",
                    "mount --bind \"$1\" /etc/passwd && shift && exec \"$@\"", "sh", passwd});
  }
  void SetUp() override {
    ProgramTest::SetUp();
    if (::geteuid() != 0)
      KV_SKIP_OR_FAIL("needs root for a mount namespace");
    QProcess probe;
    probe.start("/usr/bin/unshare", {"--mount", "--propagation", "private", "/bin/true"});
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
      KV_SKIP_OR_FAIL("unshare --mount is not allowed here");
  }
};

TEST_F(HomeTest, WithoutHomeTheAccountsHomeHoldsTheSettings) {
  const QString home = Path("account-home");
  ASSERT_TRUE(QDir().mkpath(home));
  const TProgramRun run = RunWithAccountHome(home);
  EXPECT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const QString log = ReadText(home + "/.config/Kovra/logs/system/system.log");
  EXPECT_TRUE(log.contains("Kovra Rizero closed")) << log.toStdString();
  EXPECT_FALSE(QFileInfo::exists("//.config/Kovra"));
}

TEST_F(HomeTest, WithoutAnyHomeTheStartIsRefusedWithItsReason) {
  const TProgramRun run = RunWithAccountHome(QString());
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_TRUE(run.Errors.contains("HOME is not set")) << run.Errors.toStdString();
}

TEST_F(ProgramTest, ALockFolderPlantedByAnotherUserIsAvoidedOrNamed) {
  if (::geteuid() != 0)
    KV_SKIP_OR_FAIL("needs root to plant a folder of another user");
  // Without XDG_RUNTIME_DIR the lock lives in a folder of the temporary
  // folder; another user made that folder first.
  QProcessEnvironment env = Environment();
  env.remove("XDG_RUNTIME_DIR");
  env.insert("TMPDIR", Path("tmp"));
  const QString planted = Path("tmp/kovra-rizero-0");
  ASSERT_TRUE(QDir().mkpath(planted));
  ASSERT_EQ(::chown(QFile::encodeName(planted).constData(), 65534, 65534), 0);
  ASSERT_TRUE(QDir().mkpath(UserSettings()));

  // The private folder in the user's cache folder takes its place.
  TProgramRun run = RunWith(KOVRA_MAIN_PROGRAM, {"-exit"}, env);
  EXPECT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const QString own = Path("home/.cache/kovra-rt");
  EXPECT_EQ(ModeOf(own), 0700);
  EXPECT_TRUE(ReadText(SystemLog()).contains("Kovra Rizero closed"));

  // Both planted: the start is refused, naming the folder in the way.
  ASSERT_TRUE(QDir(own).removeRecursively());
  ASSERT_TRUE(QDir().mkpath(own));
  ASSERT_EQ(::chown(QFile::encodeName(own).constData(), 65534, 65534), 0);
  run = RunWith(KOVRA_MAIN_PROGRAM, {"-exit"}, env);
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_TRUE(run.Errors.contains(planted)) << run.Errors.toStdString();
}

TEST_F(ProgramTest, FilesWithSecretsAreOwnerOnlyAfterEverySave) {
  const auto scrambled = [](const QString &Text) {
    return ScrambleText(Text, ScramblerKey(), 0, 5).toLatin1();
  };
  ASSERT_TRUE(WriteBytes(UserSettings() + "settings.dat",
                         "[mail]\r\nnotenabled=1\r\nnotpassword=" + scrambled("secret") + "\r\n"));
  ASSERT_TRUE(WriteProfiles("[Archive]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}\r\n"));
  for (const QString &file : {QStringLiteral("settings.dat"), QStringLiteral("profiles.dat")})
    ASSERT_EQ(::chmod(QFile::encodeName(UserSettings() + file).constData(), 0644), 0);
  ASSERT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-exit"}), 0);
  EXPECT_EQ(ModeOf(UserSettings() + "settings.dat"), 0600);
  EXPECT_EQ(ModeOf(UserSettings() + "profiles.dat"), 0600);
  EXPECT_TRUE(ReadText(UserSettings() + "settings.dat").contains("notpassword="));
}

TEST_F(ProgramTest, TheSystemLogKeepsOneDateFormatFromItsFirstLine) {
  ASSERT_TRUE(
      WriteBytes(UserSettings() + "settings.dat", "[settings]\r\nformatsettingsdefault=dtfUS\r\n"));
  ASSERT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-exit"}), 0);
  const QStringList lines = ReadText(SystemLog()).split("\r\n", Qt::SkipEmptyParts);
  ASSERT_GT(lines.size(), 3);
  const QRegularExpression us(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} "));
  for (const QString &line : lines)
    EXPECT_TRUE(us.match(line).hasMatch()) << line.toStdString();
}

} // namespace
