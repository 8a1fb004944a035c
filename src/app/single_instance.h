// One running main program per user, and the hand-over of a second start's
// command line to it. A lock file marks the running instance; a local socket
// beside it, in the user's private runtime folder, receives framed texts:
// the fixed 32-bit identifier, the byte length and the UTF-8 text. The
// receiver believes only peers of its own user and drops any frame that
// does not begin with the identifier; it serves a bounded number of
// connections and bytes at a time, and answers each text with one byte, so
// the sender knows whether its command arrived.
//
// A text the instance acknowledged is never lost: until the program takes
// it, it waits with the instance, and an instance whose start stops (it
// hands over to the updater, a question is cancelled, the session ends
// during its start delay) leaves its waiting texts in a file beside the
// lock, which the next instance of the same login takes first. The file
// says in which boot and login it was kept; the next instance drops (with
// a system-log line each) the texts of another boot or login, or kept
// longer ago than a few hours or at a time it cannot tell: a command
// belongs to the moment it was given, and without a runtime folder the file
// lies in the temporary folder, which outlives the login
// (app/kept_commands.h). A kept text never closes the start that takes it,
// unless that start closes anyway (its own "-exit"): its "-exit" was meant
// for the start that stopped, not for the window the user opens now; nor
// does its "-restart" restart any start but the one it was given to.
//
// A command is taken once: a second start sends its command under an
// identity of its own (a frame before it), the same on each of its tries,
// and an instance that took a command of that identity before (a try whose
// answer was lost) answers the repeat without carrying it out again.
#pragma once

#include "app/kept_commands.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <list>
#include <memory>
#include <optional>

#include "platform/local_listener.h"

class QLocalSocket;
class QTimer;

// Why no folder for the lock and the socket could be had: the first folder
// that was in the way, and, when its only fault was its depth, the length
// the socket's path would have had there.
struct TInstanceFolderRefusal {
  QString Folder;
  qsizetype SocketPathBytes = 0;
};

// The longest path a local socket address holds (without its terminator).
qsizetype MaxSocketPathBytes();

// The folder of the lock and the socket: $XDG_RUNTIME_DIR when it is a
// folder of this user that nobody else may enter, else a 0700 folder of our
// own in the temporary folder, else (another user holds that name) one in
// the user's cache folder. A folder whose socket path would not fit a local
// socket address is passed over like one that is not private. Empty when
// none can be had; Refusal then says what was in the way.
QString SingleInstanceFolder(TInstanceFolderRefusal *Refusal = nullptr);
QString SingleInstanceSocketPath();
QString SingleInstanceLockPath();
// Where a stopped start leaves the texts it acknowledged.
QString SingleInstancePendingPath();

// The longest text a frame may carry: a hand-over is a command line.
inline constexpr quint32 kMaxHandOverFrameBytes = 1u << 20;
// The answers of the instance, one byte for each text: taken; refused (too
// long, or more than the instance holds for its start); taken, but the
// instance runs without a display (the answer to "setforeground" only).
inline constexpr char kHandOverAcknowledgement = 0x06;
inline constexpr char kHandOverRefusal = 0x15;
inline constexpr char kHandOverWithoutDisplay = 0x18;
// Not taken: the instance is closing and waits for something that may last
// (the delay of a program to run after a profile). A frame follows that says
// what it waits for (EncodeClosingWait), and the connection ends.
inline constexpr char kHandOverClosing = 0x1A;

// What a closing instance waits for, as it tells a later start: until when
// (a date and time in the user's format), and the program and the profile
// it is to run after.
struct TClosingWait {
  QString Until;
  QString Program;
  QString Profile;
};
QString EncodeClosingWait(const TClosingWait &Wait);
std::optional<TClosingWait> DecodeClosingWait(const QString &Text);

// One frame of the hand-over.
QByteArray EncodeHandOverFrame(const QString &Text, quint32 Identifier);
enum class TFrameCheck { Complete, Foreign, TooLong };
// Takes every whole frame off the front of Buffer (an incomplete one stays).
// Foreign when a frame does not carry the identifier, TooLong when it
// announces more than kMaxHandOverFrameBytes (TooLongBytes then holds the
// length it announced): the connection is dropped.
TFrameCheck DecodeHandOverFrames(QByteArray &Buffer, QStringList &Texts, quint32 Identifier,
                                 quint32 *TooLongBytes = nullptr);

// The identity of one second start's command, the same on each of its
// tries, and the text of the frame that carries it before the command.
// Such a frame is never a command text (those are quoted), and an instance
// that does not know it carries out nothing for it.
QString NewHandOverRequestId();
QString HandOverRequestIdText(const QString &RequestId);
// The identity a frame's text carries (empty: it is no identity frame).
QString HandOverRequestIdOf(const QString &Text);

// The hand-over text of a second start: each parameter trimmed and in
// double quotes (its own quotes doubled), joined by single blanks. Its case is kept: paths on Linux
// are case-sensitive, and switch words and names are matched without case.
QString BuildHandOverText(const QStringList &Parameters);

// The running instance's user id of a connected local socket, or -1.
long PeerUserId(qintptr SocketDescriptor);

enum class THandOverResult {
  NoInstance, // nothing listens on the socket
  Delivered,  // the instance acknowledged every text
  Refused,    // the instance refused a text, or stopped without answering
  Vanished,   // the instance closed the connection without an answer: it ended
  NoDisplay,  // the instance runs without a display; this start has one
  Closing,    // the instance is closing and waits for a program after a profile
};
// Sends "setforeground" and, when there are parameters, the hand-over text
// under RequestId (the start's one identity, on every try) to the running
// instance, and waits for its acknowledgements. An instance that
// is ending takes nothing: it closes the connection (Vanished), and the
// caller tries the next instance. An instance that answers late is waited
// for (TimeoutMs at a time) while its process runs, up to five minutes for
// one answer; one that is stopped, or silent for longer, counts as
// refusing. A start on a display
// (WithDisplay) hands nothing to an instance without one, whose window it
// could never show, unless it only asks that instance to end ("-exit"
// without a run); InstancePid then receives the instance's process id. An
// instance that is closing and waits for a program to run after a profile
// takes nothing but a request to end: Closing, with what it waits for in
// Wait.
THandOverResult HandOverToRunningInstance(const QStringList &Parameters, const QString &RequestId,
                                          bool WithDisplay = false, qint64 *InstancePid = nullptr,
                                          int TimeoutMs = 30000, TClosingWait *Wait = nullptr);

// The receiving side, owned by the running instance.
class TSingleInstanceServer : public QObject {
  Q_OBJECT
public:
  explicit TSingleInstanceServer(QObject *Parent = nullptr);
  // Leaves the acknowledged texts nobody took for the next instance.
  ~TSingleInstanceServer() override;
  // Takes the lock (a restarted instance waits up to WaitMs for the old one
  // to let go) and the texts a stopped start left. False when another
  // instance holds the lock.
  bool Start(int WaitMs = 0);
  // Listens on the socket; false (ListenError then says why) when it
  // cannot.
  bool Listen();
  QString ListenError() const;
  // Receives the system-log lines of refused hand-overs.
  std::function<void(const QString &)> Log;
  // The instance runs without a display: "setforeground" is answered so.
  bool WithoutDisplay = false;
  // While the program ends, what its close waits for that may last (none:
  // it ends soon); a later start's command is then answered with it.
  std::function<std::optional<TClosingWait>()> ClosingWait;

  // One acknowledged text, the first that came, taken off the instance.
  struct TTakenText {
    QString Text;
    // A stopped start kept it (it came from the file, not from a start of
    // this instance's time).
    bool Kept = false;
    // The start that kept it had it from such a file already: it was not
    // that start's own either.
    bool KeptBefore = false;
  };
  std::optional<TTakenText> TakeNext();
  // How many acknowledged texts wait to be taken.
  qsizetype TextsWaitingCount() const { return FWaiting.size(); }
  // How many identities of commands taken an instance remembers.
  static constexpr qsizetype MaxRememberedRequests = 1024;

signals:
  // Texts wait to be taken (main thread). Emitted from the event loop,
  // never inside a socket's own signal: a receiver may end the program.
  void TextsWaiting();
  // While the program ends, a later start asked it to end ("-exit", with
  // "force" when Force). Such a text is answered as taken and never held,
  // so it never reaches the next start; every other text of a later start
  // is refused by a closed connection then, and that start tries again.
  void EndAskedWhileEnding(bool Force);

private:
  struct TConnection;
  // Last: the connection holds the last descriptor the process has.
  void Accept(int Fd, bool Last);
  // No descriptor is left for a connection: one that holds the last
  // descriptor and has brought no whole frame gives it up (it is dropped
  // for want of a descriptor). Whether one did.
  bool YieldLastDescriptor(int Error);
  // Tells the system log of the connections dropped for want of a
  // descriptor, once a line can be written.
  void TellDropped();
  void Serve(const std::shared_ptr<TConnection> &Connection);
  void Release(const std::shared_ptr<TConnection> &Connection);
  void Drop(const std::shared_ptr<TConnection> &Connection, bool Refuse = false);
  void SaveWaitingTexts();
  // Holds Text (with the identity of the command, or empty) for the
  // program; false when a command of that identity was taken before.
  bool Hold(const QString &Text, const QString &RequestId, bool Kept = false,
            bool KeptBefore = false);

  struct TWaitingText {
    QString Text;
    QString RequestId;
    bool Kept = false;
    bool KeptBefore = false;
  };
  // Takes the texts a stopped start left, those of this session and of the
  // last hours; the others get their system-log line.
  void TakeKeptTexts();
  std::unique_ptr<QLockFile> FLock;
  platform::TLocalListener FServer;
  // Connections dropped for want of a descriptor, not told yet, and the
  // last such error.
  int FDropped = 0;
  int FDropError = 0;
  std::list<std::shared_ptr<TConnection>> FConnections;
  qint64 FBuffered = 0;
  QList<TWaitingText> FWaiting;
  qint64 FWaitingBytes = 0;
  // The identities of the commands taken, the latest last.
  QStringList FTakenRequests;
  bool FAnnounced = false;
};
