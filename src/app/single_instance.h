// One running main program per user, and the hand-over of a second start's
// command line to it. A lock file marks the running instance; a local socket
// beside it, in the user's private runtime folder, receives framed texts:
// the fixed 32-bit identifier, the byte length and the UTF-8 text. The
// receiver believes only peers of its own user and drops any frame that
// does not begin with the identifier; it serves a bounded number of
// connections and bytes at a time.
#pragma once

#include <QByteArray>
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLocalSocket;

// The folder of the lock and the socket: $XDG_RUNTIME_DIR when it is a
// folder of this user that nobody else may enter, else a 0700 folder of our
// own in the temporary folder, else (another user holds that name) one in
// the user's cache folder. Empty when none can be had; Refused then names
// the folder that was in the way.
QString SingleInstanceFolder(QString *Refused = nullptr);
QString SingleInstanceSocketPath();
QString SingleInstanceLockPath();

// One frame of the hand-over.
QByteArray EncodeHandOverFrame(const QString &Text, quint32 Identifier);
// Takes every whole frame off the front of Buffer. False when a frame does
// not carry the identifier or is absurdly long: the connection is dropped.
bool DecodeHandOverFrames(QByteArray &Buffer, QStringList &Texts, quint32 Identifier);

// The hand-over text of a second start: each parameter trimmed and in
// double quotes (its own quotes doubled), joined by single blanks. Its case is kept: paths on Linux
// are case-sensitive, and switch words and names are matched without case.
QString BuildHandOverText(const QStringList &Parameters);

// The running instance's user id of a connected local socket, or -1.
long PeerUserId(qintptr SocketDescriptor);

// Sends "setforeground" and, when there are parameters, the hand-over text to
// the running instance. False when no instance answers.
bool HandOverToRunningInstance(const QStringList &Parameters, int TimeoutMs = 5000);
// An instance answers on the socket.
bool RunningInstanceFound();

// The receiving side, owned by the running instance.
class TSingleInstanceServer : public QObject {
  Q_OBJECT
public:
  explicit TSingleInstanceServer(QObject *Parent = nullptr);
  ~TSingleInstanceServer() override;
  // Takes the lock (a restarted instance waits up to WaitMs for the old one
  // to let go). False when another instance holds the lock.
  bool Start(int WaitMs = 0);
  // Listens once the receiver is connected, so no text is lost.
  bool Listen();
  bool Listening() const;

signals:
  // A text of the hand-over (main thread).
  void TextReceived(const QString &Text);

private:
  void Accept();

  std::unique_ptr<QLockFile> FLock;
  QLocalServer FServer;
  int FConnections = 0;
  qint64 FBuffered = 0;
};
