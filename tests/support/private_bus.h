// A session bus of a test's own: a dbus-daemon started with the session
// configuration, its address read from its first line of output, ended with
// the object. Address stays empty where no bus could be started. And a
// stand-in for a bus that stalls: it takes the authentication and then
// answers nothing more, as a frozen daemon or a proxy whose far side is
// stuck does.
#pragma once

#include "support/wait_for.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>

#include <cstring>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace testsupport {

class TPrivateBus {
public:
  TPrivateBus() {
    const QString daemon = QStringLiteral("/usr/bin/dbus-daemon");
    if (!QFile::exists(daemon))
      return;
    FProcess.start(daemon, {"--session", "--nofork", "--print-address=1"});
    if (!FProcess.waitForStarted() || !FProcess.waitForReadyRead(kWaitLimitMs))
      return;
    Address = QString::fromUtf8(FProcess.readLine()).trimmed();
  }
  ~TPrivateBus() {
    FProcess.terminate();
    FProcess.waitForFinished();
  }
  TPrivateBus(const TPrivateBus &) = delete;
  TPrivateBus &operator=(const TPrivateBus &) = delete;

  QString Address;

private:
  QProcess FProcess;
};

// Listens at Path (a socket file the test's folder holds): each client's
// authentication line ("AUTH ...") is answered "OK <guid>", as a bus that
// takes it answers, and nothing after it is ever answered; the clients'
// connections stay open until the object ends. Listening is false where
// the socket could not be made.
class TStallingBus {
public:
  explicit TStallingBus(const QString &Path) {
    const QByteArray path = QFile::encodeName(Path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(path.size()) >= sizeof address.sun_path || ::pipe2(FStop, O_CLOEXEC) != 0)
      return;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    FListener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (::bind(FListener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        ::listen(FListener, 64) != 0)
      return;
    Address = QStringLiteral("unix:path=") + Path;
    FThread = std::thread([this] { Serve(); });
  }
  ~TStallingBus() {
    if (FThread.joinable()) {
      const char stop = 0;
      [[maybe_unused]] const ssize_t written = ::write(FStop[1], &stop, 1);
      FThread.join();
    }
    for (const int fd : {FListener, FStop[0], FStop[1]})
      if (fd >= 0)
        ::close(fd);
  }
  TStallingBus(const TStallingBus &) = delete;
  TStallingBus &operator=(const TStallingBus &) = delete;

  // For DBUS_SESSION_BUS_ADDRESS; empty where nothing listens.
  QString Address;

private:
  void Serve() {
    // Each client's input until its authentication was answered.
    std::map<int, QByteArray> clients;
    for (;;) {
      std::vector<pollfd> waits{{FStop[0], POLLIN, 0}, {FListener, POLLIN, 0}};
      for (const auto &client : clients)
        waits.push_back({client.first, POLLIN, 0});
      if (::poll(waits.data(), waits.size(), -1) < 0)
        continue;
      if (waits[0].revents != 0)
        break;
      if (waits[1].revents != 0) {
        const int client = ::accept4(FListener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0)
          clients[client];
      }
      for (size_t i = 2; i < waits.size(); ++i) {
        if (waits[i].revents == 0)
          continue;
        QByteArray &input = clients[waits[i].fd];
        char buffer[512];
        const ssize_t n = ::recv(waits[i].fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
          ::close(waits[i].fd);
          clients.erase(waits[i].fd);
          continue;
        }
        const bool answered = input.contains("\r\n");
        input.append(buffer, n);
        if (!answered && input.contains("\r\n"))
          ::send(waits[i].fd, "OK 0123456789abcdef0123456789abcdef\r\n", 37, MSG_NOSIGNAL);
      }
    }
    for (const auto &client : clients)
      ::close(client.first);
  }

  int FListener = -1;
  int FStop[2] = {-1, -1};
  std::thread FThread;
};

} // namespace testsupport
