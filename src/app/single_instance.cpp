// Single instance on Linux: QLockFile for the "is one running" question (its
// stale-lock check frees the lock of a crashed instance) and a QLocalServer
// on an absolute path, so the socket never lands in a shared folder.
#include "app/single_instance.h"

#include "app/command_line.h"
#include "platform/private_folder.h"
#include "platform/user_account.h"
#include "shared/diff_variables.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTimer>
#include <QtEndian>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Connections served at once, bytes held for all of them together, and how
// long a connection may stay without bringing a whole frame: a same-user
// process that opens many connections and sends nothing or half frames
// costs a bounded amount of memory, and a stuck one gives its place back.
constexpr int kMaxConnections = 16;
constexpr qint64 kMaxBufferedBytes = 4 * (qint64(kMaxHandOverFrameBytes) + 8);
constexpr int kIdleLimitMs = 10000;

// A usable folder: ours, a real folder (no link), nobody else may enter.
// Otherwise the reason it is not.
enum class TFolderCheck { Private, Missing, NotAFolder, OtherOwner, OpenToOthers };

TFolderCheck CheckFolder(const QString &Path) {
  struct stat st {};
  if (::lstat(QFile::encodeName(Path).constData(), &st) != 0)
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

// The longest folder whose socket path still fits a local socket address.
bool SocketPathFits(const QString &Folder) {
  const QByteArray path = QFile::encodeName(Folder + BaseName() + QStringLiteral(".socket"));
  return path.size() < static_cast<qsizetype>(sizeof(sockaddr_un::sun_path));
}

// Folder (with "/") when it is, or can be made, a private folder of ours.
bool UsablePrivateFolder(const QString &Folder, QString *Refused) {
  TFolderCheck check = CheckFolder(Folder);
  if (check == TFolderCheck::Missing) {
    QDir().mkpath(QFileInfo(Folder).absolutePath());
    platform::CreatePrivateFolder(Folder);
    check = CheckFolder(Folder);
  }
  if (check == TFolderCheck::Private && SocketPathFits(Folder + QLatin1Char('/')))
    return true;
  if (Refused && Refused->isEmpty() && check != TFolderCheck::Missing)
    *Refused = Folder;
  return false;
}

} // namespace

QString SingleInstanceFolder(QString *Refused) {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && CheckFolder(runtime) == TFolderCheck::Private) {
    const QString folder = QDir(runtime).absolutePath() + QLatin1Char('/');
    // A runtime folder deep enough that the socket's path cannot be bound
    // is passed over like the others.
    if (SocketPathFits(folder))
      return folder;
  }
  // Without a runtime folder: a folder of our own in the temporary folder,
  // and when someone else holds that name, one below the user's cache
  // folder, where no other user can plant anything.
  const QString shared =
      QDir::tempPath() +
      QStringLiteral("/kovra-rizero-%1").arg(static_cast<qulonglong>(::getuid()));
  if (UsablePrivateFolder(shared, Refused))
    return shared + QLatin1Char('/');
  QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
  if (!cache.startsWith(QLatin1Char('/'))) {
    const QString home = platform::UserHomeFolder();
    cache = home.isEmpty() ? QString() : home + QStringLiteral("/.cache");
  }
  if (!cache.isEmpty()) {
    const QString own = QDir::cleanPath(cache) + QStringLiteral("/kovra-rt");
    if (UsablePrivateFolder(own, Refused))
      return own + QLatin1Char('/');
  }
  if (Refused && Refused->isEmpty())
    *Refused = shared;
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

QString BuildHandOverText(const QStringList &Parameters) {
  QStringList quoted;
  for (const QString &param : Parameters)
    quoted << QuoteParameter(param.trimmed());
  return quoted.join(QLatin1Char(' '));
}

long PeerUserId(qintptr SocketDescriptor) {
  struct ucred cred {};
  socklen_t size = sizeof(cred);
  if (::getsockopt(static_cast<int>(SocketDescriptor), SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0)
    return -1;
  return static_cast<long>(cred.uid);
}

THandOverResult HandOverToRunningInstance(const QStringList &Parameters, int TimeoutMs) {
  const QString path = SingleInstanceSocketPath();
  if (path.isEmpty())
    return THandOverResult::NoInstance;
  QLocalSocket socket;
  socket.connectToServer(path);
  if (!socket.waitForConnected(TimeoutMs))
    return THandOverResult::NoInstance;
  QByteArray data =
      EncodeHandOverFrame(QStringLiteral("setforeground"), DiffVariables::CopyDataIdentifier);
  int texts = 1;
  if (!Parameters.isEmpty()) {
    data += EncodeHandOverFrame(BuildHandOverText(Parameters), DiffVariables::CopyDataIdentifier);
    ++texts;
  }
  socket.write(data);
  // Every text taken is answered with one byte; a refused text closes the
  // connection before its answer (perhaps while this side still writes).
  QByteArray answers;
  while (answers.size() < texts) {
    if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(TimeoutMs))
      break;
    answers += socket.read(texts - answers.size());
  }
  socket.abort();
  return answers == QByteArray(texts, kHandOverAcknowledgement) ? THandOverResult::Delivered
                                                                : THandOverResult::Refused;
}

TSingleInstanceServer::TSingleInstanceServer(QObject *Parent) : QObject(Parent) {
  connect(&FServer, &QLocalServer::newConnection, this, &TSingleInstanceServer::Accept);
}

TSingleInstanceServer::~TSingleInstanceServer() {
  FServer.close();
  if (FLock)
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
  return true;
}

bool TSingleInstanceServer::Listen() {
  const QString socketPath = SingleInstanceSocketPath();
  if (!FLock || socketPath.isEmpty())
    return false;
  // The lock is ours, so a socket file left there belongs to an instance
  // that has ended.
  QLocalServer::removeServer(socketPath);
  FServer.setSocketOptions(QLocalServer::UserAccessOption);
  return FServer.listen(socketPath);
}

QString TSingleInstanceServer::ListenError() const {
  return FServer.errorString();
}

void TSingleInstanceServer::Accept() {
  while (QLocalSocket *socket = FServer.nextPendingConnection()) {
    if (PeerUserId(socket->socketDescriptor()) != static_cast<long>(::getuid()) ||
        FConnections >= kMaxConnections) {
      // Another user's process may not run, stop or restart our profiles;
      // and a flood of connections gets no more than its share.
      socket->abort();
      socket->deleteLater();
      continue;
    }
    ++FConnections;
    auto buffer = std::make_shared<QByteArray>();
    auto released = std::make_shared<bool>(false);
    // Every connection must bring a whole frame within the limit, from
    // its start and after each frame: one that stays silent gives its
    // place back.
    auto *idle = new QTimer(socket);
    idle->setSingleShot(true);
    idle->setInterval(kIdleLimitMs);
    // Gives the connection's place and bytes back, once.
    const auto release = [this, socket, buffer, released, idle] {
      if (*released)
        return;
      *released = true;
      idle->stop();
      FBuffered -= buffer->size();
      buffer->clear();
      --FConnections;
      socket->deleteLater();
    };
    const auto drop = [socket, release] {
      release();
      socket->abort();
    };
    connect(idle, &QTimer::timeout, socket, drop);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer, idle, released, drop] {
      if (*released)
        return;
      const QByteArray data = socket->readAll();
      if (FBuffered + data.size() > kMaxBufferedBytes) {
        drop();
        return;
      }
      *buffer += data;
      FBuffered += data.size();
      const qsizetype before = buffer->size();
      QStringList texts;
      quint32 announced = 0;
      const TFrameCheck check =
          DecodeHandOverFrames(*buffer, texts, DiffVariables::CopyDataIdentifier, &announced);
      FBuffered -= before - buffer->size();
      if (!texts.isEmpty()) {
        socket->write(QByteArray(texts.size(), kHandOverAcknowledgement));
        socket->flush();
        idle->start();
      }
      // The receivers run from the event loop, after this handler: one of
      // them may close the program, and with it this socket.
      for (const QString &text : texts)
        QMetaObject::invokeMethod(
            this, [this, text] { emit TextReceived(text); }, Qt::QueuedConnection);
      if (check == TFrameCheck::TooLong && Log)
        Log(QString(GlobalVars::SysLogHandOverTooLong).arg(announced).arg(kMaxHandOverFrameBytes));
      if (check != TFrameCheck::Complete)
        drop();
    });
    connect(socket, &QLocalSocket::disconnected, this, release);
    idle->start();
    if (socket->bytesAvailable() > 0)
      emit socket->readyRead();
  }
}
