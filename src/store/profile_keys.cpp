// The profile key table. Each row names its key, the reader's default, its
// place in the reader's and the editor save's setter order (the setters
// depend on fields set before them: the mode before the interval and the
// next run, the state before the paths, the source and both flags before the
// destination), the editor window that shows it, the profile's getter and
// setter and the staging record's member. Rows whose key needs more than a
// plain read, write or copy say so with their own step.
#include "store/profile_keys.h"

#include "shared/diff_variables.h"
#include "shared/ini_file.h"
#include "shared/iso8601.h"
#include "shared/scrambler.h"
#include "store/option_records.h"
#include "store/profile_data.h"
#include "store/profile_save_staging.h"

#include <QHash>

#include <algorithm>
#include <type_traits>
#include <utility>

namespace {

// The stored name of each key, made once: a profile's load reads every key.
const QString &KeyName(TIniProfileSettings Key) {
  static const std::vector<QString> names = [] {
    std::vector<QString> all;
    for (int i = 0; i < EnumCount<TIniProfileSettings>(); ++i)
      all.push_back(ProfileSettingKey(static_cast<TIniProfileSettings>(i)));
    return all;
  }();
  return names[static_cast<size_t>(Key)];
}

} // namespace

namespace {

// One pair into a section's fingerprint; the seed chains the pairs, so their
// order counts. A section that exists never gives 0. The next run is left
// out: each start computes it again from the schedule (a time that passed
// while the program was not running moves on), so a section that differs
// only there holds nothing anybody changed.
// A text without what the store's reader takes off its ends: blanks and
// control characters (a value written with a tab at its end is read
// without it), and nothing else: a value that differs in a no-break space
// at its end is another value, as the reader reads it.
QStringView DigestTrimmed(QStringView Text) {
  const auto loose = [](QChar C) { return C.unicode() <= 0x20; };
  while (!Text.isEmpty() && loose(Text.front()))
    Text = Text.sliced(1);
  while (!Text.isEmpty() && loose(Text.back()))
    Text.chop(1);
  return Text;
}

void AddToDigest(size_t &Digest, QStringView Name, QStringView Value) {
  static const QString nextRun = ProfileSettingKey(TIniProfileSettings::nextrun);
  Name = DigestTrimmed(Name);
  if (Name.size() == nextRun.size() && Name.compare(nextRun, Qt::CaseInsensitive) == 0)
    return;
  Digest = qHash(Name, Digest ^ 0x9E3779B97F4A7C15u);
  Digest = qHash(DigestTrimmed(Value), Digest);
}

} // namespace

size_t ProfileSectionDigest(const TMemIniFile &Ini, const QString &Section) {
  if (!Ini.SectionExists(Section))
    return 0;
  size_t digest = 1;
  Ini.ForEachPair(Section, [&digest](QStringView Name, QStringView Value) {
    AddToDigest(digest, Name, Value);
  });
  return digest | 1;
}

TProfileSectionReader::TProfileSectionReader(const TMemIniFile &Ini, const QString &Section,
                                             TTakeAll)
    : FIni(Ini), FSection(Section) {
  // The key of a stored name, matched as the store matches names. The names
  // as the program writes them are found first, as they stand: that look-up
  // is several times cheaper than one that folds case, and a load of many
  // profiles looks up every line of each.
  static const auto ordinals = [] {
    std::pair<QHash<QString, int>, QHash<TIniName, int>> all;
    for (int i = 0; i < EnumCount<TIniProfileSettings>(); ++i) {
      all.first.insert(KeyName(static_cast<TIniProfileSettings>(i)), i);
      all.second.insert(TIniName{KeyName(static_cast<TIniProfileSettings>(i))}, i);
    }
    return all;
  }();
  // A section the program wrote holds its keys in the writer's order: each
  // line is first compared with the key the writer puts next, which spares
  // the hash of its name. A name equal to that key's stored name is that
  // key, so the answer is the one the look-up gives; any other line is
  // looked up and the guess goes on after the key it found.
  static const auto written = [] {
    std::pair<std::vector<int>, std::vector<size_t>> order;
    order.second.assign(static_cast<size_t>(EnumCount<TIniProfileSettings>()),
                        ProfileKeys().size());
    for (const TProfileKey &row : ProfileKeys()) {
      order.second[static_cast<size_t>(row.Key)] = order.first.size();
      order.first.push_back(static_cast<int>(row.Key));
    }
    return order;
  }();
  FValues.resize(static_cast<size_t>(EnumCount<TIniProfileSettings>()));
  FFound.resize(FValues.size());
  size_t next = 0;
  FDigest = 1;
  FText = FIni.ForEachPair(FSection, [this, &next](QStringView Name, QStringView Value) {
    AddToDigest(FDigest, Name, Value);
    int ordinal = -1;
    if (next < written.first.size() &&
        Name == QStringView(KeyName(static_cast<TIniProfileSettings>(written.first[next])))) {
      ordinal = written.first[next++];
    } else {
      const QString name = QString::fromRawData(Name.data(), Name.size());
      ordinal = ordinals.first.value(name, -1);
      if (ordinal < 0)
        ordinal = ordinals.second.value(TIniName{name}, -1);
      if (ordinal >= 0)
        next = written.second[static_cast<size_t>(ordinal)] + 1;
    }
    // A key given twice is read from its first line.
    if (ordinal < 0 || FFound[static_cast<size_t>(ordinal)])
      return;
    FFound[static_cast<size_t>(ordinal)] = true;
    FValues[static_cast<size_t>(ordinal)] = Value;
  });
  FDigest |= 1;
}

bool TProfileSectionReader::Exists(TIniProfileSettings Key) const {
  if (!FFound.empty())
    return FFound[static_cast<size_t>(Key)];
  return FIni.ValueExists(FSection, KeyName(Key));
}

QString TProfileSectionReader::Str(TIniProfileSettings Key, const QString &Default) const {
  if (!FFound.empty())
    return FFound[static_cast<size_t>(Key)] ? Taken(Key).toString() : Default;
  return FIni.ReadString(FSection, KeyName(Key), Default);
}

bool TProfileSectionReader::Bool(TIniProfileSettings Key, bool Default) const {
  return Int(Key, Default ? 1 : 0) != 0;
}

// A missing key reads as blank text, which no number is.
int TProfileSectionReader::Int(TIniProfileSettings Key, int Default) const {
  if (!FFound.empty())
    return TMemIniFile::IntegerValue(Taken(Key), Default);
  return TMemIniFile::IntegerValue(Str(Key), Default);
}

qint64 TProfileSectionReader::Int64(TIniProfileSettings Key, qint64 Default) const {
  if (!FFound.empty())
    return TMemIniFile::Int64Value(Taken(Key), Default);
  return Exists(Key) ? TMemIniFile::Int64Value(Str(Key), Default) : Default;
}

double TProfileSectionReader::Date(TIniProfileSettings Key, double Default) const {
  // The store reads a blank date as 0; only a missing key gives Default.
  if (!FFound.empty())
    return FFound[static_cast<size_t>(Key)] ? TMemIniFile::ISO8601Value(Taken(Key)) : Default;
  return Exists(Key) ? TMemIniFile::ISO8601Value(Str(Key)) : Default;
}

TProfileSectionWriter::TProfileSectionWriter(size_t &Digest)
    : FDigest(&Digest), FWritten(static_cast<size_t>(EnumCount<TIniProfileSettings>())) {}

void TProfileSectionWriter::Str(TIniProfileSettings Key, const QString &Value) {
  if (FIni) {
    FIni->WriteString(*FSection, KeyName(Key), Value);
    return;
  }
  if (FLineBreaks) {
    if (IniTextHasLineBreaks(Value) && !FLineBreaks->contains(KeyName(Key))) {
      FLineBreaks->append(KeyName(Key));
      if (FLineBreakTexts)
        FLineBreakTexts->append(Value);
    }
    return;
  }
  // A key written again keeps its place (the writer writes one key twice,
  // with the same value).
  if (FWritten[static_cast<size_t>(Key)])
    return;
  FWritten[static_cast<size_t>(Key)] = true;
  if (!IniTextHasLineBreaks(Value)) {
    AddToDigest(*FDigest, KeyName(Key), Value);
    return;
  }
  // The text as the store keeps it (a line break as a blank).
  TMemIniFile one{QString()};
  one.WriteString(QStringLiteral("s"), KeyName(Key), Value);
  AddToDigest(*FDigest, KeyName(Key), one.ReadString(QStringLiteral("s"), KeyName(Key), Value));
}

void TProfileSectionWriter::Bool(TIniProfileSettings Key, bool Value) {
  Str(Key, Value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TProfileSectionWriter::Int(TIniProfileSettings Key, int Value) {
  Str(Key, QString::number(Value));
}

void TProfileSectionWriter::Int64(TIniProfileSettings Key, qint64 Value) {
  Str(Key, QString::number(Value));
}

void TProfileSectionWriter::Date(TIniProfileSettings Key, double Value) {
  Str(Key, DateToISO8601(Value));
}

namespace {

using K = TIniProfileSettings;
using W = TProfileKeyWindow;
using S = TProfileSettingsStaging;

template <typename T> constexpr TProfileKeyKind KindOf() {
  if constexpr (std::is_same_v<T, bool>)
    return TProfileKeyKind::Boolean;
  else if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, TScrambledPassword>)
    return TProfileKeyKind::Text;
  else if constexpr (std::is_same_v<T, qint64>)
    return TProfileKeyKind::Int64;
  else if constexpr (std::is_same_v<T, TDateTime>)
    return TProfileKeyKind::Date;
  else if constexpr (std::is_enum_v<T>)
    return TProfileKeyKind::Member;
  else
    return TProfileKeyKind::Integer;
}

template <typename T> T ReadValue(const TProfileSectionReader &R, K Key, const T &Default) {
  if constexpr (std::is_same_v<T, bool>)
    return R.Bool(Key, Default);
  else if constexpr (std::is_same_v<T, QString>)
    return R.Str(Key, Default);
  else if constexpr (std::is_same_v<T, TScrambledPassword>)
    return TScrambledPassword::FromStored(R.Str(Key, Default.Stored()));
  else if constexpr (std::is_same_v<T, qint64>)
    return R.Int64(Key, Default);
  else if constexpr (std::is_same_v<T, TDateTime>)
    return R.Date(Key, Default);
  else if constexpr (std::is_enum_v<T>)
    return R.Enum(Key, Default);
  else
    return static_cast<T>(R.Int(Key, Default));
}

template <typename T> void WriteValue(TProfileSectionWriter &Wr, K Key, const T &Value) {
  if constexpr (std::is_same_v<T, bool>)
    Wr.Bool(Key, Value);
  else if constexpr (std::is_same_v<T, QString>)
    Wr.Str(Key, Value);
  else if constexpr (std::is_same_v<T, TScrambledPassword>)
    Wr.Str(Key, Value.Stored());
  else if constexpr (std::is_same_v<T, qint64>)
    Wr.Int64(Key, Value);
  else if constexpr (std::is_same_v<T, TDateTime>)
    Wr.Date(Key, Value);
  else if constexpr (std::is_enum_v<T>)
    Wr.Enum(Key, Value);
  else
    Wr.Int(Key, static_cast<int>(Value));
}

// One row: the plain read, write and copies, which a row may replace by a
// step of its own.
template <typename T> class TRow {
public:
  using Getter = T (*)(const TProfileData &);
  using Setter = void (*)(TProfileData &, T);

  TRow(K Key, T Default, int LoadRank, int EditRank, W Window, Getter Get, Setter Set) {
    FRow.Key = Key;
    FRow.Kind = KindOf<T>();
    FRow.LoadRank = LoadRank;
    FRow.EditRank = EditRank;
    FRow.Window = Window;
    FRow.Load = [Key, Default, Set](const TProfileSectionReader &R, TProfileData &P) {
      Set(P, ReadValue<T>(R, Key, Default));
    };
    FRow.Write = [Key, Get](TProfileSectionWriter &Wr, const TProfileData &P) {
      WriteValue<T>(Wr, Key, Get(P));
    };
    FRow.Same = [Get](const TProfileData &A, const TProfileData &B) { return Get(A) == Get(B); };
    FGet = Get;
    FSet = Set;
  }

  // The staging record's member of the key.
  template <typename M> TRow &Staged(M S::*Member) {
    const Getter get = FGet;
    const Setter set = FSet;
    FRow.Stage = [Member, get](S &St, const TProfileData &P) {
      St.*Member = static_cast<M>(get(P));
    };
    FRow.Apply = [Member, set](TProfileData &P, const S &St) {
      set(P, static_cast<T>(St.*Member));
    };
    FRow.CopyStaged = [Member](S &To, const S &From) { To.*Member = From.*Member; };
    return *this;
  }
  TRow &LoadAgainAt(int Rank) {
    FRow.LoadAgainRank = Rank;
    return *this;
  }
  TRow &LoadBy(std::function<void(const TProfileSectionReader &, TProfileData &)> Step) {
    FRow.Load = std::move(Step);
    return *this;
  }
  // The value written is not the property's own but Written's.
  TRow &WrittenAs(Getter Written) {
    const K key = FRow.Key;
    FRow.Write = [key, Written](TProfileSectionWriter &Wr, const TProfileData &P) {
      WriteValue<T>(Wr, key, Written(P));
    };
    FRow.Same = [Written](const TProfileData &A, const TProfileData &B) {
      return Written(A) == Written(B);
    };
    return *this;
  }
  TRow &StageBy(std::function<void(S &, const TProfileData &)> Step) {
    FRow.Stage = std::move(Step);
    return *this;
  }
  TRow &ApplyBy(std::function<void(TProfileData &, const S &)> Step) {
    FRow.Apply = std::move(Step);
    return *this;
  }
  operator TProfileKey() const { return FRow; }

private:
  TProfileKey FRow;
  Getter FGet = nullptr;
  Setter FSet = nullptr;
};

// Getter and setter of a public member, and of a property.
#define KV_MEMBER(Name)                                                                            \
  [](const TProfileData &P) { return P.Name; }, [](TProfileData &P, auto V) { P.Name = V; }
#define KV_PROPERTY(Get, Set)                                                                      \
  [](const TProfileData &P) { return P.Get(); }, [](TProfileData &P, auto V) { P.Set(V); }

// The states a profile keeps from one start to the next; the others belong
// to a run (waiting, preparing, running, a run's pause) or to the list's
// look, and a load takes them for "active".
bool LastingState(TProfileNodeState State) {
  return State == psActive || State == psError || State == psInactive || State == psPaused;
}

bool RunState(TProfileNodeState State) {
  return State == psWaiting || State == psPreparing || State == psRunning;
}

// The state and mode the file keeps: for a profile switched off by this
// run's command line, what it had before; for one in a run (a run pauses
// as psPaused, with the run's state kept aside; the user's pause of its
// watch is a lasting one), the state it had before the run, so a kill in
// the middle of a run never leaves a run's state stored.
TProfileNodeState StoredState(const TProfileData &P) {
  if (P.DisabledForThisRun)
    return P.StoredStateBeforeRunDisable;
  const TProfileNodeState now = P.ProfileState();
  const bool runPaused = now == psPaused && RunState(P.ProfileStateTemp) && !P.IsPausedStateByUser;
  if (LastingState(now) && !runPaused)
    return now;
  return LastingState(P.ProfileStateTemp) ? P.ProfileStateTemp : psActive;
}
TIntervalModes StoredMode(const TProfileData &P) {
  return P.DisabledForThisRun ? P.StoredIntervalModeBeforeRunDisable : P.IntervalMode();
}

std::vector<TProfileKey> BuildProfileKeys() {
  const QString none;
  return {
      // --- Identity, run state and schedule
      // A group name longer than a group name may be is read cut, as the
      // group list is, so the profile stays in its group.
      TRow<QString>(K::group, none, 1, 1, W::Wizard, KV_MEMBER(Group))
          .Staged(&S::Group)
          .LoadBy([](const TProfileSectionReader &R, TProfileData &P) {
            P.Group = TGUIOptions::CutProfileGroupName(R.Str(K::group));
          }),
      TRow<QString>(K::description, none, 2, 2, W::Wizard, KV_MEMBER(Description))
          .Staged(&S::Description),
      TRow<QString>(K::guid, none, -1, -1, W::None, KV_MEMBER(GUID)),
      TRow<TProfileNodeState>(K::state, psActive, -1, 5, W::Wizard,
                              KV_PROPERTY(ProfileState, SetProfileState))
          .Staged(&S::ProfileState)
          .WrittenAs(StoredState),
      TRow<bool>(K::favorite, false, 3, 3, W::Wizard, KV_MEMBER(Favorite)).Staged(&S::Favorite),
      TRow<bool>(K::setup, false, 13, 7, W::Wizard, KV_MEMBER(AdvancedSetup))
          .Staged(&S::AdvancedSetup),
      TRow<TDateTime>(K::sourcedirlastcalculated, 0, 14, 98, W::Wizard,
                      KV_MEMBER(SourceDirLastCalculated))
          .Staged(&S::SourceDirLastCalculated),
      TRow<qint64>(K::sourcedirsize, 0, 15, 99, W::Wizard, KV_MEMBER(SourceDirSize))
          .Staged(&S::SourceDirSize),
      TRow<bool>(K::recyclebin, false, 4, -1, W::None, KV_PROPERTY(RecycleBin, SetRecycleBin)),
      // A recycled profile is stored under its GUID: without the key its
      // section name is the name it had.
      TRow<QString>(K::profilenamerecycled, none, 5, -1, W::None, KV_MEMBER(ProfileNameRecycled))
          .LoadBy([](const TProfileSectionReader &R, TProfileData &P) {
            P.ProfileNameRecycled = R.Str(K::profilenamerecycled);
            if (P.RecycleBin() && !R.Exists(K::profilenamerecycled))
              P.ProfileNameRecycled = R.Section();
          }),
      // Read twice: once before the interval and next run, once more after
      // the lists, as stored files have always been read.
      TRow<TIntervalModes>(K::intervalmode, imManual, 6, 11, W::Wizard,
                           KV_PROPERTY(IntervalMode, SetIntervalMode))
          .Staged(&S::IntervalMode)
          .LoadAgainAt(44)
          .WrittenAs(StoredMode),
      // Without the key the mode's own default interval.
      TRow<int>(K::interval, 0, 7, 12, W::Wizard, KV_PROPERTY(Interval, SetInterval))
          .Staged(&S::Interval)
          .LoadBy([](const TProfileSectionReader &R, TProfileData &P) {
            P.SetInterval(R.Int(K::interval, TProfileData::DefaultInterval(P.IntervalMode())));
          })
          .StageBy([](S &St, const TProfileData &P) {
            St.Interval = static_cast<quint16>(qBound(0, P.Interval(), 65535));
          }),
      TRow<int>(K::runonceadaytime, 43200, 8, 13, W::Wizard,
                KV_PROPERTY(RunOnceADayTime, SetRunOnceADayTime))
          .Staged(&S::RunOnceADayTime),
      TRow<bool>(K::timeforeveryfewdaysenabled, false, 9, 14, W::Wizard,
                 KV_PROPERTY(TimeForEveryFewDaysEnabled, SetTimeForEveryFewDaysEnabled))
          .Staged(&S::TimeForEveryFewDaysEnabled),
      // The editor's save starts the next run afresh.
      TRow<TDateTime>(K::nextrun, 0, 10, 15, W::None, KV_PROPERTY(NextRun, SetNextRun))
          .ApplyBy([](TProfileData &P, const S &) { P.SetNextRun(0); }),
      TRow<QString>(K::profiletorunafterprofilefinalisationguid, none, 11, 16, W::Wizard,
                    KV_PROPERTY(ProfileToRunAfterProfileFinalisationGUID,
                                SetProfileToRunAfterProfileFinalisationGUID))
          .Staged(&S::ProfileToRunAfterProfileFinalisationGUID),
      TRow<TDateTime>(K::lastrun, 0, 16, 8, W::Wizard, KV_PROPERTY(LastRun, SetLastRun))
          .Staged(&S::LastRun),

      // --- Paths and what is copied
      TRow<bool>(K::transfersourcestructur, false, 17, 17, W::Wizard,
                 KV_MEMBER(TransferSourceStructur))
          .Staged(&S::TransferSourceStructur),
      TRow<bool>(K::appendsourcepath, false, 18, 18, W::Wizard, KV_MEMBER(AppendSourcePath))
          .Staged(&S::AppendSourcePath),
      TRow<QString>(K::savefilelisttofilepath, none, 21, 21, W::Wizard,
                    KV_PROPERTY(SaveFileListToFilePath_RAW, SetSaveFileListToFilePath))
          .Staged(&S::SaveFileListToFilePath),
      TRow<QString>(K::sourcedir, none, 19, 19, W::Wizard,
                    KV_PROPERTY(SourceDirectory_RAW, SetSourceDirectory))
          .Staged(&S::SourceDirectory),
      TRow<QString>(K::destinationdir, none, 20, 20, W::Wizard,
                    KV_PROPERTY(DestinationDirectory_RAW, SetDestinationDirectory))
          .Staged(&S::DestinationDirectory),
      TRow<QString>(K::backupdir, none, 22, 22, W::Wizard,
                    KV_PROPERTY(RizeroDirectory_RAW, SetRizeroDirectory))
          .Staged(&S::RizeroDirectory),
      TRow<QString>(K::backupdirtokens, none, 23, 23, W::Wizard,
                    KV_PROPERTY(RizeroDirectoryTokens_RAW, SetRizeroDirectoryTokens))
          .Staged(&S::RizeroDirectoryTokens),
      TRow<bool>(K::includesubdirecories, true, 24, 24, W::Wizard, KV_MEMBER(IncludeSubdirectories))
          .Staged(&S::IncludeSubdirectories),
      TRow<bool>(K::datatypeallsource, true, 25, 25, W::Wizard, KV_MEMBER(DataTypeAllSource))
          .Staged(&S::DataTypeAllSource),
      TRow<bool>(K::datatypealldestination, true, 26, 26, W::Wizard,
                 KV_MEMBER(DataTypeAllDestination))
          .Staged(&S::DataTypeAllDestination),
      TRow<TListTypeOption>(K::sourcelistoption, ltoNone, 27, 27, W::Wizard,
                            KV_MEMBER(SourceListOption))
          .Staged(&S::SourceListOption),
      TRow<TListTypeOption>(K::destinationlistoption, ltoNone, 28, 28, W::Wizard,
                            KV_MEMBER(DestinationListOption))
          .Staged(&S::DestinationListOption),
      TRow<bool>(K::respectcasesensitivityinfilenames, true, 29, 29, W::Wizard,
                 KV_MEMBER(RespectCaseSensitivityInFileNames))
          .Staged(&S::RespectCaseSensitivityInFileNames),
      TRow<bool>(K::donotoverwritenewerfileswitholderfiles, false, 30, 30, W::Wizard,
                 KV_MEMBER(DoNotOverwriteNewerFilesWithOlderFiles))
          .Staged(&S::DoNotOverwriteNewerFilesWithOlderFiles),
      TRow<bool>(K::verifyfilehashaftercopying, true, 31, 31, W::Wizard,
                 KV_MEMBER(VerifyFileHashAfterCopying))
          .Staged(&S::VerifyFileHashAfterCopying),
      TRow<bool>(K::resetarchivebit, true, 32, 32, W::Wizard, KV_MEMBER(ResetArchiveBit))
          .Staged(&S::ResetArchiveBit),
      TRow<bool>(K::dontrunbefore, false, 33, 33, W::Wizard, KV_MEMBER(DontRunBefore))
          .Staged(&S::DontRunBefore),
      TRow<bool>(K::savefilelisttofile, false, 34, 34, W::Wizard, KV_MEMBER(SaveFileToFileList))
          .Staged(&S::SaveFileToFileList),
      TRow<bool>(K::volumeshadowcopyenabled, false, 35, 35, W::Wizard,
                 KV_PROPERTY(VolumeShadowCopyEnabled, SetVolumeShadowCopyEnabled))
          .Staged(&S::VolumeShadowCopyEnabled),
      TRow<bool>(K::askmebeforerunning, true, 36, 36, W::Wizard, KV_MEMBER(AskMeBeforeRunning))
          .Staged(&S::AskMeBeforeRunning),
      TRow<bool>(K::showpreview, true, 37, 37, W::Wizard, KV_MEMBER(ShowPreview))
          .Staged(&S::ShowPreview),
      TRow<bool>(K::enablelog, true, 38, 38, W::Wizard, KV_MEMBER(LogEnabled))
          .Staged(&S::LogEnabled),
      TRow<bool>(K::enablestatistics, true, 39, 39, W::Wizard, KV_MEMBER(StatisticsEnabled))
          .Staged(&S::StatisticsEnabled),
      TRow<bool>(K::shownotifications, true, 40, 40, W::Wizard, KV_MEMBER(ShowNotifications))
          .Staged(&S::ShowNotifications),

      // --- Comparison, mode and schedule details (after the lists)
      TRow<TFileComparisonTypes>(K::filecomparisonmode, fcLastModificationDate, 41, 41, W::Wizard,
                                 KV_MEMBER(FileComparisonMode))
          .Staged(&S::FileComparisonMode),
      TRow<TFileComparisonLogics>(K::filecomparisonlogic, fclAnd, 42, 43, W::Wizard,
                                  KV_MEMBER(FileComparisonLogic))
          .Staged(&S::FileComparisonLogic),
      TRow<TFileComparisonTypes>(K::filecomparisonmodesecondary, fcNone, 43, 42, W::Wizard,
                                 KV_MEMBER(FileComparisonModeSecondary))
          .Staged(&S::FileComparisonModeSecondary),
      TRow<TCopyModes>(K::copymode, TCopyModes::_SimpleCopy, 45, 44, W::Wizard, KV_MEMBER(CopyMode))
          .Staged(&S::CopyMode),
      TRow<int>(K::forceprofileaftersecondswithoutdatachanges, 0, 46, 45, W::Wizard,
                KV_PROPERTY(ForceProfileAfterSecondsWithoutDataChanges,
                            SetForceProfileAfterSecondsWithoutDataChanges))
          .Staged(&S::ForceProfileAfterSecondsWithoutDataChanges),
      TRow<int>(K::minimumnumberofchanges, 10, 47, 46, W::Wizard,
                KV_PROPERTY(MinimalNumberOfChanges, SetMinimalNumberOfChanges))
          .Staged(&S::MinimalNumberOfChanges),
      // The editor shows a date only while "do not run before" is on.
      TRow<TDateTime>(K::dontrunbeforedate, -1, 48, 47, W::Wizard,
                      KV_PROPERTY(DontRunBeforeDate, SetDontRunBeforeDate))
          .Staged(&S::DontRunBeforeDate)
          .StageBy([](S &St, const TProfileData &P) {
            St.DontRunBeforeDate = P.DontRunBefore ? P.DontRunBeforeDate() : -1;
          }),
      TRow<int>(K::backups, 0, 49, 48, W::Wizard, KV_PROPERTY(RizeroCount, SetRizeroCount))
          .Staged(&S::RizeroCount),
      TRow<int>(K::executedcount, 0, 50, -1, W::None, KV_PROPERTY(ExecutedCount, SetExecutedCount)),
      TRow<int>(K::executederrorcount, 0, 51, -1, W::None,
                KV_PROPERTY(ExecutedErrorCount, SetExecutedErrorCount)),
      TRow<int>(K::profilepriority, 1, 52, 49, W::Wizard, KV_MEMBER(ProfilePriority))
          .Staged(&S::ProfilePriority),
      TRow<TRunProfileOnStartStopSet>(
          K::onstartend, 0, 53, 9, W::Wizard,
          [](const TProfileData &P) { return P.RunProfileOnStartStopSet; },
          [](TProfileData &P, TRunProfileOnStartStopSet V) {
            P.RunProfileOnStartStopSet = static_cast<quint8>(V & 3);
          })
          .Staged(&S::RunProfileOnStartStopSet),
      TRow<TDayOfWeekSet>(K::excludedays, 0, 54, 10, W::Wizard,
                          KV_PROPERTY(ExcludeDays, SetExcludeDays))
          .Staged(&S::ExcludeDays),

      // --- Volume conditions (the editor keeps at most 32 characters of a name)
      TRow<bool>(K::sourcedirobligation, false, 55, 50, W::Wizard, KV_MEMBER(SourceDirObligation))
          .Staged(&S::SourceDirObligation),
      TRow<QString>(K::sourcedirobligationname, none, 56, 51, W::Wizard,
                    KV_PROPERTY(SourceDirObligationName, SetSourceDirObligationName))
          .Staged(&S::SourceDirObligationName)
          .ApplyBy([](TProfileData &P, const S &St) {
            P.SetSourceDirObligationName(St.SourceDirObligationName.left(32));
          }),
      TRow<int>(K::sourcedirobligationcase, 0, 57, 52, W::Wizard,
                KV_PROPERTY(SourceDirObligationCase, SetSourceDirObligationCase))
          .Staged(&S::SourceDirObligationCase),
      TRow<bool>(K::destinationdirobligation, false, 58, 53, W::Wizard,
                 KV_MEMBER(DestinationDirObligation))
          .Staged(&S::DestinationDirObligation),
      TRow<QString>(K::destinationdirobligationname, none, 59, 54, W::Wizard,
                    KV_PROPERTY(DestinationDirObligationName, SetDestinationDirObligationName))
          .Staged(&S::DestinationDirObligationName)
          .ApplyBy([](TProfileData &P, const S &St) {
            P.SetDestinationDirObligationName(St.DestinationDirObligationName.left(32));
          }),
      TRow<int>(K::destinationdirobligationcase, 0, 60, 55, W::Wizard,
                KV_PROPERTY(DestinationDirObligationCase, SetDestinationDirObligationCase))
          .Staged(&S::DestinationDirObligationCase),
      TRow<bool>(K::backupdirobligation, false, 61, 56, W::Wizard, KV_MEMBER(RizeroDirObligation))
          .Staged(&S::RizeroDirObligation),
      TRow<QString>(K::backupdirobligationname, none, 62, 57, W::Wizard,
                    KV_PROPERTY(RizeroDirObligationName, SetRizeroDirObligationName))
          .Staged(&S::RizeroDirObligationName)
          .ApplyBy([](TProfileData &P, const S &St) {
            P.SetRizeroDirObligationName(St.RizeroDirObligationName.left(32));
          }),
      TRow<int>(K::backupdirobligationcase, 0, 63, 58, W::Wizard,
                KV_PROPERTY(RizeroDirObligationCase, SetRizeroDirObligationCase))
          .Staged(&S::RizeroDirObligationCase),

      // --- The advanced dialogue's file flags
      TRow<bool>(K::useunbufferedfilecopy, false, 64, 59, W::Advanced,
                 KV_MEMBER(UseUnbufferedFileCopy))
          .Staged(&S::UseUnbufferedFileCopy),
      TRow<bool>(K::copyfileattributes, true, 65, 60, W::Advanced, KV_MEMBER(CopyFileAttributes))
          .Staged(&S::CopyFileAttributes),
      TRow<bool>(K::copysystemfiles, true, 66, 61, W::Advanced, KV_MEMBER(CopySystemFiles))
          .Staged(&S::CopySystemFiles),
      TRow<bool>(K::copyhiddenfiles, true, 67, 62, W::Advanced, KV_MEMBER(CopyHiddenFiles))
          .Staged(&S::CopyHiddenFiles),
      TRow<bool>(K::copyprotectedfiles, true, 68, 63, W::Advanced, KV_MEMBER(CopyProtectedFiles))
          .Staged(&S::CopyProtectedFiles),
      TRow<bool>(K::trytooverwriteprotectedfiles, false, 69, 64, W::Advanced,
                 KV_MEMBER(TryToOverwriteProtectedFiles))
          .Staged(&S::TryToOverwriteProtectedFiles),
      TRow<bool>(K::copyemptyfolders, true, 70, 65, W::Advanced, KV_MEMBER(CopyEmptyFolders))
          .Staged(&S::CopyEmptyFolders),
      TRow<bool>(K::deleteemptyfoldersfromsource, false, 71, 66, W::Advanced,
                 KV_MEMBER(DeleteEmptyFoldersFromSource))
          .Staged(&S::DeleteEmptyFoldersFromSource),
      TRow<bool>(K::deleteemptyfoldersfromdest, false, 72, 67, W::Advanced,
                 KV_MEMBER(DeleteEmptyFoldersFromDest))
          .Staged(&S::DeleteEmptyFoldersFromDest),
      TRow<bool>(K::ignorefilesolderthan, false, 73, 68, W::Advanced,
                 KV_MEMBER(IgnoreFilesOlderThan))
          .Staged(&S::IgnoreFilesOlderThan),
      TRow<TDateTime>(K::ignorefilesolderthandate, -1, 74, 69, W::Advanced,
                      KV_PROPERTY(IgnoreFilesOlderThanDate, SetIgnoreFilesOlderThanDate))
          .Staged(&S::IgnoreFilesOlderThanDate),
      TRow<bool>(K::ignorefilesnewerthan, false, 75, 70, W::Advanced,
                 KV_MEMBER(IgnoreFilesNewerThan))
          .Staged(&S::IgnoreFilesNewerThan),
      TRow<TDateTime>(K::ignorefilesnewerthandate, -1, 76, 71, W::Advanced,
                      KV_PROPERTY(IgnoreFilesNewerThanDate, SetIgnoreFilesNewerThanDate))
          .Staged(&S::IgnoreFilesNewerThanDate),

      // --- File list and report (after the program lists)
      TRow<TSaveFileListToFileType>(K::savefilelisttofiletype, ltfDefault, 77, 72, W::Wizard,
                                    KV_PROPERTY(SaveFileToFileListType, SetSaveFileToFileListType))
          .Staged(&S::SaveFileToFileListType),
      TRow<QString>(K::savefilelisttofilecustomformat,
                    QString(GlobalVars::DefaultFileListCustomFormat), 78, 73, W::Advanced,
                    KV_MEMBER(SaveFileListToFileCustomFormat))
          .Staged(&S::SaveFileListToFileCustomFormat),
      TRow<TRemovableMediaAutoRunTypes>(K::removablemediaautoruntype, arDisabled, 79, 74,
                                        W::Advanced, KV_MEMBER(RemovableMediaAutorunType))
          .Staged(&S::RemovableMediaAutorunType),
      TRow<bool>(K::savereporttodisk, false, 80, 75, W::Advanced,
                 KV_MEMBER(SaveReportToDiskEnabled))
          .Staged(&S::SaveReportToDiskEnabled),
      TRow<QString>(K::savereporttodiskpath, QString(GlobalVars::DefaultSaveReportPath), 81, 76,
                    W::Advanced, KV_MEMBER(SaveReportToDiskPath))
          .Staged(&S::SaveReportToDiskPath),

      // --- Archives
      TRow<QString>(K::archivetype, QString(GlobalVars::ArchiveExtensionZip), 82, 77, W::Archive,
                    KV_PROPERTY(CompressArchiveType, SetCompressArchiveType))
          .Staged(&S::CompressArchiveType),
      TRow<TCompressFileMode>(K::compressfilemode, cfmAll, 83, 78, W::Archive,
                              KV_MEMBER(CompressFileMode))
          .Staged(&S::CompressFileMode),
      TRow<int>(K::archivecompressthreads, 1, 84, 79, W::Archive,
                KV_PROPERTY(CompressThreadCount, SetCompressThreadCount))
          .Staged(&S::CompressThreadCount),
      TRow<int>(K::archivecompresslevel, 9, 85, 80, W::Archive,
                KV_PROPERTY(CompressLevel, SetCompressLevel))
          .Staged(&S::CompressLevel),
      TRow<qint64>(K::archivevolumesize, 0, 86, 81, W::Archive,
                   KV_PROPERTY(CompressSplitSize, SetCompressSplitSize))
          .Staged(&S::CompressSplitSize),
      TRow<int>(K::archivevolumesizemultiplicator, 1, 87, 82, W::Archive,
                KV_PROPERTY(CompressSplitSizeMultiplicator, SetCompressSplitSizeMultiplicator))
          .Staged(&S::CompressSplitSizeMultiplicator),
      TRow<bool>(K::archiveavoidhighcpuusage, false, 88, 83, W::Archive,
                 KV_MEMBER(CompressAvoidHighCPUUsage))
          .Staged(&S::CompressAvoidHighCPUUsage),
      TRow<TZipCompressionMethod>(K::archivecompressmethodzip, mzLzma, 89, 85, W::Archive,
                                  KV_MEMBER(CompressMethodZip))
          .Staged(&S::CompressMethodZip),
      TRow<T7zCompressionMethod>(K::archivecompressmethod7z, m7Lzma, 90, 84, W::Archive,
                                 KV_MEMBER(CompressMethod7z))
          .Staged(&S::CompressMethod7z),
      TRow<TZipEncryptionMethod>(K::archiveencryptionmethod, emAes256, 91, 86, W::Archive,
                                 KV_PROPERTY(CompressEncryption, SetCompressEncryption))
          .Staged(&S::CompressEncryption),
      TRow<int>(K::archivekeeparchives, -1, 92, 87, W::Archive, KV_MEMBER(CompressKeepArchives))
          .Staged(&S::CompressKeepArchives),
      TRow<TDayOfWeekSet>(
          K::archivekeeparchivesofdayofweek, 0, 93, 88, W::Archive,
          [](const TProfileData &P) { return P.CompressKeepArchivesOfDayOfWeekSet; },
          [](TProfileData &P, TDayOfWeekSet V) {
            P.CompressKeepArchivesOfDayOfWeekSet = static_cast<TDayOfWeekSet>(V & 0x7F);
          })
          .Staged(&S::CompressKeepArchivesOfDayOfWeekSet),
      TRow<int>(K::archivekeeparchivesofnthday, -1, 94, 89, W::Archive,
                KV_MEMBER(CompressKeepArchivesOfNthDay))
          .Staged(&S::CompressKeepArchivesOfNthDay),
      TRow<bool>(K::archivekeeparchivesfirstdayyear, false, 95, 90, W::Archive,
                 KV_PROPERTY(CompressKeepArchivesFirstDayYear, SetCompressKeepArchivesFirstDayYear))
          .Staged(&S::CompressKeepArchivesFirstDayYear),
      TRow<bool>(K::archivekeeparchiveslastdayyear, false, 96, 91, W::Archive,
                 KV_PROPERTY(CompressKeepArchivesLastDayYear, SetCompressKeepArchivesLastDayYear))
          .Staged(&S::CompressKeepArchivesLastDayYear),
      TRow<bool>(
          K::archivekeeparchivesfirstdaymonth, false, 97, 92, W::Archive,
          KV_PROPERTY(CompressKeepArchivesFirstDayMonth, SetCompressKeepArchivesFirstDayMonth))
          .Staged(&S::CompressKeepArchivesFirstDayMonth),
      TRow<bool>(K::archivekeeparchiveslastdaymonth, false, 98, 93, W::Archive,
                 KV_PROPERTY(CompressKeepArchivesLastDayMonth, SetCompressKeepArchivesLastDayMonth))
          .Staged(&S::CompressKeepArchivesLastDayMonth),
      TRow<QString>(K::archiveonlyfilterarchivescontainingname, none, 99, 94, W::Archive,
                    KV_MEMBER(CompressOnlyFilterArchivesContainingName))
          .Staged(&S::CompressOnlyFilterArchivesContainingName),
      // Stored, staged and saved scrambled: only its user unscrambles it.
      TRow<TScrambledPassword>(K::archivepassword, TScrambledPassword(), 100, 95, W::Archive,
                               KV_MEMBER(CompressPassword))
          .Staged(&S::CompressPassword),
      TRow<int>(K::archivefilenametype, 0, 101, 96, W::Archive,
                KV_PROPERTY(CompressFileNameType, SetCompressFileNameType))
          .Staged(&S::CompressFileNameType),
      TRow<QString>(K::archivefilenamemask, none, 102, 97, W::Archive,
                    KV_MEMBER(CompressFileNameMask))
          .Staged(&S::CompressFileNameMask),
  };
}

#undef KV_MEMBER
#undef KV_PROPERTY

// The rows in the order of one of the two rank columns.
std::vector<const TProfileKey *> InOrder(int TProfileKey::*Rank) {
  std::vector<const TProfileKey *> rows;
  for (const TProfileKey &row : ProfileKeys())
    if (row.*Rank >= 0)
      rows.push_back(&row);
  std::stable_sort(rows.begin(), rows.end(), [Rank](const TProfileKey *A, const TProfileKey *B) {
    return A->*Rank < B->*Rank;
  });
  return rows;
}

} // namespace

const std::vector<TProfileKey> &ProfileKeys() {
  static const std::vector<TProfileKey> keys = BuildProfileKeys();
  return keys;
}

void LoadProfileKeys(const TProfileSectionReader &Reader, TProfileData &Profile, int From, int To) {
  // A key read twice takes both of its places.
  struct TStep {
    int Rank;
    const TProfileKey *Row;
  };
  static const std::vector<TStep> steps = [] {
    std::vector<TStep> all;
    for (const TProfileKey &row : ProfileKeys())
      for (const int rank : {row.LoadRank, row.LoadAgainRank})
        if (rank >= 0)
          all.push_back(TStep{rank, &row});
    std::sort(all.begin(), all.end(),
              [](const TStep &A, const TStep &B) { return A.Rank < B.Rank; });
    return all;
  }();
  auto step = std::lower_bound(steps.begin(), steps.end(), From,
                               [](const TStep &S, int Rank) { return S.Rank < Rank; });
  for (; step != steps.end() && step->Rank < To; ++step)
    step->Row->Load(Reader, Profile);
}

void SetProfileKeyDefaults(TProfileData &Profile) {
  const TMemIniFile empty(QString(), true);
  const QString section;
  LoadProfileKeys(TProfileSectionReader(empty, section), Profile, 0, ProfileLoadStep::End);
}

void WriteProfileKeys(TProfileSectionWriter &Writer, const TProfileData &Profile) {
  for (const TProfileKey &row : ProfileKeys())
    row.Write(Writer, Profile);
}

size_t WrittenSectionDigest(const TProfileData &Profile) {
  size_t digest = 1;
  TProfileSectionWriter writer(digest);
  WriteProfileKeys(writer, Profile);
  return digest | 1;
}

QStringList KeysWithLineBreaks(const TProfileData &Profile, QStringList *Texts) {
  QStringList keys;
  TProfileSectionWriter writer(keys, Texts);
  WriteProfileKeys(writer, Profile);
  return keys;
}

bool SameProfileKeys(const TProfileData &A, const TProfileData &B) {
  for (const TProfileKey &row : ProfileKeys())
    if (row.Key != K::nextrun && !row.Same(A, B))
      return false;
  return true;
}

void StageProfileKeys(TProfileSettingsStaging &Staging, const TProfileData &Profile,
                      TProfileKeyWindow Window) {
  for (const TProfileKey &row : ProfileKeys())
    if (row.Window == Window && row.Stage)
      row.Stage(Staging, Profile);
}

void ApplyStagedProfileKeys(TProfileData &Profile, const TProfileSettingsStaging &Staging, int From,
                            int To) {
  static const std::vector<const TProfileKey *> rows = InOrder(&TProfileKey::EditRank);
  for (const TProfileKey *row : rows)
    if (row->EditRank >= From && row->EditRank < To && row->Apply)
      row->Apply(Profile, Staging);
}

void CopyStagedProfileKeys(TProfileSettingsStaging &To, const TProfileSettingsStaging &From,
                           TProfileKeyWindow Window) {
  for (const TProfileKey &row : ProfileKeys())
    if (row.Window == Window && row.CopyStaged)
      row.CopyStaged(To, From);
}
