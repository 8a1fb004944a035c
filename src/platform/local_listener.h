// A listening local socket (a socket file) whose connections are taken on
// the thread that made it, from its event loop. A connection the system
// gives no descriptor for (the process is at its limit of open files)
// costs that connection only: it is taken with a descriptor kept in
// reserve for that moment and closed at once, so its sender finds it
// closed and tries again, and the socket goes on listening. (The toolkit's
// own local server stops listening for good at the first refused accept.)
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <sys/types.h>

class QSocketNotifier;
class QTimer;

namespace platform {

class TLocalListener : public QObject {
public:
  explicit TLocalListener(QObject *Parent = nullptr);
  ~TLocalListener() override;
  TLocalListener(const TLocalListener &) = delete;
  TLocalListener &operator=(const TLocalListener &) = delete;

  // Listens at Path (a socket file left there is replaced; a file of
  // another kind is not), the socket file readable and writable by its
  // owner only. False (ErrorString says why) when it cannot.
  bool Listen(const QString &Path);
  // Stops listening and removes the socket file while it is still this
  // listener's.
  void Close();
  QString ErrorString() const { return FError; }

  // A connection was taken: the receiver owns the descriptor (nonblocking,
  // close-on-exec).
  std::function<void(int Fd)> Accepted;
  // A connection was closed untaken, for want of a descriptor (the
  // system's error number).
  std::function<void(int Error)> Dropped;

private:
  void TakeConnections();
  // Pauses the taking a moment where a connection can be neither taken nor
  // dropped (no reserve descriptor could be had again).
  void Pause();

  int FFd = -1;
  int FReserve = -1;
  QByteArray FPath;
  dev_t FDevice = 0;
  ino_t FInode = 0;
  QString FError;
  QSocketNotifier *FNotifier = nullptr;
  QTimer *FResume = nullptr;
};

} // namespace platform
