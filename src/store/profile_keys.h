// The keys of a profile section, declared once: each key's kind, the default
// the file reader uses, its place in the file reader's and in the editor
// save's setter order, the editor window that holds it, and how its value is
// taken from and given to a profile and the editor's staging record. The
// profile file's reader and writer, the staging of a profile into the editor
// and the editor's save all walk this one table, so a new field cannot be
// forgotten in one of them. The table lists the keys in the order the writer
// writes them (existing sections keep the places of their keys).
#pragma once

#include "shared/diff_enums_types.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class TMemIniFile;
class TProfileData;
struct TProfileSettingsStaging;

// How a key's value is stored.
enum class TProfileKeyKind {
  Text,    // the string as it is
  Boolean, // "1" / "0"
  Integer, // a whole number
  Int64,   // a 64-bit whole number
  Date,    // ISO 8601 with milliseconds; missing gives the default, blank 0
  Member,  // the member name of an enumeration
};

// The editor window that shows the value: a window never opened is staged
// from the profile, window by window.
enum class TProfileKeyWindow {
  None, // not shown by the editor
  Wizard,
  Advanced,
  Archive,
};

// One section of an open store; a missing key gives the default.
class TProfileSectionReader {
public:
  TProfileSectionReader(const TMemIniFile &Ini, const QString &Section)
      : FIni(Ini), FSection(Section) {}
  // With TakeAll every key of the section is taken in one pass now, for a
  // reader that reads them all (a profile's load): the section must not
  // change while the reader lives.
  enum TTakeAll { TakeAll };
  TProfileSectionReader(const TMemIniFile &Ini, const QString &Section, TTakeAll);
  const QString &Section() const { return FSection; }
  // With TakeAll: the section's fingerprint (ProfileSectionDigest), made in
  // the same pass.
  size_t Digest() const { return FDigest; }
  bool Exists(TIniProfileSettings Key) const;
  QString Str(TIniProfileSettings Key, const QString &Default = QString()) const;
  bool Bool(TIniProfileSettings Key, bool Default) const;
  int Int(TIniProfileSettings Key, int Default) const;
  qint64 Int64(TIniProfileSettings Key, qint64 Default) const;
  double Date(TIniProfileSettings Key, double Default) const;
  template <typename T> T Enum(TIniProfileSettings Key, T Default) const {
    if (!FFound.empty())
      return FFound[static_cast<size_t>(Key)] ? NameToEnum<T>(Taken(Key), Default) : Default;
    return Exists(Key) ? NameToEnum<T>(Str(Key), Default) : Default;
  }

private:
  const TMemIniFile &FIni;
  const QString &FSection;
  // The keys taken by TakeAll, by their ordinal, as views of the store's
  // text of the section (FText, or the section's own lines); empty without
  // it. A number or a date is read from its view, and only a text read as
  // text is copied.
  QString FText;
  size_t FDigest = 0;
  std::vector<QStringView> FValues;
  std::vector<bool> FFound;
  // The taken text of a key, empty when the section lacks it.
  QStringView Taken(TIniProfileSettings Key) const { return FValues[static_cast<size_t>(Key)]; }
};

class TProfileSectionWriter {
public:
  TProfileSectionWriter(TMemIniFile &Ini, const QString &Section)
      : FIni(&Ini), FSection(&Section) {}
  void Str(TIniProfileSettings Key, const QString &Value);
  void Bool(TIniProfileSettings Key, bool Value);
  void Int(TIniProfileSettings Key, int Value);
  void Int64(TIniProfileSettings Key, qint64 Value);
  void Date(TIniProfileSettings Key, double Value);
  template <typename T> void Enum(TIniProfileSettings Key, T Value) { Str(Key, EnumToName(Value)); }

private:
  friend size_t WrittenSectionDigest(const TProfileData &Profile);
  friend QStringList KeysWithLineBreaks(const TProfileData &Profile, QStringList *Texts);
  // A writer of nothing but the fingerprint of what it writes.
  explicit TProfileSectionWriter(size_t &Digest);
  // A writer of nothing but the names of the keys whose text holds a line
  // break, and (where given) those texts.
  TProfileSectionWriter(QStringList &LineBreaks, QStringList *Texts)
      : FLineBreaks(&LineBreaks), FLineBreakTexts(Texts) {}
  TMemIniFile *FIni = nullptr;
  const QString *FSection = nullptr;
  size_t *FDigest = nullptr;
  QStringList *FLineBreaks = nullptr;
  QStringList *FLineBreakTexts = nullptr;
  // The keys in the fingerprint so far.
  std::vector<bool> FWritten;
};

// The fingerprint of a section: its keys and values in order, each trimmed,
// as the store reads them (blank lines and notes do not count). Two looks at
// a section, in one file or in two, that give the same fingerprint found the
// same keys and values; a section the store lacks gives 0.
size_t ProfileSectionDigest(const TMemIniFile &Ini, const QString &Section);
// The fingerprint of the section the writer writes for the profile, as
// ProfileSectionDigest gives it of that section, made without writing it.
size_t WrittenSectionDigest(const TProfileData &Profile);
// The keys whose text the writer writes for the profile holds a line break,
// which no line of the file can carry (IniTextHasLineBreaks): the store would
// keep another text in its place, another folder for a folder. Texts, where
// given, gets each of those texts, in the same order.
QStringList KeysWithLineBreaks(const TProfileData &Profile, QStringList *Texts = nullptr);

struct TProfileKey {
  TIniProfileSettings Key;
  TProfileKeyKind Kind;
  // The place in the file reader's setter order; -1: the reader handles the
  // key itself (the GUID's checks, the state's command-line switch).
  int LoadRank = -1;
  // A second place where the reader applies the key once more, -1 for none.
  int LoadAgainRank = -1;
  // The place in the editor save's setter order; -1: the save leaves it.
  int EditRank = -1;
  TProfileKeyWindow Window = TProfileKeyWindow::None;
  std::function<void(const TProfileSectionReader &, TProfileData &)> Load;
  std::function<void(TProfileSectionWriter &, const TProfileData &)> Write;
  // Whether two profiles hold the value the writer writes for the key
  // alike, compared as values without writing them: true means the same
  // text (values that differ only below what the text shows count as
  // differing).
  std::function<bool(const TProfileData &, const TProfileData &)> Same;
  // Profile to staging record, staging record to profile, and record to
  // record (what a quick-copy reset keeps). Empty for keys the editor
  // does not stage.
  std::function<void(TProfileSettingsStaging &, const TProfileData &)> Stage;
  std::function<void(TProfileData &, const TProfileSettingsStaging &)> Apply;
  std::function<void(TProfileSettingsStaging &, const TProfileSettingsStaging &)> CopyStaged;
};

// Every key, in the order the writer writes them.
const std::vector<TProfileKey> &ProfileKeys();

// Places in the reader's order where it does steps of its own.
namespace ProfileLoadStep {
inline constexpr int State = 12;    // the state, before the paths
inline constexpr int Lists = 41;    // the four include/exclude lists
inline constexpr int RunLists = 77; // the programs to run before and after
inline constexpr int End = 1000;
} // namespace ProfileLoadStep

// Places in the editor save's order where it does steps of its own.
namespace ProfileEditStep {
inline constexpr int Name = 4;      // the name
inline constexpr int RunState = 6;  // the paused flag and the state before deactivation
inline constexpr int Lists = 41;    // tree states and include/exclude lists
inline constexpr int RunLists = 72; // the programs to run before and after
inline constexpr int End = 1000;
} // namespace ProfileEditStep

// Reads the keys whose load places lie in [From, To), in the reader's order.
void LoadProfileKeys(const TProfileSectionReader &Reader, TProfileData &Profile, int From, int To);
// Writes every key, in the writer's order.
void WriteProfileKeys(TProfileSectionWriter &Writer, const TProfileData &Profile);
// Whether the writer writes every key alike for the two profiles, the next
// run aside (a start computes it again: no change), compared as values.
bool SameProfileKeys(const TProfileData &A, const TProfileData &B);
// Gives every key of the table its default through its setter, in the
// reader's order, as reading a section without a single key does: the
// profile as a user gets it before changing anything. The GUID and the
// state stay as they are (a new object has none and psActive): the reader
// and the editor's save give those themselves.
void SetProfileKeyDefaults(TProfileData &Profile);
// Stages the keys of one editor window from a profile.
void StageProfileKeys(TProfileSettingsStaging &Staging, const TProfileData &Profile,
                      TProfileKeyWindow Window);
// Applies the staged keys whose edit places lie in [From, To), in the save's order.
void ApplyStagedProfileKeys(TProfileData &Profile, const TProfileSettingsStaging &Staging, int From,
                            int To);
// Copies the staged keys of one window from one record to another.
void CopyStagedProfileKeys(TProfileSettingsStaging &To, const TProfileSettingsStaging &From,
                           TProfileKeyWindow Window);
