// The few ways every part of the program reaches all profiles or a profile by
// name or GUID. Keeping them in one
// place applies the 250-profile limit and the naming rules of profiles in
// the recycle bin (stored under their GUID, shown under their own name) the
// same way everywhere. All of it runs on the main thread.
#pragma once

#include "store/profile_data.h"

#include <QString>

#include <functional>

using TProfileCallback = std::function<bool(TProfileData *ProfileData, int Position)>;

// Calls Callback for each profile of the profile list (the preset list with
// UseSecondList) in list order until it answers false; at most 250 calls.
void ForEachProfile(const TProfileCallback &Callback, bool UseSecondList = false);

// A node's visible name: the own name of a profile in the recycle bin, else
// its name.
QString ProfileVisibleName(const TProfileData &ProfileData);
// The name a user reads for a run in the status bar, the balloons and the
// progress: the profile's name; a quick copy's profile is named by a GUID
// and reads "Quick copy", or, where a message is about its source (with
// AboutSource), "Quick copy of <source folder>".
QString ProfileShownName(const TProfileData &ProfileData, bool AboutSource = false);
// The same for the system log, whose lines are English: a quick copy is
// "Quick copy of <source folder>".
QString ProfileLogName(const TProfileData &ProfileData);

class TProfileUtilsFind {
public:
  // The position of the first object whose name (or clean name) equals
  // aProfileName without regard to case; -1 when none. A profile in the
  // recycle bin answers only to its GUID.
  static int IDByName(const QString &aProfileName, bool UseCleanProfileName = false,
                      bool UsePresetList = false);
  static TProfileData *ProfileDataByGUID(const QString &GUID, bool UsePresetList = false);
};

// The object TProfileUtilsFind::IDByName finds by plain name; nullptr when none.
TProfileData *FindProfile(const QString &aProfileName, bool UsePresetList = false);

// The settings folder's "preset-meta/".
QString GetPresetMetaDirectory();

class TProfileUtilsDeleteMeta {
public:
  // Moves the profile's meta folder (the preset's with IsPreset) to the
  // trash. Only a folder strictly below "profile-meta/" or "preset-meta/"
  // is ever deleted; false when there is none or it could not be moved.
  static bool MetaFolder(const TProfileData *ProfileData, bool IsPreset);
};
