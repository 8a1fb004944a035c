// The I/O cleaner removes, to the trash, what an interrupted run or a deleted
// profile left on disk: at program start the temporary archive files and
// folders and the update staging folder recorded in the settings, at program
// close the per-profile folders of "profile-meta/" that no profile owns any
// more or that are empty. It never deletes permanently, never touches a
// finished archive (only its in-flight temporary file) and only looks at
// meta folders whose names are well-formed GUIDs.
#pragma once

#include "shared/hook_record.h"
#include "shared/worker_task.h"

#include <QString>

#include <functional>
#include <future>

// What the cleaner asks of the main program; each does nothing until
// installed.
// JumpListInUse, DeleteJumpListFiles: the jump list's desktop entry is a
// trace to take away at close (a portable program), and its removal.
// ShowStatus: a line of the clean-up window (called only while the program
// closes, outside silent mode, for kinds other than 0 and 5).
// ProgramClosing: the program is closing.
// clang-format off
#define KV_HOOKS_TCleanUpIOHooks(HOOK, MEMBER) \
  HOOK(std::function<bool()>, JumpListInUse) \
  HOOK(std::function<void()>, DeleteJumpListFiles) \
  HOOK(std::function<void(const QString &Line)>, ShowStatus) \
  HOOK(std::function<bool()>, ProgramClosing)
// clang-format on
struct TCleanUpIOHooks {
  KV_HOOK_RECORD(TCleanUpIOHooks)
};
TCleanUpIOHooks &CleanUpIOHooks();

class TCleanUpIOUtils {
public:
  // Mode 0: start-up leftovers; mode 1: meta folders. Nothing when the
  // option is off (an empty handle). InThread: the cleaning runs as a
  // worker task, once WaitCondition (when given) is ready, and the caller
  // awaits the task through the handle; a condition whose promise is given
  // up unfulfilled ends the task without cleaning. Otherwise the calling
  // thread cleans at once.
  static TWorkerTask Run(quint8 Mode, bool InThread, std::shared_future<void> WaitCondition = {});
  // The cleaning itself on the calling thread.
  static void CleanUp(quint8 Mode);
  // "» " + Status in the clean-up window, under the rules above.
  static void AddStatus(const QString &Status, int Kind);
};
