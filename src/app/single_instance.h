// One running main program per user, and the hand-over of a second start's
// command line to it. A lock file marks the running instance; a local socket
// beside it, in the user's private runtime folder, receives framed texts:
// the fixed 32-bit identifier, the byte length and the UTF-8 text. The
// receiver believes only peers of its own user and drops any frame that
// does not begin with the identifier; it serves a bounded number of
// connections and bytes at a time, and answers each text it takes with one
// acknowledgement byte, so the sender knows whether its command arrived.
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
// the user's cache folder. A folder whose socket path would not fit a local
// socket address is passed over like one that is not private. Empty when
// none can be had; Refused then names the folder that was in the way.
QString SingleInstanceFolder(QString *Refused = nullptr);
QString SingleInstanceSocketPath();
QString SingleInstanceLockPath();

// The longest text a frame may carry: a hand-over is a command line.
inline constexpr quint32 kMaxHandOverFrameBytes = 1u << 20;
// The byte the instance answers each text it took with.
inline constexpr char kHandOverAcknowledgement = 0x06;

// One frame of the hand-over.
QByteArray EncodeHandOverFrame(const QString &Text, quint32 Identifier);
enum class TFrameCheck { Complete, Foreign, TooLong };
// Takes every whole frame off the front of Buffer (an incomplete one stays).
// Foreign when a frame does not carry the identifier, TooLong when it
// announces more than kMaxHandOverFrameBytes (TooLongBytes then holds the
// length it announced): the connection is dropped.
TFrameCheck DecodeHandOverFrames(QByteArray &Buffer, QStringList &Texts, quint32 Identifier,
                                 quint32 *TooLongBytes = nullptr);

// The hand-over text of a second start: each parameter trimmed and in
// double quotes (its own quotes doubled), joined by single blanks. Its case is kept: paths on Linux
// are case-sensitive, and switch words and names are matched without case.
QString BuildHandOverText(const QStringList &Parameters);

// The running instance's user id of a connected local socket, or -1.
long PeerUserId(qintptr SocketDescriptor);

enum class THandOverResult {
  NoInstance, // nothing listens on the socket
  Delivered,  // the instance acknowledged every text
  Refused,    // the instance closed the connection without taking every text
};
// Sends "setforeground" and, when there are parameters, the hand-over text to
// the running instance, and waits for its acknowledgements. An instance busy
// for longer than TimeoutMs counts as refusing.
THandOverResult HandOverToRunningInstance(const QStringList &Parameters, int TimeoutMs = 30000);

// The receiving side, owned by the running instance.
class TSingleInstanceServer : public QObject {
  Q_OBJECT
public:
  explicit TSingleInstanceServer(QObject *Parent = nullptr);
  ~TSingleInstanceServer() override;
  // Takes the lock (a restarted instance waits up to WaitMs for the old one
  // to let go). False when another instance holds the lock.
  bool Start(int WaitMs = 0);
  // Listens on the socket; false (ListenError then says why) when it
  // cannot. Texts that arrive before anyone takes them wait in the signal's
  // queue.
  bool Listen();
  QString ListenError() const;
  // Receives the system-log lines of refused hand-overs.
  std::function<void(const QString &)> Log;

signals:
  // A text of the hand-over (main thread). Emitted from the event loop,
  // never inside a socket's own signal: a receiver may end the program.
  void TextReceived(const QString &Text);

private:
  void Accept();

  std::unique_ptr<QLockFile> FLock;
  QLocalServer FServer;
  int FConnections = 0;
  qint64 FBuffered = 0;
};
