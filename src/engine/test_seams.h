// The engine's seams for tests: the moments of a run in which a test
// changes the disk as another program would (an entry about to be acted on,
// a file read into an archive, an archive about to be saved, an archive bit
// about to be reset), and what the read-ahead helper decides. No program
// includes this header; each seam is defined beside the code it reaches
// into, and every one starts switched off.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>

class TFileEntry_CopyProcess;

// The copy routines (copy_routines.h). BeforeEntry: called when an entry of
// the plan is about to be acted on (copied, moved, deleted or made), after
// it was planned. AfterCopy: called when a file's copy is complete and
// before the run acts on its source (a move's trash, the reset of the
// archive bit). TimeGranularity: the granularity in nanoseconds of the
// times of every file system, for a test that stands for a file system
// whose times change only that coarsely; 0 for one whose times show every
// change. Empty switches each off (the file system's own granularity).
struct TCopyTestHooks {
  std::function<void(const TFileEntry_CopyProcess &Entry)> BeforeEntry;
  std::function<void(const TFileEntry_CopyProcess &Entry)> AfterCopy;
  std::function<qint64()> TimeGranularity;
};
TCopyTestHooks &CopyTestHooks();

// The archive writer (archive_writer.h): called on the thread that reads an
// item's data after each read, with the path the item is read from and the
// bytes read so far. Empty switches it off.
using TArchiveReadHook = std::function<void(const QByteArray &Path, qint64 Read)>;
void SetArchiveReadHook(TArchiveReadHook Hook);

// The archive step (compress.h): called on the copy thread when the items
// of an archive are gathered and its save is about to begin, with the
// archive's name. Empty switches it off.
using TArchiveGatheredHook = std::function<void(const QString &Archive)>;
void SetArchiveGatheredHook(TArchiveGatheredHook Hook);

// The archive bit (archive_bit.h): called once the file is open and before
// its attribute is written. Empty switches it off.
void SetArchiveBitResetHook(std::function<void()> Hook);

// The read-ahead helper (read_ahead.h): told on the helper's thread of each
// file it comes to, with whether it reads it ahead now (false: it waits for
// the worker to enter the file's folder first). An empty function switches
// it off.
void SetReadAheadDecisionWatch(std::function<void(int Index, bool ReadAhead)> Watch);
