// Stand-ins for X servers in display tests: a listening socket that takes
// connections and answers nothing (or, told to, answers a client's set-up
// with success), a bound socket that takes none, and the authority file a
// real server (Xvfb -auth FILE) and its clients read their cookies from.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QtEndian>

#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace testsupport {

// A listening socket that stands for an X server: the abstract socket of a
// local display, or a loopback TCP port of a forwarded one. Reserved instead
// of listening, the socket is bound but takes no connection: a display
// nobody answers, whose number no other test running meanwhile can take.
class TFakeXServer {
public:
  TFakeXServer() = default;
  TFakeXServer(const TFakeXServer &) = delete;
  TFakeXServer &operator=(const TFakeXServer &) = delete;
  ~TFakeXServer() {
    if (fd_ >= 0)
      ::close(fd_);
  }
  // A local display number whose abstract socket is free; listens on it.
  bool ListenLocal() { return BindLocal(true); }
  bool ReserveLocal() { return BindLocal(false); }
  // A loopback port of 6000 or more; listens on it.
  bool ListenTcp() { return BindTcp(true); }
  bool ReserveTcp() { return BindTcp(false); }
  int Number() const { return number_; }
  int Fd() const { return fd_; }

  // The next client's connection, -1 when none came within LimitMs.
  int Next(int LimitMs) const {
    pollfd wait{fd_, POLLIN, 0};
    if (::poll(&wait, 1, LimitMs) != 1)
      return -1;
    return ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
  }
  // Answers a client's connection set-up with success, as a server that
  // takes it does (the head of the answer; the client reads no further).
  static bool AnswerSuccess(int Client) {
    const char head[8] = {1, 0, 11, 0, 0, 0, 0, 0};
    return ::send(Client, head, sizeof head, MSG_NOSIGNAL) == sizeof head;
  }

private:
  bool BindLocal(bool Listen) {
    for (int number = 4000 + ::getpid() % 20000; number < 60000; number += 7) {
      if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
        continue;
      const QByteArray name = "/tmp/.X11-unix/X" + QByteArray::number(number);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      std::memcpy(address.sun_path + 1, name.constData(), size_t(name.size()));
      fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(name.size()));
      if (::bind(fd_, reinterpret_cast<sockaddr *>(&address), length) == 0 &&
          (!Listen || ::listen(fd_, 64) == 0)) {
        number_ = number;
        return true;
      }
      ::close(fd_);
      fd_ = -1;
    }
    return false;
  }
  bool BindTcp(bool Listen) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(fd_, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        (Listen && ::listen(fd_, 64) != 0) ||
        ::getsockname(fd_, reinterpret_cast<sockaddr *>(&address), &length) != 0)
      return false;
    number_ = ntohs(address.sin_port) - 6000;
    return number_ >= 0;
  }

  int fd_ = -1;
  int number_ = -1;
};

// One entry of an X authority file.
struct TAuthorityEntry {
  quint16 Family = 256; // 256 this host by name, 0 IPv4, 6 IPv6, 65535 any
  QByteArray Address;
  QByteArray Number; // the display number as text; empty: any
  QByteArray Name = "MIT-MAGIC-COOKIE-1";
  QByteArray Cookie;
};

// Writes the entries in the file format of X authority files (each field a
// big-endian 16-bit length, then its bytes; the family a 16-bit number).
inline bool WriteAuthorityFile(const QString &Path, const QList<TAuthorityEntry> &Entries) {
  QByteArray data;
  const auto number = [&data](quint16 Value) {
    char bytes[2];
    qToBigEndian(Value, bytes);
    data.append(bytes, 2);
  };
  const auto counted = [&](const QByteArray &Value) {
    number(quint16(Value.size()));
    data.append(Value);
  };
  for (const TAuthorityEntry &entry : Entries) {
    number(entry.Family);
    counted(entry.Address);
    counted(entry.Number);
    counted(entry.Name);
    counted(entry.Cookie);
  }
  QFile file(Path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

} // namespace testsupport
