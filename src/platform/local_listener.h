// A listening local socket (a socket file) whose connections are taken on
// the thread that made it, from its event loop. Where the system gives no
// descriptor for a connection (the process is at its limit of open files),
// the connection is taken with a descriptor kept in reserve for that
// moment, so even then a sender can be heard (a command that closes the
// program); the next such connection takes the place of one that holds the
// last descriptor without use (its sender finds it closed and tries again),
// and the socket goes on listening. The reserve is had again as soon as a
// descriptor is free. (The toolkit's own local server stops listening for
// good at the first refused accept.)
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
  // close-on-exec). Last: it holds the last descriptor the process has (no
  // reserve is left behind it).
  std::function<void(int Fd, bool Last)> Accepted;
  // No descriptor is left for a connection: the receiver closes one that
  // holds the last descriptor without use, and answers whether it did
  // (Error: the system's error number).
  std::function<bool(int Error)> Yield;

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
