// The hand-over between two built programs, out of process: a handed-over
// "-exit" closes an instance with several scheduled profiles cleanly, and
// only after the runs of the requests it took before, a command handed over
// while the instance is still starting is taken, silent
// and trickling connections give their places back, a socket folder too
// long for a local socket falls back (and where none fits, the start says
// how long the path would be), a start on a display hands nothing to an
// instance without one, and a hand-over the instance cannot take ends the
// second start with its own status and a line on its error output. A
// command a stopped start kept runs only in the next start of its session
// and of its hours, and never closes the window that start shows.
#include "program_fixture.h"

#include "app/single_instance.h"
#include "support/privileged.h"
#include "support/virtual_display.h"
#include "support/wait_for.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// The status of a second start whose hand-over the instance did not take.
constexpr int kHandOverFailed = 3;

QString ScheduledProfile(const QString &Name, int Number) {
  return QStringLiteral("[%1]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E%2}\r\n"
                        "intervalmode=imEveryMinutes\r\ninterval=30\r\nshowpreview=0\r\n")
      .arg(Name)
      .arg(Number, 3, 10, QLatin1Char('0'));
}

// Connects to Socket without sending anything; -1 when it cannot.
int ConnectSilently(const QByteArray &Socket) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, Socket.constData(),
              std::min<size_t>(Socket.size(), sizeof(address.sun_path) - 1));
  if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0)
    return fd;
  if (fd >= 0)
    ::close(fd);
  return -1;
}

// True once the instance has closed the connection Fd.
bool DroppedByInstance(int Fd) {
  pollfd p{Fd, POLLIN, 0};
  if (::poll(&p, 1, testsupport::kWaitLimitMs) != 1)
    return false;
  char byte = 0;
  return ::read(Fd, &byte, 1) <= 0;
}

// Stands between the second starts and the instance: the instance's socket
// is moved aside and the proxy listens in its place, handing each frame on
// and each answer back. The answer to the first command text it hands on is
// lost (the connection is cut at that moment, as a start under load sees
// it) or, Late, held back until the test lets it go (as a busy instance
// answers); every later connection is held until then.
class THandOverProxy {
public:
  enum class TFirstAnswer { Lost, Late };
  explicit THandOverProxy(TFirstAnswer First = TFirstAnswer::Lost) : first_(First) {}
  THandOverProxy(const THandOverProxy &) = delete;
  THandOverProxy &operator=(const THandOverProxy &) = delete;
  ~THandOverProxy() {
    if (thread_.joinable()) {
      Signal(stop_);
      thread_.join();
    }
    for (const int fd : {listen_, stop_, release_})
      if (fd >= 0)
        ::close(fd);
  }

  bool Start(const QString &Socket) {
    const QByteArray path = QFile::encodeName(Socket);
    instance_ = path + ".instance";
    if (::rename(path.constData(), instance_.constData()) != 0)
      return false;
    listen_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    stop_ = ::eventfd(0, EFD_CLOEXEC);
    release_ = ::eventfd(0, EFD_CLOEXEC);
    const sockaddr_un address = Address(path);
    if (listen_ < 0 || stop_ < 0 || release_ < 0 ||
        ::bind(listen_, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0 ||
        ::listen(listen_, 16) != 0)
      return false;
    thread_ = std::thread([this] { Serve(); });
    return true;
  }
  // The connections held so far go on, and every later one.
  void Release() { Signal(release_); }
  // The command texts handed on, and the answers lost.
  int Commands() const { return commands_.load(); }
  int Lost() const { return lost_.load(); }

private:
  static sockaddr_un Address(const QByteArray &Path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, Path.constData(),
                std::min<size_t>(Path.size(), sizeof(address.sun_path) - 1));
    return address;
  }
  static void Signal(int Fd) {
    const quint64 one = 1;
    [[maybe_unused]] const auto written = ::write(Fd, &one, sizeof one);
  }
  // Waits until Fd can be read, or the proxy stops (false).
  bool WaitFor(int Fd) const {
    for (;;) {
      pollfd fds[2] = {{Fd, POLLIN, 0}, {stop_, POLLIN, 0}};
      if (::poll(fds, 2, testsupport::kWaitLimitMs) <= 0)
        return false;
      if (fds[1].revents)
        return false;
      if (fds[0].revents)
        return true;
    }
  }
  void Serve() {
    for (int connection = 1; WaitFor(listen_); ++connection) {
      const int client = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0)
        continue;
      if (connection == 1 || WaitFor(release_))
        Relay(client, connection == 1 ? first_ : std::optional<TFirstAnswer>());
      ::close(client);
    }
  }
  // Hands each whole frame of Client on to the instance and its one-byte
  // answer back, until Client ends; First: what becomes of the answer to
  // the command text.
  void Relay(int Client, std::optional<TFirstAnswer> First) {
    const int instance = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = Address(instance_);
    if (instance < 0 ||
        ::connect(instance, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0) {
      if (instance >= 0)
        ::close(instance);
      return;
    }
    QByteArray buffer;
    char chunk[4096];
    while (WaitFor(Client)) {
      const ssize_t n = ::read(Client, chunk, sizeof chunk);
      if (n <= 0)
        break;
      buffer.append(chunk, n);
      while (buffer.size() >= 8) {
        const quint32 length = qFromBigEndian<quint32>(buffer.constData() + 4);
        if (quint32(buffer.size()) < 8 + length)
          break;
        const QByteArray frame = buffer.left(8 + qsizetype(length));
        buffer.remove(0, frame.size());
        char answer = 0;
        if (::send(instance, frame.constData(), frame.size(), MSG_NOSIGNAL) != frame.size() ||
            !WaitFor(instance) || ::read(instance, &answer, 1) != 1) {
          ::close(instance);
          return;
        }
        const bool command = frame.contains("runprofile");
        if (command)
          ++commands_;
        if (command && First == TFirstAnswer::Lost) {
          ++lost_;
          ::close(instance);
          return;
        }
        if (command && First == TFirstAnswer::Late && !WaitFor(release_)) {
          ::close(instance);
          return;
        }
        if (::send(Client, &answer, 1, MSG_NOSIGNAL) != 1) {
          ::close(instance);
          return;
        }
      }
    }
    ::close(instance);
  }

  const TFirstAnswer first_;
  QByteArray instance_;
  int listen_ = -1;
  int stop_ = -1;
  int release_ = -1;
  std::atomic<int> commands_{0};
  std::atomic<int> lost_{0};
  std::thread thread_;
};

class HandOverTest : public ProgramTest {
protected:
  // Starts the instance in Env and waits until it answers at Socket and
  // has its system log.
  bool StartInstance(QProcess &Instance, const QProcessEnvironment &Env, const QString &Socket,
                     const QStringList &Args = {}) {
    Prepare(Instance, KOVRA_MAIN_PROGRAM, Args, Env);
    Instance.start();
    if (!Instance.waitForStarted())
      return false;
    const pid_t pid = pid_t(Instance.processId());
    return testsupport::WaitForFileWhileRunning(Socket, pid) &&
           testsupport::WaitForFileWhileRunning(SystemLog(), pid);
  }
  // A profile Name copying source/file.txt into destination/ (Number makes
  // its GUID).
  bool WriteCopyProfile(const QString &Name, int Number) {
    const QString source = Path("source/");
    return WriteBytes(source + "file.txt", "data") &&
           WriteProfiles(QStringLiteral("[%1]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E%2}\r\n"
                                        "sourcedir=%3\r\ndestinationdir=%4\r\n"
                                        "copymode=_SimpleCopy\r\n")
                             .arg(Name)
                             .arg(Number, 3, 10, QLatin1Char('0'))
                             .arg(source, Path("destination/")));
  }
  // The limit of open files that leaves Process Free numbers (the lowest
  // ones its descriptors leave; those above the limit stay open); 0 when
  // its descriptors cannot be listed.
  static int LimitLeaving(pid_t Process, int Free) {
    QSet<int> open;
    for (const QString &fd : QDir(QStringLiteral("/proc/%1/fd").arg(Process))
                                 .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
      open.insert(fd.toInt());
    if (open.isEmpty())
      return 0;
    int limit = 0;
    for (int free = 0; free < Free; ++limit)
      if (!open.contains(limit))
        ++free;
    return limit;
  }
  // A start in Env (its socket at Socket) that waits out its start delay
  // takes a second start's command line Args, and the session's end
  // (SIGTERM) ends it before its start is done: it stops, and keeps the
  // command for the next start.
  void KeepACommandInAStoppedStart(const QStringList &Args, const QProcessEnvironment &Env,
                                   const QString &Socket) {
    ASSERT_TRUE(
        WriteBytes(UserSettings() + "settings.dat", "[settings]\r\ndelayprogramstart=60\r\n"));
    {
      QProcess waiting;
      const TEndsInOrder guard{waiting};
      Prepare(waiting, KOVRA_MAIN_PROGRAM, {}, Env);
      waiting.start();
      ASSERT_TRUE(waiting.waitForStarted());
      ASSERT_TRUE(testsupport::WaitForFileWhileRunning(Socket, pid_t(waiting.processId())));
      EXPECT_EQ(RunWith(KOVRA_MAIN_PROGRAM, Args, Env).ExitCode, 0);
      waiting.terminate();
      ASSERT_TRUE(waiting.waitForFinished(RunWaitMs()));
      EXPECT_EQ(waiting.exitCode(), 1) << "the start stopped";
    }
    ASSERT_TRUE(QFile::remove(UserSettings() + "settings.dat"));
  }
  // Waits for the instance's end; true when it ended by itself.
  bool WaitForEnd(QProcess &Instance) {
    if (Instance.waitForFinished(180000))
      return true;
    Instance.terminate();
    Instance.waitForFinished(60000);
    return false;
  }
};

TEST_F(HandOverTest, AHandedOverExitClosesAnInstanceWithScheduledProfilesTryAfterTry) {
  ASSERT_TRUE(WriteProfiles(ScheduledProfile("Morning", 1) + ScheduledProfile("Evening", 2) +
                            ScheduledProfile("Night", 3)));
  for (int attempt = 1; attempt <= 3; ++attempt) {
    SCOPED_TRACE(attempt);
    QProcess first;
    const TEndsInOrder guard{first};
    ASSERT_TRUE(StartInstance(first, Environment(), SocketPath()));
    // A command whose line shows that the instance has started: the
    // "-exit" after it reaches the instance at work, not one still starting.
    const QString group = QStringLiteral("Nobody%1").arg(attempt);
    EXPECT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-rungroup", group}), 0);
    ASSERT_TRUE(testsupport::WaitForFileContent(SystemLog(), [&](const QByteArray &Log) {
      return Log.contains("the group \"" + group.toUtf8() + "\" has no active profile");
    }));
    EXPECT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-exit"}), 0);
    ASSERT_TRUE(WaitForEnd(first)) << ReadText(SystemLog()).toStdString();
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0) << ReadText(SystemLog()).toStdString();
    EXPECT_EQ(ReadText(SystemLog()).count("Kovra Rizero closed"), attempt);
  }
}

TEST_F(HandOverTest, ARunHandedOverWhileTheInstanceStartsIsTakenAndRun) {
  ASSERT_TRUE(WriteCopyProfile("Early", 11));
  for (int attempt = 1; attempt <= 3; ++attempt) {
    SCOPED_TRACE(attempt);
    QFile::remove(Path("destination/file.txt"));
    // The second start follows the first at once: whichever of them holds
    // the lock first, the other hands its command line over to it.
    QProcess first;
    const TEndsInOrder guard{first};
    Prepare(first, KOVRA_MAIN_PROGRAM, {});
    first.start();
    ASSERT_TRUE(first.waitForStarted());
    const TProgramRun second =
        RunWith(KOVRA_MAIN_PROGRAM, {"-runprofile", "Early", "-nopreview", "-exit"}, Environment());
    EXPECT_EQ(second.ExitCode, 0) << second.Errors.toStdString();
    ASSERT_TRUE(testsupport::WaitForFileContent(SystemLog(), [attempt](const QByteArray &Log) {
      return Log.count("Profile run \"Early\" finished") >= attempt;
    })) << ReadText(SystemLog()).toStdString();
    // The run asked for "-exit": the instance that ran it ends by itself.
    ASSERT_TRUE(WaitForEnd(first));
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_EQ(ReadText(Path("destination/file.txt")), "data");
  }
}

// Every run request the instance took runs before it ends: "-runprofile"
// and "-exit" right after it run the profile once, and two requests and an
// "-exit" in a script run both. The "-exit" waits for them as "-exit" on
// their own command line would.
TEST_F(HandOverTest, RunRequestsTakenBeforeAnExitRunBeforeTheInstanceEnds) {
  const QString source = Path("source/");
  ASSERT_TRUE(WriteBytes(source + "file.txt", "data"));
  QString profiles;
  for (const char *name : {"A", "B"})
    profiles += QStringLiteral("[%1]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E0%1%1}\r\n"
                               "sourcedir=%2\r\ndestinationdir=%3\r\ncopymode=_SimpleCopy\r\n")
                    .arg(QLatin1String(name), source, Path(QStringLiteral("to%1/").arg(name)));
  ASSERT_TRUE(WriteProfiles(profiles));
  for (const QStringList &names : {QStringList{"A"}, QStringList{"A", "B"}}) {
    SCOPED_TRACE(names.join(' ').toStdString());
    QDir(Path("toA")).removeRecursively();
    QDir(Path("toB")).removeRecursively();
    QProcess first;
    const TEndsInOrder guard{first};
    ASSERT_TRUE(StartInstance(first, Environment(), SocketPath()));
    const qint64 from = QFileInfo(SystemLog()).size();
    for (const QString &name : names)
      EXPECT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-runprofile", name, "-nopreview"}), 0);
    EXPECT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-exit"}), 0);
    ASSERT_TRUE(WaitForEnd(first));
    EXPECT_EQ(first.exitCode(), 0);
    const QByteArray log = testsupport::ReadFile(SystemLog()).mid(from);
    for (const QString &name : {QStringLiteral("A"), QStringLiteral("B")}) {
      const bool asked = names.contains(name);
      EXPECT_EQ(log.count("Profile run \"" + name.toUtf8() + "\" finished"), asked ? 1 : 0)
          << log.toStdString();
      EXPECT_EQ(ReadText(Path(QStringLiteral("to%1/file.txt").arg(name))), asked ? "data" : "");
    }
  }
}

// A second start whose hand-over lost its answer (the connection was cut
// once the instance had taken the command) tries again, and the instance
// knows the command by the start that sent it: the profile runs once,
// also when the repeat comes after that run has ended.
TEST_F(HandOverTest, AHandOverRepeatedAfterALostAnswerRunsItsProfileOnce) {
  ASSERT_TRUE(WriteCopyProfile("Once", 21));
  QProcess first;
  const TEndsInOrder guard{first};
  ASSERT_TRUE(StartInstance(first, Environment(), SocketPath()));
  THandOverProxy proxy;
  ASSERT_TRUE(proxy.Start(SocketPath()));

  QProcess second;
  const TEndsInOrder secondGuard{second};
  Prepare(second, KOVRA_MAIN_PROGRAM, {"-runprofile", "Once", "-nopreview"}, Environment());
  second.start();
  // The first hand-over was taken and its profile ran; only then does the
  // start's repeat reach the instance.
  ASSERT_TRUE(testsupport::WaitForFileContent(SystemLog(), [](const QByteArray &Log) {
    return Log.contains("Profile run \"Once\" finished");
  })) << ReadText(SystemLog()).toStdString();
  EXPECT_EQ(proxy.Lost(), 1);
  proxy.Release();
  ASSERT_TRUE(second.waitForFinished(RunWaitMs()));
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(proxy.Commands(), 2) << "the start tried again";

  ExitInstance(first);
  const QString log = ReadText(SystemLog());
  EXPECT_EQ(log.count("Profile run \"Once\" started"), 1) << log.toStdString();
  EXPECT_EQ(ReadText(Path("destination/file.txt")), "data");
}

// The instance takes the command at once but its answer comes late, long
// after the second start's step of waiting for it (shortened here): the
// instance runs, so the start waits on and ends as its command was taken,
// never saying it was not.
TEST_F(HandOverTest, AnAnswerThatComesLateIsWaitedForAndNotTakenForARefusal) {
  ASSERT_TRUE(WriteCopyProfile("Late", 31));
  QProcess first;
  const TEndsInOrder guard{first};
  ASSERT_TRUE(StartInstance(first, Environment(), SocketPath()));
  THandOverProxy proxy(THandOverProxy::TFirstAnswer::Late);
  ASSERT_TRUE(proxy.Start(SocketPath()));

  QProcessEnvironment env = Environment();
  env.insert("KOVRA_HANDOVER_STEP_MS", "1");
  QProcess second;
  const TEndsInOrder secondGuard{second};
  Prepare(second, KOVRA_MAIN_PROGRAM, {"-runprofile", "Late", "-nopreview"}, env);
  second.setProcessChannelMode(QProcess::SeparateChannels);
  second.setStandardOutputFile(QProcess::nullDevice());
  second.start();
  // The command was taken and its profile has run; the answer still waits.
  ASSERT_TRUE(testsupport::WaitForFileContent(SystemLog(), [](const QByteArray &Log) {
    return Log.contains("Profile run \"Late\" finished");
  })) << ReadText(SystemLog()).toStdString();
  proxy.Release();
  ASSERT_TRUE(second.waitForFinished(RunWaitMs()));
  const QString errors = QString::fromUtf8(second.readAllStandardError());
  EXPECT_EQ(second.exitCode(), 0) << errors.toStdString();
  EXPECT_FALSE(errors.contains("did not take this command line")) << errors.toStdString();
  EXPECT_EQ(proxy.Commands(), 1);

  ExitInstance(first);
  EXPECT_EQ(ReadText(SystemLog()).count("Profile run \"Late\" started"), 1);
  EXPECT_EQ(ReadText(Path("destination/file.txt")), "data");
}

TEST_F(HandOverTest, SilentConnectionsGiveTheirPlacesBackToLaterHandOvers) {
  QProcess first;
  const TEndsInOrder guard{first};
  ASSERT_TRUE(StartInstance(first, Environment(), SocketPath()));
  // As many connections as the instance serves at once, none sending a
  // byte: each is dropped in time, and a hand-over reaches the instance.
  const QByteArray socket = QFile::encodeName(SocketPath());
  std::vector<int> silent;
  for (int i = 0; i < 16; ++i) {
    const int fd = ConnectSilently(socket);
    ASSERT_GE(fd, 0);
    silent.push_back(fd);
  }
  for (const int fd : silent) {
    EXPECT_TRUE(DroppedByInstance(fd));
    ::close(fd);
  }
  EXPECT_EQ(Run(KOVRA_MAIN_PROGRAM, {"-exit"}), 0);
  ASSERT_TRUE(WaitForEnd(first));
  EXPECT_EQ(first.exitCode(), 0);
}

// Connections that bring a frame one byte at a time hold every place the
// instance serves; a real hand-over still gets through, taking the place of
// the one that has waited longest, and the trickling ones end in time.
TEST_F(HandOverTest, TricklingConnectionsDoNotKeepAHandOverOut) {
  QProcess first;
  const TEndsInOrder guard{first};
  ASSERT_TRUE(StartInstance(first, Environment(), SocketPath()));
  const QByteArray socket = QFile::encodeName(SocketPath());
  const QByteArray frame = EncodeHandOverFrame("-exit", DiffVariables::CopyDataIdentifier);
  std::vector<int> slow;
  for (int i = 0; i < 16; ++i) {
    const int fd = ConnectSilently(socket);
    ASSERT_GE(fd, 0);
    // The first byte of a frame, the rest never.
    ASSERT_EQ(::send(fd, frame.constData(), 1, MSG_NOSIGNAL), 1);
    slow.push_back(fd);
  }
  const TProgramRun second = RunWith(KOVRA_MAIN_PROGRAM, {"-exit"}, Environment());
  EXPECT_EQ(second.ExitCode, 0) << second.Errors.toStdString();
  ASSERT_TRUE(WaitForEnd(first));
  EXPECT_EQ(first.exitCode(), 0);
  for (const int fd : slow) {
    EXPECT_TRUE(DroppedByInstance(fd));
    ::close(fd);
  }
}

// Where no folder is short enough for the socket (the runtime folder, the
// temporary folder and the cache folder all too deep), the start refuses
// and says how long the socket's path would be in the runtime folder.
TEST_F(HandOverTest, AStartWhereNoSocketPathFitsNamesTheLength) {
  const QString runtime = Path("run-") + QString(60, QLatin1Char('r'));
  ASSERT_TRUE(QDir().mkpath(runtime));
  ASSERT_EQ(::chmod(QFile::encodeName(runtime).constData(), 0700), 0);
  const QString temp = Path("tmp-") + QString(60, QLatin1Char('t'));
  ASSERT_TRUE(QDir().mkpath(temp));
  QProcessEnvironment env = Environment();
  env.insert("XDG_RUNTIME_DIR", runtime);
  env.insert("TMPDIR", temp);
  env.insert("XDG_CACHE_HOME", Path("cache-") + QString(60, QLatin1Char('c')));
  const qsizetype bytes =
      QFile::encodeName(runtime + "/kovra-rizero-" + DiffVariables::SingleInstanceName + ".socket")
          .size();
  const TProgramRun run = RunWith(KOVRA_MAIN_PROGRAM, {"-exit"}, env);
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_TRUE(run.Errors.contains(QStringLiteral("in the folder\n%1\nthe path of its socket would "
                                                 "be %2 bytes long, and a local socket holds at "
                                                 "most 107.")
                                      .arg(runtime)
                                      .arg(bytes)))
      << run.Errors.toStdString();
  EXPECT_FALSE(run.Errors.contains("belongs to another user")) << run.Errors.toStdString();
}

// An instance that runs without a display (started by a scheduler or in an
// ssh session) could never show a window to a start on the desktop: such a
// start hands it nothing, says which process is in the way and how to end
// it, and ends with 3. The "-exit" it names does reach the instance.
TEST_F(HandOverTest, AStartOnADisplayHandsNothingToAnInstanceWithoutOne) {
  if (!testsupport::TVirtualDisplay::Installed())
    KV_SKIP_OR_FAIL("Xvfb is not installed");
  testsupport::TVirtualDisplay display;
  ASSERT_TRUE(display.Start()) << display.Error.toStdString();
  const QProcessEnvironment onDisplay = testsupport::OnDisplay(Environment(), display);

  QProcess first;
  const TEndsInOrder guard{first};
  ASSERT_TRUE(StartInstance(first, Environment(), SocketPath()));
  QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(first.processId()));
  ASSERT_TRUE(children.open(QIODevice::ReadOnly));
  const QString instance = QString::fromLatin1(children.readAll().trimmed().split(' ').value(0));
  for (const QStringList &args : {QStringList{}, QStringList{"-runprofile", "Daily", "-exit"}}) {
    SCOPED_TRACE(args.join(' ').toStdString());
    const TProgramRun second = RunWith(KOVRA_MAIN_PROGRAM, args, onDisplay);
    EXPECT_EQ(second.ExitCode, 3) << second.Errors.toStdString();
    EXPECT_EQ(second.Errors.count('\n'), 1) << second.Errors.toStdString();
    EXPECT_TRUE(second.Errors.contains("runs without a display (process " + instance + ")"))
        << second.Errors.toStdString();
    EXPECT_TRUE(second.Errors.contains("\"kovra -exit\"")) << second.Errors.toStdString();
  }
  EXPECT_FALSE(ReadText(SystemLog()).contains("Daily"));
  EXPECT_EQ(RunWith(KOVRA_MAIN_PROGRAM, {"-exit"}, onDisplay).ExitCode, 0);
  ASSERT_TRUE(WaitForEnd(first));
  EXPECT_EQ(first.exitCode(), 0);
}

TEST_F(HandOverTest, ARuntimeFolderTooDeepForASocketFallsBackToAFolderOfOurOwn) {
  // A temporary folder short enough for the fallback's socket path.
  QTemporaryDir shortTemp(QStringLiteral("/tmp/kv-XXXXXX"));
  ASSERT_TRUE(shortTemp.isValid());
  // A private runtime folder of 60 characters: the socket's path in it
  // would not fit a local socket address.
  QString runtime = Path("r");
  ASSERT_LT(runtime.size(), 60);
  runtime += QString(60 - runtime.size(), QLatin1Char('r'));
  ASSERT_TRUE(QDir().mkpath(runtime));
  ::chmod(QFile::encodeName(runtime).constData(), 0700);
  QProcessEnvironment env = Environment();
  env.insert("XDG_RUNTIME_DIR", runtime);
  env.insert("TMPDIR", shortTemp.path());
  const QString socket = shortTemp.path() +
                         QStringLiteral("/kovra-rizero-%1/kovra-rizero-").arg(::getuid()) +
                         QString(DiffVariables::SingleInstanceName) + ".socket";

  QProcess first;
  const TEndsInOrder guard{first};
  ASSERT_TRUE(StartInstance(first, env, socket)) << ReadText(SystemLog()).toStdString();
  EXPECT_EQ(RunWith(KOVRA_MAIN_PROGRAM, {"-exit"}, env).ExitCode, 0);
  ASSERT_TRUE(WaitForEnd(first)) << ReadText(SystemLog()).toStdString();
  EXPECT_EQ(first.exitCode(), 0) << ReadText(SystemLog()).toStdString();
  EXPECT_FALSE(ReadText(SystemLog()).contains("cannot be taken"));
}

TEST_F(HandOverTest, AnOverLongCommandIsRefusedWithALogLineAndTheSecondStartSaysSo) {
  QProcess first;
  const TEndsInOrder guard{first};
  ASSERT_TRUE(StartInstance(first, Environment(), SocketPath()));
  // More than a mebibyte of command line in arguments of 110 KiB (one
  // argument may hold at most 128 KiB).
  QStringList args{"-runprofile"};
  for (int i = 0; i < 10; ++i)
    args << QString(110 * 1024, QLatin1Char('n'));
  const TProgramRun second = RunWith(KOVRA_MAIN_PROGRAM, args, Environment());
  EXPECT_EQ(second.ExitCode, kHandOverFailed);
  EXPECT_TRUE(second.Errors.contains("did not take this command line"))
      << second.Errors.left(500).toStdString();
  ASSERT_TRUE(testsupport::WaitForFileContent(SystemLog(), [](const QByteArray &Log) {
    return Log.contains("A handed-over command of ") && Log.contains(" bytes was refused");
  }));
  // The instance goes on taking commands.
  ExitInstance(first);
}

TEST_F(HandOverTest, AnInstanceThatCannotListenSaysSoInItsSystemLog) {
  // Something that is no socket where the socket belongs.
  ASSERT_TRUE(QDir().mkpath(SocketPath()));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(SystemLog()).absolutePath()));
  QProcess first;
  const TEndsInOrder guard{first};
  Prepare(first, KOVRA_MAIN_PROGRAM, {});
  first.start();
  ASSERT_TRUE(testsupport::WaitForFileContent(SystemLog(), [](const QByteArray &Log) {
    return Log.contains("Commands of later starts cannot be taken: the socket");
  })) << ReadText(SystemLog()).toStdString();
  // SIGTERM (handed on by timeout) while it may still be starting: held
  // until its loop runs, it ends the program in order.
  first.terminate();
  ASSERT_TRUE(first.waitForFinished(180000));
  EXPECT_EQ(first.exitCode(), 0);
  EXPECT_TRUE(ReadText(SystemLog()).contains("Kovra Rizero closed"));
}

// Near its limit of open files the instance cannot take every connection of
// a crowd that comes at once: those it has no descriptor for are closed
// (each sender tries again), it says so in its system log, and it goes on
// listening: once the crowd has gone, "-exit" of a later start reaches it.
TEST_F(HandOverTest, ConnectionsBeyondTheDescriptorLimitAreDroppedAndTheInstanceListensOn) {
  QProcess first;
  const TEndsInOrder guard{first};
  ASSERT_TRUE(StartInstance(first, Environment(), SocketPath()));
  const pid_t instance = testsupport::ChildProcessOf(pid_t(first.processId()));
  ASSERT_GT(instance, 0);
  // A limit that leaves the instance a few free numbers: fewer than the
  // connections it serves at once, where it gives the oldest one's place up
  // to a newcomer, so its accepts run out of numbers.
  constexpr int kFree = 8;
  const int limit = LimitLeaving(instance, kFree);
  ASSERT_GT(limit, 0);
  rlimit before{};
  ASSERT_EQ(::prlimit(instance, RLIMIT_NOFILE, nullptr, &before), 0);
  rlimit low = before;
  low.rlim_cur = rlim_t(limit);
  ASSERT_LE(low.rlim_cur, before.rlim_cur);
  const int crowd = kFree + 32;
  ASSERT_EQ(::prlimit(instance, RLIMIT_NOFILE, &low, nullptr), 0);

  const QByteArray socket = QFile::encodeName(SocketPath());
  std::vector<int> connections;
  for (int i = 0; i < crowd; ++i) {
    const int fd = ConnectSilently(socket);
    ASSERT_GE(fd, 0) << i;
    connections.push_back(fd);
  }
  // Each is closed by the instance: at once for want of a descriptor, or
  // as a silent one in time.
  for (const int fd : connections) {
    EXPECT_TRUE(DroppedByInstance(fd));
    ::close(fd);
  }
  ASSERT_EQ(::prlimit(instance, RLIMIT_NOFILE, &before, nullptr), 0);

  const TProgramRun exit = RunWith(KOVRA_MAIN_PROGRAM, {"-exit"}, Environment());
  EXPECT_EQ(exit.ExitCode, 0) << exit.Errors.toStdString();
  ASSERT_TRUE(WaitForEnd(first));
  EXPECT_EQ(first.exitCode(), 0);
  EXPECT_TRUE(ReadText(SystemLog())
                  .contains("A connection of a later start was dropped: no "
                            "descriptor was left to take it"))
      << ReadText(SystemLog()).toStdString();
}

// A limit of open files lowered under the running instance, to one free
// number below its highest descriptor: a run a later start asks for is
// taken, cannot run for want of descriptors, and says so in its run log
// and the system log; "-exit" of a later start still reaches the instance
// at that limit, and its close saves the settings (it holds descriptors
// back for that).
TEST_F(HandOverTest, ARequestUnderADescriptorLimitSaysWhyItDidNotRunAndExitStillCloses) {
  ASSERT_TRUE(WriteCopyProfile("Starved", 51));
  QProcess first;
  const TEndsInOrder guard{first};
  ASSERT_TRUE(StartInstance(first, Environment(), SocketPath()));
  const pid_t instance = testsupport::ChildProcessOf(pid_t(first.processId()));
  ASSERT_GT(instance, 0);
  const int limit = LimitLeaving(instance, 1);
  ASSERT_GT(limit, 0);
  rlimit low{};
  ASSERT_EQ(::prlimit(instance, RLIMIT_NOFILE, nullptr, &low), 0);
  low.rlim_cur = rlim_t(limit);
  ASSERT_EQ(::prlimit(instance, RLIMIT_NOFILE, &low, nullptr), 0);

  const TProgramRun request =
      RunWith(KOVRA_MAIN_PROGRAM, {"-runprofile", "Starved", "-nopreview"}, Environment());
  EXPECT_EQ(request.ExitCode, 0) << request.Errors.toStdString();
  ASSERT_TRUE(testsupport::WaitForFileContent(SystemLog(), [](const QByteArray &Log) {
    return Log.contains("Profile run \"Starved\" finished");
  })) << ReadText(SystemLog()).toStdString();
  EXPECT_FALSE(QFileInfo::exists(Path("destination/file.txt")));
  // The run's block is written once its queue has ended.
  const QString runLog =
      UserSettings() + "logs/log-" + QDate::currentDate().toString("yyyyMMdd") + ".log";
  EXPECT_TRUE(testsupport::WaitForFileContent(
      runLog, [](const QByteArray &Log) { return Log.contains("Too many open files"); }))
      << ReadText(runLog).toStdString() << ReadText(SystemLog()).toStdString();

  const TProgramRun exit = RunWith(KOVRA_MAIN_PROGRAM, {"-exit"}, Environment());
  EXPECT_EQ(exit.ExitCode, 0) << exit.Errors.toStdString();
  ASSERT_TRUE(WaitForEnd(first));
  EXPECT_EQ(first.exitCode(), 0);
  EXPECT_TRUE(ReadText(SystemLog()).contains("Kovra Rizero closed"))
      << ReadText(SystemLog()).toStdString();
  EXPECT_TRUE(ReadText(UserSettings() + "settings.dat").contains("correctshutdown=1"));
}

} // namespace

namespace {

// A start waits out its start delay; a scheduler's "-runprofile Kept
// -nopreview -exit" is handed to it; the session ends (SIGTERM) before the
// start does, and the start keeps the command for the next one. The user
// then opens the program: a command kept in this session in the last hours
// runs there, but its "-exit" does not close the window the user opened;
// one kept days ago, before the system last started or in another session
// runs nothing, and one line of the system log says so. The same where no
// runtime folder is set and the kept file lies in the temporary folder,
// which outlives the session.
TEST_F(HandOverTest, ACommandKeptByAStoppedStartRunsOnlyInItsSessionAndClosesNoWindow) {
  ASSERT_TRUE(WriteCopyProfile("Kept", 41));
  QTemporaryDir shortTemp(QStringLiteral("/tmp/kv-XXXXXX"));
  ASSERT_TRUE(shortTemp.isValid());
  QProcessEnvironment withoutRuntime = Environment();
  withoutRuntime.remove("XDG_RUNTIME_DIR");
  withoutRuntime.insert("TMPDIR", shortTemp.path());
  const QString tempFolder = shortTemp.path() + QStringLiteral("/kovra-rizero-%1/").arg(::getuid());
  const QString base = QStringLiteral("kovra-rizero-") + DiffVariables::SingleInstanceName;
  enum class Change { None, Age, Boot, Session };
  const struct {
    const char *Name;
    bool Runtime;
    Change Made;
    const char *Said; // the line of a command not carried out
  } cases[] = {
      {"kept now", true, Change::None, nullptr},
      {"kept three days ago", true, Change::Age, "is carried out within 3 hours"},
      {"kept before the system started", true, Change::Boot, "before the system last started"},
      {"kept in another session", true, Change::Session, "kept in another session"},
      {"kept three days ago in the temporary folder", false, Change::Age,
       "is carried out within 3 hours"},
      {"kept now in the temporary folder", false, Change::None, nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    const QProcessEnvironment env = c.Runtime ? Environment() : withoutRuntime;
    const QString folder = c.Runtime ? Path("run/") : tempFolder;
    const QString socket = folder + base + ".socket";
    const QString pending = folder + base + ".pending";
    QFile::remove(Path("destination/file.txt"));

    KeepACommandInAStoppedStart({"-runprofile", "Kept", "-nopreview", "-exit"}, env, socket);
    ASSERT_TRUE(QFileInfo::exists(pending));

    if (c.Made == Change::Age) {
      const timespec threeDaysAgo{::time(nullptr) - 3 * 24 * 3600, 0};
      const timespec times[2] = {threeDaysAgo, threeDaysAgo};
      ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(pending).constData(), times, 0), 0);
    } else if (c.Made != Change::None) {
      // The first frame says where the commands were kept.
      QByteArray frames = testsupport::ReadFile(pending);
      QStringList texts;
      ASSERT_EQ(DecodeHandOverFrames(frames, texts, DiffVariables::CopyDataIdentifier),
                TFrameCheck::Complete);
      ASSERT_FALSE(texts.isEmpty());
      ASSERT_TRUE(texts.first().startsWith("kept boot=")) << texts.first().toStdString();
      texts.first().replace(
          QRegularExpression(c.Made == Change::Boot ? "boot=\\S+" : "session=\\S+"),
          c.Made == Change::Boot ? "boot=00000000-0000-0000-0000-000000000000" : "session=another");
      QByteArray forged;
      for (const QString &text : texts)
        forged += EncodeHandOverFrame(text, DiffVariables::CopyDataIdentifier);
      ASSERT_TRUE(WriteBytes(pending, forged));
    }

    // The user opens the program.
    const qint64 from = QFileInfo(SystemLog()).size();
    QProcess opened;
    const TEndsInOrder guard{opened};
    ASSERT_TRUE(StartInstance(opened, env, socket));
    const auto log = [&] { return testsupport::ReadFile(SystemLog()).mid(from); };
    if (!c.Said) {
      ASSERT_TRUE(testsupport::WaitForFileContent(SystemLog(), [&](const QByteArray &) {
        return log().contains("Profile run \"Kept\" finished");
      })) << log().toStdString();
      EXPECT_EQ(ReadText(Path("destination/file.txt")), "data");
      EXPECT_TRUE(log().contains("asks to close the program; this start has a window of its "
                                 "own, which stays open"))
          << log().toStdString();
      // Still at work after the run: it takes the next command.
      EXPECT_EQ(RunWith(KOVRA_MAIN_PROGRAM, {"-rungroup", "Nobody"}, env).ExitCode, 0);
      ASSERT_TRUE(testsupport::WaitForFileContent(SystemLog(), [&](const QByteArray &) {
        return log().contains("the group \"Nobody\" has no active profile");
      }));
      EXPECT_EQ(opened.state(), QProcess::Running);
      EXPECT_FALSE(log().contains("Kovra Rizero closed")) << log().toStdString();
    } else {
      ASSERT_TRUE(testsupport::WaitForFileContent(SystemLog(), [&](const QByteArray &) {
        return log().contains(c.Said);
      })) << log().toStdString();
    }
    EXPECT_EQ(RunWith(KOVRA_MAIN_PROGRAM, {"-exit"}, env).ExitCode, 0);
    ASSERT_TRUE(WaitForEnd(opened));
    EXPECT_EQ(opened.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(pending));
    if (c.Said) {
      // The kept command, and nothing of it run.
      EXPECT_EQ(log().count("that a start which stopped kept"), 1) << log().toStdString();
      EXPECT_FALSE(log().contains("Profile run \"Kept\"")) << log().toStdString();
      EXPECT_FALSE(QFileInfo::exists(Path("destination/file.txt")));
    }
  }
}

} // namespace

namespace {

// A command a stopped start kept is believed only where its file can be:
// the start that stopped kept "-runprofile Kept -nopreview" in a terminal
// of the login (its session variable names that terminal's session), and
// the user's next start, from an autostart entry of the same login (its
// session variable names another), finds at the file's name each of these
// in turn. The file as it was kept runs there; one dated at the clock's
// zero (as archive tools and copies leave it) or two hours ahead of the
// clock, one that group and others may write, a link to another user's
// file and a FIFO run nothing, each with one line of the system log (the
// FIFO holds no start before it listens, and the link's target stays as
// it is). A kept "-restart" restarts nothing of the start the user opened:
// it goes on, and a line says why.
TEST_F(HandOverTest, AKeptCommandRunsOnlyFromAFileOfTheUsersOwnKeptInItsLoginAtAKnownTime) {
  ASSERT_TRUE(WriteCopyProfile("Kept", 42));
  const QString base = QStringLiteral("kovra-rizero-") + DiffVariables::SingleInstanceName;
  const QString pending = Path("run/") + base + ".pending";
  const QByteArray pendingName = QFile::encodeName(pending);
  QProcessEnvironment terminal = Environment();
  terminal.insert("XDG_SESSION_ID", "3");
  QProcessEnvironment autostart = Environment();
  autostart.insert("XDG_SESSION_ID", "c7");

  KeepACommandInAStoppedStart({"-runprofile", "Kept", "-nopreview"}, terminal, SocketPath());
  const QByteArray kept = testsupport::ReadFile(pending);
  ASSERT_FALSE(kept.isEmpty());
  // The same file with "-restart" as its command.
  QByteArray frames = kept;
  QStringList texts;
  ASSERT_EQ(DecodeHandOverFrames(frames, texts, DiffVariables::CopyDataIdentifier),
            TFrameCheck::Complete);
  ASSERT_TRUE(texts.value(0).startsWith("kept ")) << texts.value(0).toStdString();
  const QByteArray restart =
      EncodeHandOverFrame(texts.first(), DiffVariables::CopyDataIdentifier) +
      EncodeHandOverFrame(BuildHandOverText({"-restart"}), DiffVariables::CopyDataIdentifier);

  enum class Shape { File, LinkToAnothersFile, Fifo };
  constexpr qint64 kNow = -1;
  const struct {
    const char *Name;
    Shape Made;
    QByteArray Content;
    mode_t Mode;
    qint64 Time;      // seconds since the clock's zero; kNow: as written
    const char *Said; // the line of a file or command not followed
  } cases[] = {
      {"kept in a terminal, taken by an autostart entry", Shape::File, kept, 0600, kNow, nullptr},
      {"dated at the clock's zero", Shape::File, kept, 0600, 0,
       "ahead of the clock or at its zero"},
      {"dated two hours ahead of the clock", Shape::File, kept, 0600, ::time(nullptr) + 2 * 3600,
       "ahead of the clock or at its zero"},
      {"writable by group and others", Shape::File, kept, 0666, kNow,
       "Other users may write the file of kept commands"},
      {"a link to another user's file", Shape::LinkToAnothersFile, kept, 0600, kNow,
       "is a symbolic link"},
      {"a FIFO", Shape::Fifo, QByteArray(), 0600, kNow, "is no regular file"},
      {"a kept restart", Shape::File, restart, 0600, kNow, "asks to restart the program"},
  };
  const QString target = Path("elsewhere/kept");
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    QFile::remove(Path("destination/file.txt"));
    ::unlink(pendingName.constData());
    switch (c.Made) {
    case Shape::File:
      ASSERT_TRUE(WriteBytes(pending, c.Content));
      ASSERT_EQ(::chmod(pendingName.constData(), c.Mode), 0);
      break;
    case Shape::LinkToAnothersFile:
      ASSERT_TRUE(WriteBytes(target, c.Content));
      // Another user's where the test may give it one.
      if (::getuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(target).constData(), 65534, 65534), 0);
      }
      ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), pendingName.constData()), 0);
      break;
    case Shape::Fifo:
      ASSERT_EQ(::mkfifo(pendingName.constData(), 0600), 0);
      break;
    }
    if (c.Time != kNow) {
      const timespec at{time_t(c.Time), 0};
      const timespec times[2] = {at, at};
      ASSERT_EQ(::utimensat(AT_FDCWD, pendingName.constData(), times, 0), 0);
    }

    // The user's next start.
    const qint64 from = QFileInfo(SystemLog()).size();
    QProcess opened;
    const TEndsInOrder guard{opened};
    ASSERT_TRUE(StartInstance(opened, autostart, SocketPath()));
    const auto log = [&] { return testsupport::ReadFile(SystemLog()).mid(from); };
    const QByteArray awaited = c.Said ? QByteArray(c.Said) : "Profile run \"Kept\" finished";
    ASSERT_TRUE(testsupport::WaitForFileContent(SystemLog(), [&](const QByteArray &) {
      return log().contains(awaited);
    })) << log().toStdString();
    // Still the same start, at work: it takes the next command.
    EXPECT_EQ(RunWith(KOVRA_MAIN_PROGRAM, {"-rungroup", "Nobody"}, autostart).ExitCode, 0);
    ASSERT_TRUE(testsupport::WaitForFileContent(SystemLog(), [&](const QByteArray &) {
      return log().contains("the group \"Nobody\" has no active profile");
    })) << log().toStdString();
    EXPECT_EQ(opened.state(), QProcess::Running);
    EXPECT_EQ(RunWith(KOVRA_MAIN_PROGRAM, {"-exit"}, autostart).ExitCode, 0);
    ASSERT_TRUE(WaitForEnd(opened));
    EXPECT_EQ(opened.exitCode(), 0);
    struct stat left {};
    EXPECT_NE(::lstat(pendingName.constData(), &left), 0) << "something is left at the name";
    EXPECT_EQ(log().count("Kovra Rizero starting"), 1) << log().toStdString();
    EXPECT_FALSE(log().contains("Kovra Rizero restarting")) << log().toStdString();
    if (c.Said) {
      EXPECT_EQ(log().count(c.Said), 1) << log().toStdString();
      EXPECT_FALSE(log().contains("Profile run \"Kept\"")) << log().toStdString();
      EXPECT_FALSE(QFileInfo::exists(Path("destination/file.txt")));
    } else {
      EXPECT_EQ(ReadText(Path("destination/file.txt")), "data");
    }
    if (c.Made == Shape::LinkToAnothersFile) {
      EXPECT_EQ(testsupport::ReadFile(target), kept);
    }
  }
}

} // namespace
