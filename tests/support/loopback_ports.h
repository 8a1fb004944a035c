// Loopback ports for the network tests that need a peer that does not
// answer: a socket that accepts connections but never says a word, and a
// port with nothing listening on it.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// A listening socket that never accepts: connections complete in the
// kernel's backlog and then hear nothing.
class SilentSocket {
public:
  SilentSocket() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(fd_, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 &&
        listen(fd_, 8) == 0 &&
        getsockname(fd_, reinterpret_cast<sockaddr *>(&address), &length) == 0)
      port_ = ntohs(address.sin_port);
  }
  ~SilentSocket() { close(fd_); }
  int Port() const { return port_; }

private:
  int fd_ = -1;
  int port_ = 0;
};

// A loopback port with nothing listening on it.
inline int ClosedPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
  getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
  close(fd);
  return ntohs(address.sin_port);
}
