// One worker reads the next files of its plan ahead while it copies the
// current one, out of process: once the worker has copied a first file of
// the folder, the copy of the second is held at its read until the next
// file was opened by the read-ahead, then that file is
// changed (rewritten, replaced by another file, swapped for a FIFO). The
// copy of it finds what is there by then, as a copy without read-ahead
// does: the new content is copied, and a FIFO is refused and named.
#include "open_gate.h"
#include "program_run.h"
#include "support/privileged.h"

#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <sys/fanotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace programrun;

class RunReadAheadTest : public ProgramRunTest {};

// Notes every open of one file (fanotify, no permission asked).
class OpenWatch {
public:
  explicit OpenWatch(const QByteArray &Path) {
    fd_ = ::fanotify_init(FAN_CLASS_NOTIF | FAN_CLOEXEC | FAN_NONBLOCK, O_RDONLY | O_LARGEFILE);
    if (fd_ >= 0 && ::fanotify_mark(fd_, FAN_MARK_ADD, FAN_OPEN, AT_FDCWD, Path.constData()) != 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~OpenWatch() {
    if (fd_ >= 0)
      ::close(fd_);
  }
  bool Set() const { return fd_ >= 0; }
  // Waits for an open of the file; the bound only ends a run that never
  // reads ahead.
  bool Opened() const {
    pollfd poll{fd_, POLLIN, 0};
    if (::poll(&poll, 1, 120000) != 1)
      return false;
    alignas(fanotify_event_metadata) char buffer[4096];
    const ssize_t got = ::read(fd_, buffer, sizeof buffer);
    auto *event = reinterpret_cast<fanotify_event_metadata *>(buffer);
    bool any = false;
    for (ssize_t left = got; FAN_EVENT_OK(event, left); event = FAN_EVENT_NEXT(event, left)) {
      any = true;
      if (event->fd >= 0)
        ::close(event->fd);
    }
    return any;
  }

private:
  int fd_ = -1;
};

TEST_F(RunReadAheadTest, AFileChangedAfterItWasReadAheadIsCopiedOrRefusedAsWithoutIt) {
  if (::geteuid() != 0)
    KV_SKIP_OR_FAIL("holding the copy's read of a file needs fanotify (root)");
  enum class Change { Rewritten, Replaced, Fifo };
  const struct {
    const char *Name;
    Change What;
  } cases[] = {
      {"rewritten in place", Change::Rewritten},
      {"replaced by another file", Change::Replaced},
      {"swapped for a FIFO", Change::Fifo},
  };
  int round = 0;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    const QString root = QStringLiteral("round-%1/").arg(round++);
    // The worker has been in the folder before the helper reads ahead there.
    File(root + "src/f0.txt", "zero");
    File(root + "src/f1.bin", QByteArray(1 << 20, '1'));
    File(root + "src/f2.txt", "the content read ahead");
    File(root + "src/f3.txt", "three");
    profiles_.clear();
    AddProfile("Ahead", Path(root + "src"), Path(root + "dst"), "_SimpleCopy");
    WriteProfiles();
    QDir(Settings() + "logs").removeRecursively();

    const QByteArray second = Raw(root + "src/f2.txt");
    OpenWatch watch(second);
    ASSERT_TRUE(watch.Set());
    OpenGate gate;
    QString why;
    bool readAhead = false;
    if (!gate.Start(
            Path(root + "src/f1.bin"),
            [&] {
              readAhead = watch.Opened();
              switch (c.What) {
              case Change::Rewritten:
                EXPECT_TRUE(WriteBytes(QFile::decodeName(second), "changed after its read-ahead"));
                break;
              case Change::Replaced:
                EXPECT_TRUE(WriteBytes(QFile::decodeName(second + ".new"), "another file"));
                EXPECT_EQ(::rename((second + ".new").constData(), second.constData()), 0);
                break;
              case Change::Fifo:
                EXPECT_EQ(::unlink(second.constData()), 0);
                EXPECT_EQ(::mkfifo(second.constData(), 0600), 0);
                break;
              }
            },
            &why, true, 1))
      KV_SKIP_OR_FAIL(why);
    const int status = RunProfiles({"Ahead"});
    gate.Stop();
    ASSERT_TRUE(gate.Passed());
    EXPECT_TRUE(readAhead) << "the next file was not opened while the first was copied";

    const QString log = RunLog();
    EXPECT_EQ(ReadText(Path(root + "dst/f0.txt")), "zero");
    EXPECT_EQ(ReadText(Path(root + "dst/f1.bin")).size(), 1 << 20);
    EXPECT_EQ(ReadText(Path(root + "dst/f3.txt")), "three");
    switch (c.What) {
    case Change::Rewritten:
      EXPECT_EQ(status, 0) << Problems(log);
      EXPECT_EQ(ReadText(Path(root + "dst/f2.txt")), "changed after its read-ahead");
      break;
    case Change::Replaced:
      EXPECT_EQ(status, 0) << Problems(log);
      EXPECT_EQ(ReadText(Path(root + "dst/f2.txt")), "another file");
      break;
    case Change::Fifo:
      EXPECT_EQ(status, 1);
      EXPECT_FALSE(QFileInfo::exists(Path(root + "dst/f2.txt")));
      EXPECT_TRUE(log.contains("(<b>The source is no longer a regular file: a socket, pipe or "
                               "device file is in its place.</b>)"))
          << Problems(log);
      EXPECT_EQ(LastSummary(log).Errors, 1) << Problems(log);
      break;
    }
  }
}

} // namespace
