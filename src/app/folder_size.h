// The size of a profile's source folder for the details panel: total bytes,
// files and folders of the whole tree, measured on a worker thread. The
// result is cached in the profile (size and time of measuring) so the panel
// can show it again without walking the folder. Folders count 0 bytes, so a
// tree of only folders has the size 0 on every system.
#pragma once

#include "shared/date_time_value.h"
#include "shared/worker_task.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class TProfileData;

// The details panel may start a new measuring (set when one has ended).
extern std::atomic<bool> FolderSizeAllowed;

class TFolderSize : public QObject {
  Q_OBJECT
public:
  // DefaultText: the row's text before measuring, restored when stopped.
  TFolderSize(TProfileData *Profile, const QString &DefaultText, QObject *Parent = nullptr);
  ~TFolderSize() override;

  void Start();
  // Stops the walk and waits for the worker (it never waits for the main
  // thread). Unless the program is exiting, the row gets its text back here,
  // before the caller clears the tree; nothing is stored.
  void Stop();
  bool Running() const { return FTask.Started() && !FDone; }

  // The row text: "<size> (<n> file(s) and <m> directory(ies))".
  static QString ResultText(qint64 Bytes, qint64 Files, qint64 Folders);

signals:
  // The row's new text (main thread).
  void SetNodeText(const QString &Text);
  // The measuring has ended (main thread); Stored tells whether the
  // profile's cache was written.
  void Finished(bool Stored);

private:
  struct TCount {
    qint64 Bytes = 0, Files = 0, Folders = 0;
    bool Stopped = false;
  };
  // The walk, on the worker.
  TCount Execute();
  void Deliver(qint64 Bytes, qint64 Files, qint64 Folders, bool Stopped);

  TProfileData *FProfileData;
  QString FsDefaultText;
  QString FSource;
  std::atomic<bool> FStopGetFolderSize{false};
  std::atomic<bool> FDone{false};
  bool FStopped = false;
  TWorkerTask FTask;
};
