// The temporary files that copies and saves write before the rename. Where
// the filesystem allows they have no name until the instant before it, so a
// killed process leaves nothing; elsewhere they carry a temporary name, and
// a run notes each such name before it makes it (TempNameLedger): what a
// killed run left is then provably its own, and only that is ever removed.
// A name of the same shape that no record names is somebody's data.
#pragma once

#include "platform/lasting_identity.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {

// Told of every temporary name a copy or a staged folder takes: before the
// name is made, and once it is gone again (renamed to its final name,
// removed, or never made after all). Names are relative to the folder
// descriptor DirFd (a path with AT_FDCWD). Called from any thread.
class TempNameLedger {
public:
  virtual ~TempNameLedger() = default;
  virtual void Making(int DirFd, const QByteArray &Name) = 0;
  // A staged folder was made under the name told by Making: its own
  // identity, by which a later run knows it from a folder of that name put
  // there since (also one that took its inode).
  virtual void Made(int DirFd, const QByteArray &Name, const LastingIdentity &Own) {
    Q_UNUSED(DirFd);
    Q_UNUSED(Name);
    Q_UNUSED(Own);
  }
  virtual void Gone(int DirFd, const QByteArray &Name) = 0;
};

// The record of the temporary names a profile's runs make, a file of one
// line per name (the folder's identity and path, and the name), each
// written before the name is made; a staged folder's line is written again
// with the folder's own identity once it is made. Identities carry the birth
// time and generation where the file system keeps them (LastingIdentity). A run that ends
// rewrites it with the names still there (none, mostly: the file then
// goes); a killed run leaves every name it made, and the next run removes
// those entries (and only those) before it lists anything.
class TempNameRecord final : public TempNameLedger {
public:
  // File: the record's path (in the profile's meta folder).
  explicit TempNameRecord(QString File);
  ~TempNameRecord() override;
  TempNameRecord(const TempNameRecord &) = delete;
  TempNameRecord &operator=(const TempNameRecord &) = delete;

  struct Removed {
    QByteArray Path; // the entry's full path (raw)
    bool Folder = false;
  };
  // Removes what the record names from runs before, where it still is what
  // the run made: a temporary file or link in the same folder (its
  // identity) that no live process holds locked, or a staged folder that is
  // still the folder made (its own identity) holding only files and links,
  // with them. Only names in a folder at or below one of Roots (the
  // profile's roots, absolute) are touched, and each such folder is entered
  // from its root one name at a time, never through a link, a "." or a
  // "..": a line that names a folder elsewhere (an edited record) stays
  // recorded and is never acted on, and one that names a folder below a
  // root by its text only (through a link in it, or out of it by "..") is
  // forgotten. A name that is gone, or holds something else now, is
  // forgotten; one that cannot be reached now (its folder is missing,
  // unreadable, or the removal failed) stays recorded for a later run, and
  // so does one whose folder cannot be told from a folder on another drive
  // (IdentityMatch::Unsure), its full path then added to Unrecognised.
  // Answers what was removed. Call before the run makes any temporary name.
  std::vector<Removed> RemoveLeftovers(const std::vector<QByteArray> &Roots,
                                       std::vector<QByteArray> *Unrecognised = nullptr);

  // The names the record File (another profile's) holds that are still
  // what its run made: a staged folder that is still the folder made (its
  // own identity), a temporary file or link of a copy in the folder it was
  // made in; each as the folder it lies in (device and inode, as it is now)
  // and its name. They are no data of any other run.
  struct NameIn {
    FileIdentity Folder;
    QByteArray Name;
  };
  static std::vector<NameIn> NamesStillMade(const QString &File);

  void Making(int DirFd, const QByteArray &Name) override;
  void Made(int DirFd, const QByteArray &Name, const LastingIdentity &Own) override;
  void Gone(int DirFd, const QByteArray &Name) override;

  // The run has ended: the record keeps what could not be removed before
  // and the names still there now (a staged folder a stopped copy kept),
  // and goes when that is nothing.
  void Close();

private:
  void Rewrite();

  std::mutex mutex_;
  QString file_;
  int fd_ = -1;
  // Lines of earlier runs that could not be acted on yet.
  std::vector<QByteArray> kept_;
  // The names this run made that are not gone yet, with their lines.
  std::map<std::pair<int, QByteArray>, QByteArray> open_;
};

} // namespace platform
