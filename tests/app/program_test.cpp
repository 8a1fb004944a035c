// The built program out of process, each run in fresh HOME and XDG folders
// under `timeout`: start and close without a display (per user and
// portable), and the hand-over between two real instances, with a foreign
// frame and another user's connection refused.
#include "app/single_instance.h"
#include "program_fixture.h"
#include "shared/diff_variables.h"
#include "support/privileged.h"
#include "support/unprivileged.h"
#include "support/wait_for.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

void ExpectCleanStartAndClose(const QString &SettingsFolder) {
  const QString log = ReadText(SettingsFolder + "logs/system/system.log");
  EXPECT_EQ(log.count("Kovra Rizero starting"), 1) << log.toStdString();
  EXPECT_EQ(log.count("Kovra Rizero initialised in "), 1);
  EXPECT_EQ(log.count("Kovra Rizero closed"), 1);
  EXPECT_LT(log.indexOf("starting"), log.indexOf("closed"));
  EXPECT_TRUE(ReadText(SettingsFolder + "settings.dat").contains("correctshutdown=1"));
  EXPECT_TRUE(QFileInfo::exists(SettingsFolder + "profiles.dat"));
}

TEST_F(ProgramTest, ExitStartsAndClosesPerUserWithoutADisplay) {
  ASSERT_TRUE(QDir().mkpath(UserSettings()));
  ASSERT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-exit"}), 0);
  ExpectCleanStartAndClose(UserSettings());
  // The first save wrote the report keys of the mail hand-over, empty.
  const QString settings = ReadText(UserSettings() + "settings.dat");
  for (const char *key : {"emailreportprofilelist=\r\n", "emailreportfilepath=\r\n",
                          "emailreportcopycount=0\r\n", "emailreportcopyingerrors=0\r\n"})
    EXPECT_TRUE(settings.contains(QLatin1String(key))) << key << settings.toStdString();
  // A second clean run finds the clean shutdown recorded, and keeps it.
  ASSERT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-EXIT"}), 0);
  EXPECT_TRUE(ReadText(UserSettings() + "settings.dat").contains("correctshutdown=1"));
}

// A start from a scheduler often has no runtime folder (XDG_RUNTIME_DIR
// unset): the program keeps its socket in a folder of its own in the
// temporary folder, and nothing reaches the error output, which the
// scheduler would mail at every start.
TEST_F(ProgramTest, WithoutARuntimeFolderAStartSaysNothingOnItsErrorOutput) {
  ASSERT_TRUE(QDir().mkpath(UserSettings()));
  ASSERT_TRUE(QDir().mkpath(Path("tmp")));
  QProcessEnvironment env = Environment();
  env.remove("XDG_RUNTIME_DIR");
  env.insert("TMPDIR", Path("tmp"));
  const TProgramRun run = RunWith(KOVRA_MAIN_PROGRAM, {"-exit"}, env);
  EXPECT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  EXPECT_EQ(run.Errors, QString());
  EXPECT_TRUE(QFileInfo(Path("tmp/kovra-rizero-%1").arg(::getuid())).isDir());
}

// Without a display nobody placed a window: a run over ssh or from cron
// leaves the places and sizes the user chose on a screen as they were, and
// writes none where none were stored.
TEST_F(ProgramTest, WithoutADisplayNoWindowPlaceOrSizeIsWritten) {
  ASSERT_TRUE(QDir().mkpath(UserSettings()));
  const QString placed = QStringLiteral("[form]\r\nwidth=1050\r\nheight=650\r\nposx=210\r\n"
                                        "posy=120\r\n[detailsform]\r\nposx=40\r\nposy=30\r\n");
  ASSERT_TRUE(WriteBytes(UserSettings() + "settings.dat", placed.toUtf8()));
  ASSERT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-exit"}), 0);
  const QString kept = ReadText(UserSettings() + "settings.dat");
  EXPECT_TRUE(kept.contains("[form]\r\nwidth=1050\r\nheight=650\r\nposx=210\r\nposy=120\r\n"))
      << kept.toStdString();
  EXPECT_TRUE(kept.contains("[detailsform]\r\nposx=40\r\nposy=30\r\n")) << kept.toStdString();

  ASSERT_TRUE(QFile::remove(UserSettings() + "settings.dat"));
  ASSERT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-exit"}), 0);
  const QString fresh = ReadText(UserSettings() + "settings.dat");
  ASSERT_TRUE(fresh.contains("correctshutdown=1")) << fresh.toStdString();
  for (const char *key : {"posx=", "posy=", "[form]"})
    EXPECT_FALSE(fresh.contains(QLatin1String(key))) << key << fresh.toStdString();
}

TEST_F(ProgramTest, StartsWithTheStoredIconPackAndDarkTheme) {
  ASSERT_TRUE(QDir().mkpath(UserSettings()));
  QFile settings(UserSettings() + "settings.dat");
  ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
  settings.write("[settings]\r\niconset=tiltVanuWhite\r\ndarktheme=1\r\n");
  settings.close();
  ASSERT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-exit"}), 0);
  ExpectCleanStartAndClose(UserSettings());
  const QString saved = ReadText(UserSettings() + "settings.dat");
  EXPECT_TRUE(saved.contains("iconset=tiltVanuWhite")) << saved.toStdString();
  EXPECT_TRUE(saved.contains("darktheme=1"));
}

TEST_F(ProgramTest, ExitStartsAndClosesPortable) {
  const QString programFolder = Path("program/");
  ASSERT_TRUE(QDir().mkpath(programFolder));
  const QString program = programFolder + "kovra";
  ASSERT_TRUE(QFile::copy(KOVRA_MAIN_PROGRAM, program));
  QFile marker(programFolder + "portable");
  ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
  marker.write("\r\n");
  marker.close();
  ASSERT_EQ(Run(program, {"-exit"}), 0);
  ExpectCleanStartAndClose(programFolder + "Kovra/");
  EXPECT_FALSE(QFileInfo::exists(UserSettings()));
}

TEST_F(ProgramTest, RunRequestWithExitClosesAfterEveryNamedProfile) {
  ASSERT_TRUE(QDir().mkpath(UserSettings()));
  QFile profiles(UserSettings() + "profiles.dat");
  ASSERT_TRUE(profiles.open(QIODevice::WriteOnly));
  profiles.write("[Alpha]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F1}\r\n"
                 "[Beta]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F2}\r\n");
  profiles.close();
  // Each profile runs (neither has folders, so neither can copy: the status
  // says so), in due order, and the program closes only after both.
  ASSERT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-runprofile", "alpha", "BETA", "-nopreview", "-exit"}), 2);
  const QString log = ReadText(UserSettings() + "logs/system/system.log");
  const int alpha = log.indexOf("Profile run \"Alpha\" finished");
  const int beta = log.indexOf("Profile run \"Beta\" started");
  ASSERT_GE(alpha, 0) << log.toStdString();
  EXPECT_GT(beta, alpha);
  EXPECT_GT(log.indexOf("Kovra Rizero closed"), beta);
}

TEST_F(ProgramTest, RunProfileWithoutPreviewCopiesLogsAndExits) {
  const QString source = Path("source/");
  const QString destination = Path("destination/");
  ASSERT_TRUE(QDir().mkpath(source + "sub"));
  ASSERT_TRUE(QDir().mkpath(destination));
  for (const auto &[name, text] :
       {std::pair<QString, QByteArray>{"first.txt", "one"}, {"sub/second.txt", "two two"}}) {
    QFile file(source + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  ASSERT_TRUE(QDir().mkpath(UserSettings()));
  QFile profiles(UserSettings() + "profiles.dat");
  ASSERT_TRUE(profiles.open(QIODevice::WriteOnly));
  profiles.write(QStringLiteral("[Nightly copy]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F3}\r\n"
                                "sourcedir=%1\r\ndestinationdir=%2\r\ncopymode=_SimpleCopy\r\n")
                     .arg(source, destination)
                     .toUtf8());
  profiles.close();

  ASSERT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-runprofile", "Nightly copy", "-nopreview", "-exit"}), 0);

  EXPECT_EQ(ReadText(destination + "first.txt"), "one");
  EXPECT_EQ(ReadText(destination + "sub/second.txt"), "two two");
  // The run's block in a run log of the settings folder's logs.
  QString runLogs;
  QDirIterator it(UserSettings() + "logs", QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString name = it.next();
    if (!name.contains("/logs/system/"))
      runLogs += ReadText(name);
  }
  EXPECT_TRUE(runLogs.contains("Nightly copy")) << runLogs.toStdString();
  const QString log = ReadText(UserSettings() + "logs/system/system.log");
  EXPECT_GT(log.indexOf("Kovra Rizero closed"),
            log.indexOf("Profile run \"Nightly copy\" finished"))
      << log.toStdString();
  EXPECT_TRUE(ReadText(UserSettings() + "profiles.dat").contains("lastrun="));
}

// Connects as a raw client, sends Bytes and waits until the instance drops
// the connection. True when it did. Only system calls: it also runs in a
// forked child of this threaded test, where allocating could deadlock.
bool SendAndWaitForDrop(const QByteArray &Socket, const QByteArray &Bytes) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, Socket.constData(),
              std::min<size_t>(Socket.size(), sizeof(address.sun_path) - 1));
  if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0)
    return false;
  // A refused connection may be closed before the write: no SIGPIPE then.
  const ssize_t sent = ::send(fd, Bytes.constData(), Bytes.size(), MSG_NOSIGNAL);
  const bool written = sent == Bytes.size() || (sent < 0 && errno == EPIPE);
  char byte = 0;
  const ssize_t got = ::read(fd, &byte, 1);
  ::close(fd);
  return written && got <= 0;
}

TEST_F(ProgramTest, SecondInstanceHandsOverAndEndsWithCodeZero) {
  ASSERT_TRUE(QDir().mkpath(UserSettings()));
  QProcess first;
  Prepare(first, KOVRA_MAIN_PROGRAM, {});
  first.start();
  ASSERT_TRUE(WaitForSocket(first));

  // A frame without the identifier is dropped with its connection.
  const QByteArray socket = QFile::encodeName(SocketPath());
  EXPECT_TRUE(SendAndWaitForDrop(socket, EncodeHandOverFrame("-exit", 0x12345678u)));

  // Another user's connection is refused before anything is read.
  if (::geteuid() == 0) {
    ::chmod(QFile::encodeName(dir_.path()).constData(), 0711);
    ::chmod(QFile::encodeName(Path("run")).constData(), 0711);
    ::chmod(QFile::encodeName(SocketPath()).constData(), 0777);
    const QByteArray frame = EncodeHandOverFrame("-exit", DiffVariables::CopyDataIdentifier);
    EXPECT_EQ(
        testsupport::RunUnprivileged([&] { return SendAndWaitForDrop(socket, frame) ? 0 : 1; }), 0);
    ::chmod(QFile::encodeName(Path("run")).constData(), 0700);
  } else if (testsupport::InCi()) {
    ADD_FAILURE() << "CI runs as root: the other-user case must run";
  }
  EXPECT_EQ(first.state(), QProcess::Running);

  // The second start hands "-exit" over and, once the first has taken it,
  // ends with code 0, leaving the settings folder to the first.
  EXPECT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-Exit"}), 0);
  const bool ended = first.waitForFinished(180000);
  if (!ended) {
    // SIGTERM reaches the program through timeout and closes it in order.
    first.terminate();
    first.waitForFinished(60000);
  }
  ASSERT_TRUE(ended) << ReadText(UserSettings() + "logs/system/system.log").toStdString();
  EXPECT_EQ(first.exitCode(), 0);
  ExpectCleanStartAndClose(UserSettings());
}

// The main program under `timeout`: its process id (the child of timeout's).
pid_t ChildOf(qint64 Pid) {
  QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(Pid));
  if (!children.open(QIODevice::ReadOnly))
    return -1;
  return static_cast<pid_t>(children.readAll().trimmed().split(' ').value(0).toInt());
}

// The peak resident memory of a process in kB.
qint64 PeakMemory(pid_t Pid) {
  QFile status(QStringLiteral("/proc/%1/status").arg(Pid));
  if (!status.open(QIODevice::ReadOnly))
    return -1;
  for (const QByteArray &line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:"))
      return line.mid(6).trimmed().split(' ').value(0).toLongLong();
  return -1;
}

TEST_F(ProgramTest, TheHandOverServesABoundedNumberOfConnectionsAndBytes) {
  ASSERT_TRUE(QDir().mkpath(UserSettings()));
  QProcess first;
  Prepare(first, KOVRA_MAIN_PROGRAM, {});
  first.start();
  ASSERT_TRUE(WaitForSocket(first));
  const pid_t program = ChildOf(first.processId());
  ASSERT_GT(program, 0);
  const qint64 before = PeakMemory(program);

  // 300 connections, each announcing a whole frame and sending 600 KiB of
  // it, none finishing.
  QByteArray half(8 + 600 * 1024, 'x');
  qToBigEndian<quint32>(DiffVariables::CopyDataIdentifier, half.data());
  qToBigEndian<quint32>(1u << 20, half.data() + 4);
  const QByteArray socketPath = QFile::encodeName(SocketPath());
  std::vector<int> clients;
  for (int i = 0; i < 300; ++i) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.constData(), socketPath.size());
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0) {
      ::close(fd);
      continue;
    }
    [[maybe_unused]] const ssize_t sent =
        ::send(fd, half.constData(), half.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    clients.push_back(fd);
  }
  ASSERT_FALSE(clients.empty());
  // Every one of them is dropped: at once beyond the connection or byte
  // limit, the rest once they have held half a frame for too long.
  for (const int fd : clients) {
    pollfd p{fd, POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, testsupport::kWaitLimitMs), 1);
    char buffer[16];
    EXPECT_LE(::read(fd, buffer, sizeof buffer), 0);
    ::close(fd);
  }
  const qint64 after = PeakMemory(program);
  EXPECT_LT(after - before, 64 * 1024) << before << " kB before, " << after << " kB after";
  // A real hand-over still reaches it.
  ExitInstance(first);
}

TEST(HandOver, FramesKeepCaseAndForeignFramesAreRefused) {
  QByteArray buffer = EncodeHandOverFrame("setforeground", DiffVariables::CopyDataIdentifier) +
                      EncodeHandOverFrame(BuildHandOverText({" -RunProfile ", "My Rizero"}),
                                          DiffVariables::CopyDataIdentifier);
  const QByteArray tail = buffer.right(5);
  buffer.chop(5);
  QStringList texts;
  ASSERT_EQ(DecodeHandOverFrames(buffer, texts, DiffVariables::CopyDataIdentifier),
            TFrameCheck::Complete);
  EXPECT_EQ(texts, QStringList{"setforeground"});
  buffer += tail;
  ASSERT_EQ(DecodeHandOverFrames(buffer, texts, DiffVariables::CopyDataIdentifier),
            TFrameCheck::Complete);
  EXPECT_EQ(texts, (QStringList{"setforeground", "\"-RunProfile\" \"My Rizero\""}));
  EXPECT_TRUE(buffer.isEmpty());

  QByteArray foreign = EncodeHandOverFrame("-exit", 1u);
  EXPECT_EQ(DecodeHandOverFrames(foreign, texts, DiffVariables::CopyDataIdentifier),
            TFrameCheck::Foreign);
  // The longest frame is taken; one byte more is refused from its header,
  // with the length it announced.
  QByteArray longest =
      EncodeHandOverFrame(QString(kMaxHandOverFrameBytes, 'x'), DiffVariables::CopyDataIdentifier);
  EXPECT_EQ(DecodeHandOverFrames(longest, texts, DiffVariables::CopyDataIdentifier),
            TFrameCheck::Complete);
  EXPECT_EQ(texts.last().size(), qsizetype(kMaxHandOverFrameBytes));
  QByteArray huge = EncodeHandOverFrame("", DiffVariables::CopyDataIdentifier);
  qToBigEndian<quint32>(kMaxHandOverFrameBytes + 1, huge.data() + 4);
  quint32 announced = 0;
  EXPECT_EQ(DecodeHandOverFrames(huge, texts, DiffVariables::CopyDataIdentifier, &announced),
            TFrameCheck::TooLong);
  EXPECT_EQ(announced, kMaxHandOverFrameBytes + 1);
}

} // namespace
