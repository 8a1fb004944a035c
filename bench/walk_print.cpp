// A whole program around the raw directory walker for the walk benchmark:
// prints, for the root and every entry below it, the size and the
// modification time in the form of "find ROOT -printf '%s %T@\n'", so both
// can be timed as whole processes over the same tree and their output
// compared. It walks as a run's listing does, sibling folders read on a few
// threads; THREADS 1 walks on one thread. Usage: kv_walk_print ROOT [THREADS]
#include "platform/dir_walker.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class Printer : public platform::DirVisitor {
public:
  ~Printer() override { Flush(); }

  // "<size> <seconds>.<nanoseconds>0" as find prints it.
  void Line(qint64 size, qint64 modifiedNs) {
    if (used_ + 64 > sizeof buffer_)
      Flush();
    char *p = buffer_ + used_;
    p = Number(p, size);
    *p++ = ' ';
    qint64 seconds = modifiedNs / 1000000000;
    qint64 nanos = modifiedNs % 1000000000;
    if (nanos < 0) {
      nanos += 1000000000;
      --seconds;
    }
    p = Number(p, seconds);
    *p++ = '.';
    for (int i = 8; i >= 0; --i) {
      p[i] = static_cast<char>('0' + nanos % 10);
      nanos /= 10;
    }
    p += 9;
    *p++ = '0';
    *p++ = '\n';
    used_ = static_cast<size_t>(p - buffer_);
  }

  platform::WalkAction OnEntry(const QByteArray &, const platform::DirEntry &Entry) override {
    Line(Entry.Size, Entry.ModifiedNs);
    return platform::WalkAction::Continue;
  }
  void OnFolderError(const QByteArray &Folder, int ErrorCode) override {
    std::fprintf(stderr, "kv_walk_print: %s: %s\n", Folder.constData(), std::strerror(ErrorCode));
  }

private:
  static char *Number(char *p, qint64 value) {
    char digits[24];
    int n = 0;
    const bool negative = value < 0;
    quint64 v = negative ? static_cast<quint64>(-value) : static_cast<quint64>(value);
    do {
      digits[n++] = static_cast<char>('0' + v % 10);
      v /= 10;
    } while (v != 0);
    if (negative)
      *p++ = '-';
    while (n > 0)
      *p++ = digits[--n];
    return p;
  }

  void Flush() {
    size_t done = 0;
    while (done < used_) {
      const ssize_t n = ::write(STDOUT_FILENO, buffer_ + done, used_ - done);
      if (n <= 0)
        break;
      done += static_cast<size_t>(n);
    }
    used_ = 0;
  }

  char buffer_[1 << 16];
  size_t used_ = 0;
};

} // namespace

int main(int argc, char **argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: kv_walk_print ROOT [THREADS]\n");
    return 2;
  }
  const int threads = argc == 3 ? std::atoi(argv[2]) : platform::DefaultWalkThreads();
  struct stat root {};
  if (::lstat(argv[1], &root) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  Printer printer;
  printer.Line(root.st_size,
               static_cast<qint64>(root.st_mtim.tv_sec) * 1000000000 + root.st_mtim.tv_nsec);
  return platform::WalkDirectoryParallel(QByteArray(argv[1]), printer, {}, threads) ? 0 : 1;
}
