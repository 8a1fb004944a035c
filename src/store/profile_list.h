// The global profile list and preset list, each owning its TProfileData
// objects in list order. They stay simple holders: walks stop after the
// 250 profiles a file may hold, and the loader remembers whether
// "profiles.dat" was read, so an unreadable file is never replaced by an
// empty one, which sections beyond the 250th it carries unread, and what the
// file held when it was read or last written.
#pragma once

#include "store/profile_data.h"

#include "shared/ini_name.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <sys/stat.h>

class TMemIniFile;

// The most profiles or presets loaded from one file and visited by a walk.
inline constexpr int MaxProfileCount = 250;

// Whether "profiles.dat" may be rewritten from the list.
enum class TProfilesFileState {
  NotLoaded,  // no load was tried: nothing is written
  Loaded,     // read (or missing or empty): the list is what the file held
  Unreadable, // it could not be read: renamed away before any write
};

class TProfileList {
public:
  TProfileList();
  ~TProfileList();
  TProfileList(const TProfileList &) = delete;
  TProfileList &operator=(const TProfileList &) = delete;

  int Count() const { return static_cast<int>(FItems.size()); }
  TProfileData *Items(int Index) const;
  // Takes ownership and appends.
  TProfileData *Add(std::unique_ptr<TProfileData> Profile);
  // Frees every profile (the leaving observers are told of each first).
  void Clear();
  // Removes and frees one profile; false when it is not in the list. The
  // leaving observers are told before it is freed.
  bool Remove(TProfileData *Profile);
  // Removes one profile and hands it over (null when it is not in the list).
  // The profile lives on with the caller, so no observer is told: whoever
  // frees it says so (the import's replaced profiles go through its hook).
  std::unique_ptr<TProfileData> Take(TProfileData *Profile);
  // Puts a profile at Index (held within the list's bounds).
  TProfileData *Insert(int Index, std::unique_ptr<TProfileData> Profile);
  // The first profile whose ProfileName matches without regard to case.
  TProfileData *FindProfile(const QString &Name) const;
  TProfileData *ProfileDataByGUID(const QString &GUID) const;
  // Calls Callback for the profiles in list order, at most 250 times; a
  // false answer stops the walk.
  void ForEachProfile(const std::function<bool(TProfileData *)> &Callback) const;

  // Sections of the file beyond the 250th, carried unread through rewrites.
  TMemIniFile &UnloadedSections() { return *FUnloaded; }
  // Puts Sections in the place of the store of unread sections.
  void ReplaceUnloadedSections(std::unique_ptr<TMemIniFile> Sections);
  const TMemIniFile &UnloadedSections() const { return *FUnloaded; }
  bool HasUnloadedSection(const QString &Name) const;

  TProfilesFileState FileState = TProfilesFileState::NotLoaded;

  // What this program knows of "profiles.dat" beyond its profiles' own
  // records (TProfileData::Stored).
  struct TFileKnowledge {
    // The file's details when the load read it and found it holding still;
    // none once this program wrote it, or when the read never found it so.
    std::optional<struct stat> Stamp;
    // The file's bytes' digest (platform::FileContentDigest) as Stamp
    // describes it; empty when not known.
    QByteArray Digest;
    // The fingerprint of each profile section as the file held it when this
    // program last read or wrote that section, by the section's name.
    QHash<TIniName, size_t> Sections;
    // Those sections in the order of the list at that time.
    QStringList Order;
    // The load's reads never found the file holding still.
    bool ReadWhileChanging = false;
    // The file as this program last looked at it for another program's
    // changes (TProfileUtilsLoad::FollowProfilesFile).
    std::optional<struct stat> Followed;
    // The cut file such a look found last (it ends inside a line, or holds
    // no section), told once; none since a look found the file whole.
    std::optional<struct stat> FoundCut;
  };
  TFileKnowledge Known;

private:
  std::vector<std::unique_ptr<TProfileData>> FItems;
  std::unique_ptr<TMemIniFile> FUnloaded;
};

// Told about each profile that a list is about to free (removed, cleared or
// the list itself destroyed) while the object is still whole, so that
// nothing keeps a pointer to it: a profile's watch stops with its profile
// however the profile goes. Lists live on the main thread, and so do the
// observers. Add returns an id for Remove.
using TProfileLeavingObserver = std::function<void(TProfileData *Profile)>;
int AddProfileLeavingObserver(TProfileLeavingObserver Observer);
void RemoveProfileLeavingObserver(int Id);

// The lists are created by CreateProfileLists and live until the program ends.
void CreateProfileLists();
bool ProfileListExists();
bool PresetListExists();
TProfileList &ProfileList();
TProfileList &PresetList();
// Frees both lists (tests, program end).
void DestroyProfileLists();
