// The program's plain-text logs in the settings folder: "system.log" and
// "exceptions.log" under "logs/system/", "debug.log" in the folder itself.
// A log write never raises and writes nothing in read-only mode. A failed
// write of "system.log" or "exceptions.log" is noted (TLogWriteFailures)
// and named in the other one.
#pragma once

#include <QString>
#include <exception>
#include <memory>
#include <vector>

class TAppendBurst;

class TLogsSystem {
public:
  // With AddLastError the thread's last system error is appended as in
  // "exceptions.log".
  static void WriteSystemLog(const QString &Text, bool BlankLineBefore = false,
                             bool AddLastError = false);

  // While one lives, its thread's entries keep "system.log" open between
  // them rather than opening and closing it for each (the load of many
  // profiles writes three for each); every entry is still written at once.
  class TBurst {
  public:
    TBurst();
    ~TBurst();
    TBurst(const TBurst &) = delete;
    TBurst &operator=(const TBurst &) = delete;

  private:
    std::unique_ptr<TAppendBurst> FBurst;
  };
};

class TLogsExceptions {
public:
  // With AddLastError the thread's last system error is appended as
  // " (last error: #N: text.)".
  static void WriteExceptionLog(const QString &Text, bool AddLastError = false);
  // Logs a caught exception's message with the last error; an
  // EEncodingError (a text that could not be converted) is not logged.
  static void LogException(const std::exception &E);
};

// The log files that could not be written (a full disk, say), and the
// program's own files that could not be saved (the profiles, the settings,
// the statistics), so that a program can tell its caller after the fact: a
// run whose entries or results were lost must not look like a good one.
// Each file is kept once, with its first error.
struct TLogWriteFailure {
  QString File;
  int Error = 0;
  bool Saved = false; // a file saved whole (the old one kept), not a log
};
class TLogWriteFailures {
public:
  static void Note(const QString &File, int Error);
  static void NoteUnsaved(const QString &File, int Error);
  // The failures noted since the last call, in their order; forgets them.
  static std::vector<TLogWriteFailure> Take();
};

class TLogsDebug {
public:
  static void WriteDebugLog(const QString &Text, bool StartStopwatch = false);
  static void StopDebugStopwatch();
  // The debug switch ("debuglog enabled"); off by default.
  static void SetEnabled(bool Enabled);
  static bool Enabled();
};
