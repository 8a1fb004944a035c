// Single instance on Linux: QLockFile for the "is one running" question (its
// stale-lock check frees the lock of a crashed instance) and a QLocalServer
// on an absolute path, so the socket never lands in a shared folder.
#include "app/single_instance.h"

#include "platform/private_folder.h"
#include "shared/diff_variables.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QtEndian>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A hand-over is a command line: anything longer is not ours.
constexpr quint32 kMaxFrameBytes = 1u << 20;

bool IsPrivateFolderOfUser(const QString &Path) {
  struct stat st {};
  if (Path.isEmpty() || ::lstat(QFile::encodeName(Path).constData(), &st) != 0)
    return false;
  return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

QString BaseName() {
  return QStringLiteral("kovra-rizero-") + QString(DiffVariables::SingleInstanceName);
}

} // namespace

QString SingleInstanceFolder() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (IsPrivateFolderOfUser(runtime))
    return QDir(runtime).absolutePath() + QLatin1Char('/');
  const QString own = QDir::tempPath() +
                      QStringLiteral("/kovra-rizero-%1").arg(static_cast<qulonglong>(::getuid()));
  if (!IsPrivateFolderOfUser(own))
    platform::CreatePrivateFolder(own);
  return IsPrivateFolderOfUser(own) ? own + QLatin1Char('/') : QString();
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
    quoted << QLatin1Char('"') + param.trimmed() + QLatin1Char('"');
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
    if (PeerUserId(socket->socketDescriptor()) != static_cast<long>(::getuid())) {
      // Another user's process may not run, stop or restart our profiles.
      socket->abort();
      socket->deleteLater();
      continue;
    }
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
      *buffer += socket->readAll();
      QStringList texts;
      const bool ok = DecodeHandOverFrames(*buffer, texts, DiffVariables::CopyDataIdentifier);
      for (const QString &text : texts)
        emit TextReceived(text);
      if (!ok) {
        buffer->clear();
        socket->abort();
      }
    });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (socket->bytesAvailable() > 0)
      emit socket->readyRead();
  }
}
