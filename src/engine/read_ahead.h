// One worker copies file after file: each small file's read would wait for
// the disk while nothing else is asked of it (across file systems there is
// no in-kernel copy to hide it). A helper thread walks the plan a few files
// ahead of the worker and asks the kernel to read each of them into the
// page cache (posix_fadvise(WILLNEED), which returns at once), so the disk
// works on the next files while the worker writes the current one. It only
// warms the cache: the copy still opens, checks and reads each file itself,
// so a file changed after it was read ahead is copied, or refused, exactly
// as without it.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include <QByteArray>

#include <unordered_set>

class TRunSession;
class TProcessFileList;
class TFileEntry_CopyProcess;

class TReadAhead {
public:
  // Reads ahead in the entries From..To-1 of List (the source files of
  // copies and moves, and the files a copy compares them with), where the
  // run reads its source from the live folders and the mode copies nothing
  // back into its source; otherwise (or where no thread can be started) it
  // does nothing. Only files in a folder the worker has entered already
  // (SourceFolderEntered) are read ahead (see Run). Made on the worker's
  // thread, and for the time it lives that thread's read-ahead.
  TReadAhead(TRunSession &Session, const TProcessFileList &List, int From, int To);
  // Stops the helper (it ends at its next file).
  ~TReadAhead();
  TReadAhead(const TReadAhead &) = delete;
  TReadAhead &operator=(const TReadAhead &) = delete;

  // The worker begins entry Index: the helper may go on to Index + the
  // window. Cheap when no helper runs.
  void At(int Index);
  // The calling thread (a worker) has entered the folder that holds the
  // source of Entry and the one that holds its destination: its read-ahead,
  // made on this thread, may read ahead in those folders from now on (the
  // destination's files where the copy compares them, ComparedAtCopy).
  // Nothing where the thread has none.
  static void SourceFolderEntered(const TFileEntry_CopyProcess &Entry);

private:
  void Run();
  void Entered(QByteArray Folder);

  TRunSession &FSession;
  const TProcessFileList &FList;
  const int FTo;
  int FNext;
  std::mutex FLock;
  std::condition_variable FMoved;
  int FCurrent;
  bool FStop = false;
  bool FWaiting = false;  // the helper waits for the worker to move on
  int FBlockedAfter = -1; // it waits for the worker to finish the entry after this
  // The source folders the worker has entered (SourceFolderOf's keys).
  std::unordered_set<QByteArray> FEntered;
  QByteArray FLastEntered; // the worker's own: the one it told last
  std::thread FThread;
};
