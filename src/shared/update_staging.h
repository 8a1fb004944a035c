// What the main program's update client and the updater program agree on:
// the staging list "files_to_update.txt" (one line per staged file: its name
// relative to the program folder, a comma and its check digest), the check
// digest itself, and which relative names may be joined to the program and
// staging folders at all. Names come from the update service, so a name
// that is absolute, climbs out with "..", or reaches another folder through
// a symbolic link is refused before any file is read or written.
#pragma once

#include "shared/diff_enums_types.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace UpdateStaging {

// The relative name in "/" form ("\" becomes "/"), or an empty text when the
// name is refused: empty, absolute, a drive-letter form ("C:..."), a control
// character, or an empty, "." or ".." part.
QString SafeRelativeName(const QString &Name);

// Folder + Relative stays inside Folder once the symbolic links of its
// existing part are resolved (the missing rest is created later as plain
// folders). Folder must exist.
bool ResolvesInside(const QString &Folder, const QString &Relative);

// The check digest of a file: the lower-case hexadecimal MD5 of the text of
// its lower-case hexadecimal MD5. Raises EFOpenError / EReadError like
// THashingUtils::GetFileMD5 when the file cannot be read.
QString CheckDigest(const QString &FileName);
// The same from a file's MD5 text already known.
QString CheckDigestOfMd5(const QString &Md5Hex);

// The list's text: the lines joined by CR LF, trimmed (no line break at the
// end), UTF-8.
QByteArray ListText(const QStringList &Lines);
// The lines of a list file: its text trimmed of blanks and line breaks, cut
// at CR LF, LF or CR. Ok is false when the file cannot be read.
QStringList ReadListLines(const QString &FileName, bool *Ok = nullptr);

// One installation of a staged update at a time: an exclusive lock on
// "update.lock" in the settings folder. The updater holds it from before it
// reads the staged update until it ends, the main program's start while it
// reads and changes the staged update's key. Its descriptor is closed on
// exec, so a process that goes on as another program lets go of it.
class TInstallLock {
public:
  enum TState {
    Held,       // ours now
    Busy,       // another process holds it (throughout the wait)
    Unavailable // no lock file could be opened: no settings folder
  };
  explicit TInstallLock(const QString &SettingsFolder);
  ~TInstallLock();
  TInstallLock(const TInstallLock &) = delete;
  TInstallLock &operator=(const TInstallLock &) = delete;
  // Takes the lock where nobody holds it.
  TState Acquire();
  // Takes the lock, waiting at most LimitMs for its holder to let go;
  // Waiting is called once where the wait begins.
  TState AcquireWithin(int LimitMs, const std::function<void()> &Waiting);
  // The lock file.
  QString Path() const { return FPath; }

private:
  QString FPath;
  int FFd = -1;
};

// The key of the section "update" of "settings.dat" under which the
// updater stores why it installed nothing of a staged update (a
// TUpdateRefusal's name); the main program tells the user at its next start
// and removes the key.
inline constexpr QLatin1StringView RefusalKey{"updaterefused"};
// Beside it, where the refusal has one: its cause in the system's words (the
// line a new main program that did not start wrote, say).
inline constexpr QLatin1StringView RefusalCauseKey{"updaterefusedcause"};

} // namespace UpdateStaging

// Why the updater installed nothing of a staged update.
// clang-format off
#define KV_LIST_TUpdateRefusal(X) \
  X(DamagedList) X(OutsideName) X(MissingFile) X(ChangedFile) X(UnreadableFile) X(FolderInTheWay) \
  X(NotWritable) X(MainProgramDoesNotStart)
// clang-format on
KV_DECLARE_ENUM_CLASS(TUpdateRefusal, KV_LIST_TUpdateRefusal);
