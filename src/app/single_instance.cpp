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

// A hand-over is a command line: anything longer is not ours.
constexpr quint32 kMaxFrameBytes = 1u << 20;
// Connections served at once, bytes held for all of them together, and how
// long a connection may hold half a frame: a same-user process that opens
// many connections and sends half frames costs a bounded amount of memory,
// and a stuck one gives its place back.
constexpr int kMaxConnections = 16;
constexpr qint64 kMaxBufferedBytes = 4 * (qint64(kMaxFrameBytes) + 8);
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
  if (!runtime.isEmpty() && CheckFolder(runtime) == TFolderCheck::Private)
    return QDir(runtime).absolutePath() + QLatin1Char('/');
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

bool DecodeHandOverFrames(QByteArray &Buffer, QStringList &Texts, quint32 Identifier) {
  while (Buffer.size() >= 4) {
    if (qFromBigEndian<quint32>(Buffer.constData()) != Identifier)
      return false;
    if (Buffer.size() < 8)
      return true;
    const quint32 length = qFromBigEndian<quint32>(Buffer.constData() + 4);
    if (length > kMaxFrameBytes)
      return false;
    if (static_cast<quint32>(Buffer.size()) < 8 + length)
      return true;
    Texts << QString::fromUtf8(Buffer.constData() + 8, static_cast<int>(length));
    Buffer.remove(0, static_cast<int>(8 + length));
  }
  return true;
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

bool RunningInstanceFound() {
  const QString path = SingleInstanceSocketPath();
  if (path.isEmpty())
    return false;
  QLocalSocket socket;
  socket.connectToServer(path);
  const bool found = socket.waitForConnected(2000);
  socket.abort();
  return found;
}

bool HandOverToRunningInstance(const QStringList &Parameters, int TimeoutMs) {
  const QString path = SingleInstanceSocketPath();
  if (path.isEmpty())
    return false;
  QLocalSocket socket;
  socket.connectToServer(path);
  if (!socket.waitForConnected(TimeoutMs))
    return false;
  QByteArray data =
      EncodeHandOverFrame(QStringLiteral("setforeground"), DiffVariables::CopyDataIdentifier);
  if (!Parameters.isEmpty())
    data += EncodeHandOverFrame(BuildHandOverText(Parameters), DiffVariables::CopyDataIdentifier);
  socket.write(data);
  while (socket.bytesToWrite() > 0)
    if (!socket.waitForBytesWritten(TimeoutMs))
      return false;
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState)
    socket.waitForDisconnected(TimeoutMs);
  return true;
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

bool TSingleInstanceServer::Listening() const {
  return FServer.isListening();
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
      const bool ok = DecodeHandOverFrames(*buffer, texts, DiffVariables::CopyDataIdentifier);
      FBuffered -= before - buffer->size();
      for (const QString &text : texts)
        emit TextReceived(text);
      if (!ok) {
        drop();
        return;
      }
      // Time runs only while part of a frame waits for the rest.
      if (buffer->isEmpty())
        idle->stop();
      else if (!idle->isActive())
        idle->start();
    });
    connect(socket, &QLocalSocket::disconnected, this, release);
    if (socket->bytesAvailable() > 0)
      emit socket->readyRead();
  }
}
