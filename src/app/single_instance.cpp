// Single instance on Linux: QLockFile for the "is one running" question (its
// stale-lock check frees the lock of a crashed instance) and a QLocalServer
// on an absolute path, so the socket never lands in a shared folder.
#include "app/single_instance.h"

#include "app/command_line.h"
#include "platform/atomic_file.h"
#include "platform/descriptors.h"
#include "platform/last_error.h"
#include "platform/private_folder.h"
#include "platform/process_list.h"
#include "platform/raw_names.h"
#include "platform/user_account.h"
#include "shared/diff_variables.h"
#include "shared/main_flags.h"
#include "startup/startup_utils.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QTimer>
#include <QUuid>
#include <QtEndian>

#include <algorithm>
#include <optional>
#include <utility>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Connections served at once, bytes held for all of them together, and how
// long a connection may stay without bringing a whole frame: a same-user
// process that opens many connections and sends nothing or half frames
// costs a bounded amount of memory, and a stuck one gives its place back.
// When every place is taken, the connection that has waited longest for
// its next frame gives its place to the newcomer: a whole frame arrives at
// once from a real sender, so connections that trickle bytes cannot keep
// the hand-overs out.
constexpr int kMaxConnections = 16;
constexpr qint64 kMaxBufferedBytes = 4 * (qint64(kMaxHandOverFrameBytes) + 8);
constexpr int kIdleLimitMs = 10000;
// The acknowledged texts an instance holds before its program takes them.
constexpr qint64 kMaxWaitingBytes = kMaxBufferedBytes;

// A usable folder: ours, a real folder (no link), nobody else may enter.
// Otherwise the reason it is not.
enum class TFolderCheck { Private, Missing, NotAFolder, OtherOwner, OpenToOthers };

TFolderCheck CheckFolder(const QString &Path) {
  struct stat st {};
  if (::lstat(StringToRawName(Path).constData(), &st) != 0)
    return TFolderCheck::Missing;
  if (!S_ISDIR(st.st_mode))
    return TFolderCheck::NotAFolder;
  if (st.st_uid != ::getuid())
    return TFolderCheck::OtherOwner;
  if ((st.st_mode & 077) != 0)
    return TFolderCheck::OpenToOthers;
  return TFolderCheck::Private;
}

QString BaseName() {
  return QStringLiteral("kovra-rizero-") + QString(DiffVariables::SingleInstanceName);
}

// The length of the socket's path in Folder (ending in "/").
qsizetype SocketPathBytes(const QString &Folder) {
  return StringToRawName(Folder + BaseName() + QStringLiteral(".socket")).size();
}

bool SocketPathFits(const QString &Folder) {
  return SocketPathBytes(Folder) <= MaxSocketPathBytes();
}

// Notes the first folder that was in the way.
void NoteRefusal(TInstanceFolderRefusal *Refusal, const QString &Folder, qsizetype Bytes) {
  if (Refusal && Refusal->Folder.isEmpty()) {
    Refusal->Folder = Folder;
    Refusal->SocketPathBytes = Bytes;
  }
}

// Folder (without "/") when it is, or can be made, a private folder of ours
// whose socket path fits.
bool UsablePrivateFolder(const QString &Folder, TInstanceFolderRefusal *Refusal) {
  TFolderCheck check = CheckFolder(Folder);
  if (check == TFolderCheck::Missing) {
    QDir().mkpath(QFileInfo(Folder).absolutePath());
    platform::CreatePrivateFolder(Folder);
    check = CheckFolder(Folder);
  }
  if (check == TFolderCheck::Private) {
    if (SocketPathFits(Folder + QLatin1Char('/')))
      return true;
    NoteRefusal(Refusal, Folder, SocketPathBytes(Folder + QLatin1Char('/')));
  } else if (check != TFolderCheck::Missing) {
    NoteRefusal(Refusal, Folder, 0);
  }
  return false;
}

// How long a second start waits for one answer of an instance whose process
// runs but does not answer (a main thread that hangs): past it, the start
// reports its command as not taken rather than wait for ever.
constexpr qint64 kLateAnswerLimitMs = 5 * 60 * 1000;

// Waits for one answer byte of the instance (Instance: its process id): the
// byte, or -1 when the instance closed the connection, -2 when it stopped
// without answering or did not answer within kLateAnswerLimitMs. An
// instance that only answers late (a busy machine, a long step of its own)
// is waited for, StepMs at a time, as long as its process runs: a late
// answer is no refusal, and the start that took it for one would report a
// command the instance then carries out as not taken.
int ReadAnswer(QLocalSocket &Socket, qint64 Instance, int StepMs) {
  const QDeadlineTimer limit(std::max<qint64>(kLateAnswerLimitMs, StepMs));
  char byte = 0;
  // An answer may come together with the end of the connection: what was
  // read stays readable after it.
  while (Socket.read(&byte, 1) != 1) {
    if (Socket.state() != QLocalSocket::ConnectedState)
      return -1;
    if (!Socket.waitForReadyRead(StepMs) && Socket.state() == QLocalSocket::ConnectedState &&
        (!platform::ProcessRuns(Instance) || limit.hasExpired()))
      return -2;
  }
  return static_cast<unsigned char>(byte);
}

// What one answer means for the hand-over; nullopt: go on.
std::optional<THandOverResult> Judge(int Answer) {
  if (Answer == kHandOverAcknowledgement)
    return std::nullopt;
  if (Answer == -1)
    return THandOverResult::Vanished;
  if (Answer == kHandOverClosing)
    return THandOverResult::Closing;
  return THandOverResult::Refused;
}

// The frame a closing instance sends after its answer: what it waits for
// (none when it does not come whole before the connection ends).
std::optional<TClosingWait> ReadClosingWait(QLocalSocket &Socket, int StepMs) {
  QByteArray buffer;
  for (;;) {
    const bool connected = Socket.state() == QLocalSocket::ConnectedState;
    buffer += Socket.readAll();
    QStringList texts;
    if (DecodeHandOverFrames(buffer, texts, DiffVariables::CopyDataIdentifier) !=
        TFrameCheck::Complete)
      return std::nullopt;
    if (!texts.isEmpty())
      return DecodeClosingWait(texts.first());
    if (!connected || !Socket.waitForReadyRead(StepMs))
      if (Socket.bytesAvailable() == 0)
        return std::nullopt;
  }
}

// The command line only asks the instance to end: "-exit" (perhaps with
// "force") and no run that "-exit" would wait for.
bool OnlyAsksToEnd(const QStringList &Parameters) {
  return TStartUpUtils::SwitchPresent(QStringLiteral("exit"), Parameters) &&
         !TStartUpUtils::AnySwitchPresent({QStringLiteral("runprofile"), QStringLiteral("rungroup"),
                                           QStringLiteral("runprofilegroup")},
                                          Parameters);
}

} // namespace

qsizetype MaxSocketPathBytes() {
  return qsizetype(sizeof(sockaddr_un::sun_path)) - 1;
}

QString SingleInstanceFolder(TInstanceFolderRefusal *Refusal) {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && CheckFolder(runtime) == TFolderCheck::Private) {
    const QString folder = QDir(runtime).absolutePath() + QLatin1Char('/');
    // A runtime folder deep enough that the socket's path cannot be bound
    // is passed over like the others.
    if (SocketPathFits(folder))
      return folder;
    NoteRefusal(Refusal, QDir(runtime).absolutePath(), SocketPathBytes(folder));
  }
  // Without a runtime folder: a folder of our own in the temporary folder,
  // and when someone else holds that name, one below the user's cache
  // folder, where no other user can plant anything.
  // A TMPDIR that names no folder gives no temporary path at all (never the
  // root folder): the system's own temporary folder then.
  QString temp = QDir::tempPath();
  if (temp.isEmpty())
    temp = QStringLiteral("/tmp");
  const QString shared =
      temp + QStringLiteral("/kovra-rizero-%1").arg(static_cast<qulonglong>(::getuid()));
  if (UsablePrivateFolder(shared, Refusal))
    return shared + QLatin1Char('/');
  QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
  if (!cache.startsWith(QLatin1Char('/'))) {
    const QString home = platform::UserHomeFolder();
    cache = home.isEmpty() ? QString() : home + QStringLiteral("/.cache");
  }
  if (!cache.isEmpty()) {
    const QString own = QDir::cleanPath(cache) + QStringLiteral("/kovra-rt");
    if (UsablePrivateFolder(own, Refusal))
      return own + QLatin1Char('/');
  }
  NoteRefusal(Refusal, shared, 0);
  return QString();
}

QString SingleInstanceSocketPath() {
  const QString folder = SingleInstanceFolder();
  return folder.isEmpty() ? QString() : folder + BaseName() + QStringLiteral(".socket");
}

QString SingleInstanceLockPath() {
  const QString folder = SingleInstanceFolder();
  return folder.isEmpty() ? QString() : folder + BaseName() + QStringLiteral(".lock");
}

QString SingleInstancePendingPath() {
  const QString folder = SingleInstanceFolder();
  return folder.isEmpty() ? QString() : folder + BaseName() + QStringLiteral(".pending");
}

QString EncodeClosingWait(const TClosingWait &Wait) {
  const QJsonObject object{{QStringLiteral("closing"), Wait.Until},
                           {QStringLiteral("program"), Wait.Program},
                           {QStringLiteral("profile"), Wait.Profile}};
  return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

std::optional<TClosingWait> DecodeClosingWait(const QString &Text) {
  const QJsonObject object = QJsonDocument::fromJson(Text.toUtf8()).object();
  if (!object.value(QStringLiteral("closing")).isString())
    return std::nullopt;
  return TClosingWait{object.value(QStringLiteral("closing")).toString(),
                      object.value(QStringLiteral("program")).toString(),
                      object.value(QStringLiteral("profile")).toString()};
}

QByteArray EncodeHandOverFrame(const QString &Text, quint32 Identifier) {
  const QByteArray payload = Text.toUtf8();
  QByteArray frame(8, Qt::Uninitialized);
  qToBigEndian<quint32>(Identifier, frame.data());
  qToBigEndian<quint32>(static_cast<quint32>(payload.size()), frame.data() + 4);
  return frame + payload;
}

TFrameCheck DecodeHandOverFrames(QByteArray &Buffer, QStringList &Texts, quint32 Identifier,
                                 quint32 *TooLongBytes) {
  while (Buffer.size() >= 4) {
    if (qFromBigEndian<quint32>(Buffer.constData()) != Identifier)
      return TFrameCheck::Foreign;
    if (Buffer.size() < 8)
      return TFrameCheck::Complete;
    const quint32 length = qFromBigEndian<quint32>(Buffer.constData() + 4);
    if (length > kMaxHandOverFrameBytes) {
      if (TooLongBytes)
        *TooLongBytes = length;
      return TFrameCheck::TooLong;
    }
    if (static_cast<quint32>(Buffer.size()) < 8 + length)
      return TFrameCheck::Complete;
    Texts << QString::fromUtf8(Buffer.constData() + 8, static_cast<int>(length));
    Buffer.remove(0, static_cast<int>(8 + length));
  }
  return TFrameCheck::Complete;
}

namespace {

// The head of an identity frame's text: never the start of a command text,
// whose words are quoted, nor "setforeground".
const QString kRequestIdHead = QStringLiteral("requestid ");
// Goes before a kept text that the start which kept it had from a kept
// file itself.
const QString kKeptBeforeMark = QStringLiteral("keptbefore");

} // namespace

QString NewHandOverRequestId() {
  return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString HandOverRequestIdText(const QString &RequestId) {
  return kRequestIdHead + RequestId;
}

QString HandOverRequestIdOf(const QString &Text) {
  return Text.startsWith(kRequestIdHead) ? Text.mid(kRequestIdHead.size()).trimmed() : QString();
}

QString BuildHandOverText(const QStringList &Parameters) {
  QStringList quoted;
  for (const QString &param : Parameters)
    quoted << QuoteParameter(param.trimmed());
  return quoted.join(QLatin1Char(' '));
}

namespace {

// The peer's credentials of a connected local socket (for the sender: the
// instance's, as it was when it began to listen).
std::optional<ucred> PeerCredentials(qintptr SocketDescriptor) {
  struct ucred cred {};
  socklen_t size = sizeof(cred);
  if (::getsockopt(static_cast<int>(SocketDescriptor), SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0)
    return std::nullopt;
  return cred;
}

} // namespace

long PeerUserId(qintptr SocketDescriptor) {
  const std::optional<ucred> cred = PeerCredentials(SocketDescriptor);
  return cred ? static_cast<long>(cred->uid) : -1;
}

THandOverResult HandOverToRunningInstance(const QStringList &Parameters, const QString &RequestId,
                                          bool WithDisplay, qint64 *InstancePid, int TimeoutMs,
                                          TClosingWait *Wait) {
  const QString path = SingleInstanceSocketPath();
  if (path.isEmpty())
    return THandOverResult::NoInstance;
  QLocalSocket socket;
  socket.connectToServer(path);
  if (!socket.waitForConnected(TimeoutMs))
    return THandOverResult::NoInstance;
  const std::optional<ucred> instance = PeerCredentials(socket.socketDescriptor());
  const qint64 pid = instance ? instance->pid : -1;
  // "setforeground" first, alone: its answer says whether the instance has
  // a display, before this start decides to hand its command line over.
  socket.write(
      EncodeHandOverFrame(QStringLiteral("setforeground"), DiffVariables::CopyDataIdentifier));
  int answer = ReadAnswer(socket, pid, TimeoutMs);
  if (answer == kHandOverWithoutDisplay) {
    if (WithDisplay && !OnlyAsksToEnd(Parameters)) {
      if (InstancePid)
        *InstancePid = pid;
      socket.abort();
      return THandOverResult::NoDisplay;
    }
    answer = kHandOverAcknowledgement;
  }
  std::optional<THandOverResult> result = Judge(answer);
  // The command's identity first: a try after one whose answer was lost is
  // known to the instance that took it.
  if (!result && !Parameters.isEmpty() && !RequestId.isEmpty()) {
    socket.write(
        EncodeHandOverFrame(HandOverRequestIdText(RequestId), DiffVariables::CopyDataIdentifier));
    result = Judge(ReadAnswer(socket, pid, TimeoutMs));
  }
  if (!result && !Parameters.isEmpty()) {
    QByteArray frame =
        EncodeHandOverFrame(BuildHandOverText(Parameters), DiffVariables::CopyDataIdentifier);
    // A text longer than any instance takes goes as its header alone: the
    // instance refuses it by the length it announces, and the refusal is
    // read here instead of being lost to a write into a closed connection.
    if (frame.size() > 8 + qsizetype(kMaxHandOverFrameBytes))
      frame.truncate(8);
    socket.write(frame);
    result = Judge(ReadAnswer(socket, pid, TimeoutMs));
  }
  if (result == THandOverResult::Closing) {
    const std::optional<TClosingWait> closing = ReadClosingWait(socket, TimeoutMs);
    if (Wait && closing)
      *Wait = *closing;
    if (InstancePid)
      *InstancePid = pid;
  }
  socket.abort();
  return result.value_or(THandOverResult::Delivered);
}

struct TSingleInstanceServer::TConnection {
  QLocalSocket *Socket = nullptr;
  QTimer *Idle = nullptr;
  QByteArray Buffer;
  // The identity of the command this connection sends (empty: none came).
  QString RequestId;
  // Since when it waits for its next whole frame.
  QElapsedTimer Waiting;
  bool Released = false;
  // It holds the last descriptor of the process, and it brought a whole
  // frame.
  bool Last = false;
  bool Heard = false;
};

TSingleInstanceServer::TSingleInstanceServer(QObject *Parent) : QObject(Parent) {
  FServer.Accepted = [this](int Fd, bool Last) { Accept(Fd, Last); };
  FServer.Yield = [this](int Error) { return YieldLastDescriptor(Error); };
}

bool TSingleInstanceServer::YieldLastDescriptor(int Error) {
  // One whose sender has written meanwhile is about to be heard.
  const auto idle = std::find_if(FConnections.begin(), FConnections.end(), [](const auto &C) {
    char byte = 0;
    return C->Last && !C->Heard && C->Socket->bytesAvailable() == 0 &&
           ::recv(int(C->Socket->socketDescriptor()), &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
  });
  if (idle == FConnections.end())
    return false;
  Drop(*idle);
  ++FDropped;
  FDropError = Error;
  // Said once the moment has passed: the line needs a descriptor too.
  QTimer::singleShot(0, this, &TSingleInstanceServer::TellDropped);
  return true;
}

void TSingleInstanceServer::TellDropped() {
  // The line needs a descriptor of its own: while none is free it waits
  // for the next connection taken.
  if (FDropped == 0 || !Log || platform::FreeDescriptors() == 0)
    return;
  Log(QString(GlobalVars::SysLogHandOverConnectionDropped)
          .arg(platform::SystemErrorText(FDropError)) +
      (FDropped > 1 ? QStringLiteral(" (%1 times)").arg(FDropped) : QString()));
  FDropped = 0;
}

TSingleInstanceServer::~TSingleInstanceServer() {
  FServer.Close();
  const auto connections = FConnections;
  for (const std::shared_ptr<TConnection> &connection : connections)
    Drop(connection);
  if (!FLock)
    return;
  SaveWaitingTexts();
  FLock->unlock();
}

bool TSingleInstanceServer::Start(int WaitMs) {
  const QString lockPath = SingleInstanceLockPath();
  if (lockPath.isEmpty())
    return false;
  FLock = std::make_unique<QLockFile>(lockPath);
  FLock->setStaleLockTime(0);
  if (!FLock->tryLock(WaitMs)) {
    FLock.reset();
    return false;
  }
  TakeKeptTexts();
  return true;
}

void TSingleInstanceServer::TakeKeptTexts() {
  // Texts a stopped start acknowledged come before anything this instance
  // is handed, when they belong to this login and its last hours.
  const QString pending = SingleInstancePendingPath();
  if (pending.isEmpty())
    return;
  const TKeptTexts kept = TakeKeptTextsFile(pending, kMaxWaitingBytes);
  if (!kept.NotRead.isEmpty() && Log)
    Log(kept.NotRead);
  QString requestId;
  bool keptBefore = false;
  for (const QString &text : kept.Texts) {
    const QString id = HandOverRequestIdOf(text);
    if (!id.isEmpty()) {
      requestId = id;
      continue;
    }
    if (text == kKeptBeforeMark) {
      keptBefore = true;
      continue;
    }
    if (!kept.Refusal)
      Hold(text, std::exchange(requestId, QString()), true, std::exchange(keptBefore, false));
    else if (Log)
      Log(kept.Refusal(text));
  }
}

bool TSingleInstanceServer::Hold(const QString &Text, const QString &RequestId, bool Kept,
                                 bool KeptBefore) {
  if (!RequestId.isEmpty()) {
    if (FTakenRequests.contains(RequestId))
      return false;
    FTakenRequests << RequestId;
    if (FTakenRequests.size() > MaxRememberedRequests)
      FTakenRequests.removeFirst();
  }
  FWaiting.append({Text, RequestId, Kept, KeptBefore});
  FWaitingBytes += Text.size();
  return true;
}

void TSingleInstanceServer::SaveWaitingTexts() {
  QByteArray frames;
  for (const TWaitingText &waiting : std::as_const(FWaiting)) {
    // A later start brings itself to the front anyway.
    if (waiting.Text == QLatin1String("setforeground"))
      continue;
    // The identity goes with its command: the next instance knows a try of
    // it that comes after.
    if (!waiting.RequestId.isEmpty())
      frames += EncodeHandOverFrame(HandOverRequestIdText(waiting.RequestId),
                                    DiffVariables::CopyDataIdentifier);
    if (waiting.Kept)
      frames += EncodeHandOverFrame(kKeptBeforeMark, DiffVariables::CopyDataIdentifier);
    frames += EncodeHandOverFrame(waiting.Text, DiffVariables::CopyDataIdentifier);
    if (Log)
      Log(QString(GlobalVars::SysLogHandOverLeftForNextStart).arg(waiting.Text));
  }
  if (frames.isEmpty())
    return;
  // Where and when they were kept: the next start of this session takes
  // them, no other.
  frames.prepend(EncodeHandOverFrame(KeptTextsStamp(), DiffVariables::CopyDataIdentifier));
  const QString pending = SingleInstancePendingPath();
  if (!platform::AtomicWriteFile(pending, frames, platform::TFileAccess::OwnerOnly) && Log)
    Log(QStringLiteral("%1 handed-over command(s) the stopped start had taken could not be kept "
                       "for the next start in \"%2\"")
            .arg(FWaiting.size())
            .arg(pending));
}

bool TSingleInstanceServer::Listen() {
  const QString socketPath = SingleInstanceSocketPath();
  if (!FLock || socketPath.isEmpty())
    return false;
  // The lock is ours, so a socket file left there belongs to an instance
  // that has ended: the listener replaces it.
  return FServer.Listen(socketPath);
}

QString TSingleInstanceServer::ListenError() const {
  return FServer.ErrorString();
}

std::optional<TSingleInstanceServer::TTakenText> TSingleInstanceServer::TakeNext() {
  FAnnounced = false;
  if (FWaiting.isEmpty())
    return std::nullopt;
  const TWaitingText first = FWaiting.takeFirst();
  FWaitingBytes -= first.Text.size();
  return TTakenText{first.Text, first.Kept, first.KeptBefore};
}

void TSingleInstanceServer::Release(const std::shared_ptr<TConnection> &Connection) {
  if (Connection->Released)
    return;
  Connection->Released = true;
  Connection->Idle->stop();
  FBuffered -= Connection->Buffer.size();
  Connection->Buffer.clear();
  FConnections.remove(Connection);
  Connection->Socket->deleteLater();
}

void TSingleInstanceServer::Drop(const std::shared_ptr<TConnection> &Connection, bool Refuse) {
  QLocalSocket *socket = Connection->Socket;
  Release(Connection);
  // A refusal is said, so the sender does not take the closed connection
  // for an instance that ended and try again.
  if (Refuse) {
    socket->write(&kHandOverRefusal, 1);
    socket->flush();
  }
  socket->abort();
}

void TSingleInstanceServer::Accept(int Fd, bool Last) {
  TellDropped();
  // Another user's process may not run, stop or restart our profiles.
  if (PeerUserId(Fd) != static_cast<long>(::getuid())) {
    ::close(Fd);
    return;
  }
  auto *socket = new QLocalSocket(this);
  if (!socket->setSocketDescriptor(Fd)) {
    ::close(Fd);
    delete socket;
    return;
  }
  if (FConnections.size() >= kMaxConnections) {
    const std::shared_ptr<TConnection> oldest = *std::max_element(
        FConnections.begin(), FConnections.end(),
        [](const auto &A, const auto &B) { return A->Waiting.elapsed() < B->Waiting.elapsed(); });
    Drop(oldest);
  }
  auto connection = std::make_shared<TConnection>();
  connection->Socket = socket;
  connection->Last = Last;
  connection->Waiting.start();
  // Every connection must bring a whole frame within the limit, from
  // its start and after each frame: one that stays silent gives its
  // place back.
  connection->Idle = new QTimer(socket);
  connection->Idle->setSingleShot(true);
  connection->Idle->setInterval(kIdleLimitMs);
  FConnections.push_back(connection);
  const std::weak_ptr<TConnection> weak = connection;
  connect(connection->Idle, &QTimer::timeout, socket, [this, weak] {
    if (const auto held = weak.lock())
      Drop(held);
  });
  connect(socket, &QLocalSocket::readyRead, this, [this, weak] {
    if (const auto held = weak.lock(); held && !held->Released)
      Serve(held);
  });
  connect(socket, &QLocalSocket::disconnected, this, [this, weak] {
    if (const auto held = weak.lock())
      Release(held);
  });
  connection->Idle->start();
  if (socket->bytesAvailable() > 0)
    Serve(connection);
}

void TSingleInstanceServer::Serve(const std::shared_ptr<TConnection> &Connection) {
  QLocalSocket *socket = Connection->Socket;
  const QByteArray data = socket->readAll();
  if (FBuffered + data.size() > kMaxBufferedBytes) {
    Drop(Connection);
    return;
  }
  Connection->Buffer += data;
  FBuffered += data.size();
  const qsizetype before = Connection->Buffer.size();
  QStringList texts;
  quint32 announced = 0;
  TFrameCheck check = DecodeHandOverFrames(Connection->Buffer, texts,
                                           DiffVariables::CopyDataIdentifier, &announced);
  FBuffered -= before - Connection->Buffer.size();
  if (!texts.isEmpty())
    Connection->Heard = true;
  QByteArray answers;
  bool held = false;
  // An instance that is ending takes nothing more but a request to end: the
  // sender of anything else finds the connection closed and hands its
  // command line to the next instance.
  bool refusedWhileEnding = false;
  for (const QString &text : texts) {
    const QString id = HandOverRequestIdOf(text);
    if (ProgramExiting.load() && id.isEmpty() && text != QLatin1String("setforeground")) {
      const TParsedCommand parsed = TParameterProcessingUtils::Parse(text, ParameterModeFull);
      if (!parsed.Exit || parsed.HasRunRequest || parsed.Restart) {
        refusedWhileEnding = true;
        // A close that may wait for days says what it waits for: the
        // later start would otherwise wait for this instance's end in
        // vain.
        if (const std::optional<TClosingWait> closing =
                ClosingWait ? ClosingWait() : std::nullopt) {
          answers += kHandOverClosing;
          answers +=
              EncodeHandOverFrame(EncodeClosingWait(*closing), DiffVariables::CopyDataIdentifier);
        }
        break;
      }
      answers += kHandOverAcknowledgement;
      QMetaObject::invokeMethod(
          this, [this, force = parsed.Force] { emit EndAskedWhileEnding(force); },
          Qt::QueuedConnection);
      continue;
    }
    if (!id.isEmpty()) {
      // The identity of the command that follows on this connection.
      Connection->RequestId = id;
      answers += kHandOverAcknowledgement;
      continue;
    }
    if (FWaitingBytes + text.size() > kMaxWaitingBytes) {
      check = TFrameCheck::TooLong;
      break;
    }
    const bool foreground = text == QLatin1String("setforeground");
    // Nothing is held any more for a program that ends.
    if (ProgramExiting.load()) {
      answers += WithoutDisplay ? kHandOverWithoutDisplay : kHandOverAcknowledgement;
      continue;
    }
    // A command taken before (its start tried again after losing the
    // answer) is answered as taken and not carried out again.
    if (Hold(text, foreground ? QString() : std::exchange(Connection->RequestId, QString())))
      held = true;
    else if (Log)
      Log(QStringLiteral("The handed-over command \"%1\" came once more from the start that sent "
                         "it; it was taken before and is not carried out again")
              .arg(text));
    answers += WithoutDisplay && foreground ? kHandOverWithoutDisplay : kHandOverAcknowledgement;
  }
  if (!answers.isEmpty()) {
    // Held by the instance before it is acknowledged: from here on the
    // text is either taken by the program or left for the next instance.
    socket->write(answers);
    socket->flush();
    Connection->Waiting.restart();
    Connection->Idle->start();
    // The receivers run from the event loop, after this handler: one of
    // them may close the program, and with it this socket.
    if (held && !FAnnounced) {
      FAnnounced = true;
      QMetaObject::invokeMethod(this, &TSingleInstanceServer::TextsWaiting, Qt::QueuedConnection);
    }
  }
  if (refusedWhileEnding) {
    Drop(Connection);
    return;
  }
  if (check == TFrameCheck::TooLong && Log && announced > 0)
    Log(QString(GlobalVars::SysLogHandOverTooLong).arg(announced).arg(kMaxHandOverFrameBytes));
  if (check != TFrameCheck::Complete)
    Drop(Connection, check == TFrameCheck::TooLong);
}
