// The settings key table. Each row names its section and key, the default of
// the load, the record member and the setter it goes through, the programs
// that read it, the saves that write it, the options page that shows it and
// its reset. Rows whose key needs more than a plain read or write (the
// language's low byte, the next update check that depends on the check's
// switch, the architecture of a 64-bit system, the groups with their
// subtitles, the clean-shutdown flag, the addresses and digests that are
// checked before use) say so with a step of their own. The defaults and
// corrections are the ones the file has always had, so files written by any
// version read the same.
#include "store/settings_keys.h"

#include "shared/clock.h"
#include "shared/ini_file.h"
#include "shared/logs.h"
#include "shared/scrambler.h"
#include "shared/startup_state.h"
#include "store/machine_info.h"
#include "store/profile_tree_columns.h"

#include <QRegularExpression>

#include <algorithm>
#include <type_traits>

namespace {

using S = TIniSections;
using K = TIniProgramSettings;
using R = TOptionRecords;
using P = TOptionsPage;
using Reset = TSettingReset;

constexpr quint8 Main = quint8(TSettingReader::MainProgram);
constexpr quint8 Mail = quint8(TSettingReader::MailSender);
constexpr quint8 SaveProgram = quint8(TSettingSave::Program);
constexpr quint8 SaveLayout = quint8(TSettingSave::Layout);
constexpr quint8 SaveCaptured = quint8(TSettingSave::LayoutCaptured);
constexpr quint8 SaveMail = quint8(TSettingSave::MailSender);
constexpr quint8 SaveReport = quint8(TSettingSave::MailReport);

const QChar ListSeparator = QLatin1Char('|');

using TTextMap = QMap<QString, QString>;

template <typename T> constexpr TSettingKind KindOf() {
  if constexpr (std::is_same_v<T, bool>)
    return TSettingKind::Boolean;
  else if constexpr (std::is_same_v<T, QString>)
    return TSettingKind::Text;
  else if constexpr (std::is_same_v<T, QStringList>)
    return TSettingKind::TextList;
  else if constexpr (std::is_same_v<T, QList<int>>)
    return TSettingKind::IntegerList;
  else if constexpr (std::is_same_v<T, TTextMap>)
    return TSettingKind::TextMap;
  else if constexpr (std::is_same_v<T, TDateTime>)
    return TSettingKind::Date;
  else if constexpr (std::is_enum_v<T>)
    return TSettingKind::Member;
  else
    return TSettingKind::Integer;
}

template <typename T> QVariant ToVariant(const T &Value) {
  if constexpr (std::is_enum_v<T>)
    return QVariant(static_cast<int>(Value));
  else
    return QVariant::fromValue(Value);
}

template <typename T> T FromVariant(const QVariant &Value) {
  if constexpr (std::is_enum_v<T>)
    return static_cast<T>(Value.toInt());
  else
    return Value.value<T>();
}

QStringList SplitList(const QString &Text) {
  return Text.split(ListSeparator, Qt::SkipEmptyParts);
}

// The "|"-separated integers; entries that are no integer are skipped.
QList<int> SplitIntegerList(const QString &Text) {
  QList<int> values;
  for (const QString &entry : SplitList(Text)) {
    bool ok = false;
    const int value = entry.trimmed().toInt(&ok);
    if (ok)
      values.append(value);
  }
  return values;
}

template <typename T>
T ReadValue(const TMemIniFile &IniF, S Section, const QString &Key, const T &Default) {
  const QString section = IniSectionName(Section);
  if constexpr (std::is_same_v<T, bool>)
    return IniF.ReadBool(section, Key, Default);
  else if constexpr (std::is_same_v<T, QString>)
    return IniF.ReadString(section, Key, Default);
  else if constexpr (std::is_same_v<T, QStringList>)
    return IniF.ValueExists(section, Key) ? SplitList(IniF.ReadString(section, Key, QString()))
                                          : Default;
  else if constexpr (std::is_same_v<T, QList<int>>)
    return IniF.ValueExists(section, Key)
               ? SplitIntegerList(IniF.ReadString(section, Key, QString()))
               : Default;
  else if constexpr (std::is_same_v<T, TTextMap>) {
    if (!IniF.SectionExists(section))
      return Default;
    TTextMap values;
    for (const QString &name : IniF.ReadSection(section))
      values.insert(name, IniF.ReadString(section, name, QString()));
    return values;
  } else if constexpr (std::is_same_v<T, TDateTime>)
    return IniF.ReadISO8601(section, Key, Default);
  else if constexpr (std::is_enum_v<T>)
    return NameToEnum<T>(IniF.ReadString(section, Key, EnumToName(Default)), Default);
  else
    return static_cast<T>(IniF.ReadInteger(section, Key, static_cast<int>(Default)));
}

template <typename T>
void WriteValue(TMemIniFile &IniF, S Section, const QString &Key, const T &Value) {
  const QString section = IniSectionName(Section);
  if constexpr (std::is_same_v<T, bool>)
    IniF.WriteBool(section, Key, Value);
  else if constexpr (std::is_same_v<T, QString>)
    IniF.WriteString(section, Key, Value);
  else if constexpr (std::is_same_v<T, QStringList>)
    IniF.WriteString(section, Key, Value.join(ListSeparator));
  else if constexpr (std::is_same_v<T, QList<int>>) {
    QStringList texts;
    for (const int value : Value)
      texts.append(QString::number(value));
    IniF.WriteString(section, Key, texts.join(ListSeparator));
  } else if constexpr (std::is_same_v<T, TTextMap>) {
    // The whole section: names that are no longer in the map go, and an
    // empty value is no key. An empty map (a group list that failed to
    // load) leaves the section as it is rather than lose what it holds.
    if (Value.isEmpty())
      return;
    for (const QString &name : IniF.ReadSection(section))
      if (!Value.contains(name) || Value.value(name).isEmpty())
        IniF.DeleteKey(section, name);
    for (auto it = Value.cbegin(); it != Value.cend(); ++it)
      if (!it.value().isEmpty())
        IniF.WriteString(section, it.key(), it.value());
  } else if constexpr (std::is_same_v<T, TDateTime>)
    IniF.WriteISO8061(section, Key, Value);
  else if constexpr (std::is_enum_v<T>)
    IniF.WriteString(section, Key, EnumToName(Value));
  else
    IniF.WriteInteger(section, Key, static_cast<int>(Value));
}

// One row: a plain read through the member's setter and a plain write of the
// member, either of which a row may replace by a step of its own.
template <typename T> class TRow {
public:
  using Getter = std::function<T(const R &)>;
  using Setter = std::function<void(R &, T)>;

  // A key that fills a member; read by the main program, written by no save
  // until the row says which.
  TRow(S Section, const QString &Key, T Default, const char *Member, Getter Get, Setter Set)
      : FDefault([Default] { return Default; }), FGet(std::move(Get)), FSet(std::move(Set)) {
    FRow.Section = Section;
    FRow.Key = Key;
    FRow.Kind = KindOf<T>();
    FRow.Member = QString::fromLatin1(Member);
    FRow.Readers = Main;
  }
  TRow(S Section, K Key, T Default, const char *Member, Getter Get, Setter Set)
      : TRow(Section, ProgramSettingKey(Key), Default, Member, std::move(Get), std::move(Set)) {}

  // A key without a member that a save writes as a fixed value.
  TRow(S Section, K Key, T Fixed) : FDefault([Fixed] { return Fixed; }) {
    FRow.Section = Section;
    FRow.Key = ProgramSettingKey(Key);
    FRow.Kind = KindOf<T>();
    FFixed = Fixed;
  }

  TRow &Saved(quint8 Saves) {
    FRow.Saves = Saves;
    return *this;
  }
  TRow &ReadBy(quint8 Readers) {
    FRow.Readers = Readers;
    return *this;
  }
  TRow &OnPage(P Page, Reset Rule = Reset::Default) {
    FRow.Page = Page;
    FRow.Reset = Rule;
    return *this;
  }
  TRow &ResetTo(std::function<T()> Value) {
    FRow.Reset = Reset::Value;
    FResetValue = std::move(Value);
    return *this;
  }
  TRow &DefaultBy(std::function<T()> Default) {
    FDefault = std::move(Default);
    return *this;
  }
  // The save writes Value whatever the member holds.
  TRow &Fixed(T Value) {
    FFixed = std::move(Value);
    return *this;
  }
  TRow &LoadBy(std::function<void(TMemIniFile &, R &)> Step) {
    FLoad = std::move(Step);
    return *this;
  }
  TRow &WriteBy(std::function<void(TMemIniFile &, const R &)> Step) {
    FWrite = std::move(Step);
    return *this;
  }

  operator TSettingKey() const {
    TSettingKey row = FRow;
    const S section = row.Section;
    const QString key = row.Key;
    const std::function<T()> defaultValue = FDefault;
    row.Default = [defaultValue] { return ToVariant<T>(defaultValue()); };
    if (FGet) {
      const Getter get = FGet;
      const Setter set = FSet;
      row.Get = [get](const R &Records) { return ToVariant<T>(get(Records)); };
      row.Set = [set](R &Records, const QVariant &Value) { set(Records, FromVariant<T>(Value)); };
      if (row.Readers != 0)
        row.Load =
            FLoad ? FLoad : [section, key, defaultValue, set](TMemIniFile &IniF, R &Records) {
              set(Records, ReadValue<T>(IniF, section, key, defaultValue()));
            };
    }
    if (row.Saves != 0) {
      if (FWrite)
        row.Write = FWrite;
      else if (FFixed) {
        const T fixed = *FFixed;
        row.FixedWrite = true;
        row.Write = [section, key, fixed](TMemIniFile &IniF, const R &) {
          WriteValue<T>(IniF, section, key, fixed);
        };
      } else {
        const Getter get = FGet;
        row.Write = [section, key, get](TMemIniFile &IniF, const R &Records) {
          WriteValue<T>(IniF, section, key, get(Records));
        };
      }
    }
    if (FResetValue) {
      const std::function<T()> reset = FResetValue;
      row.ResetValue = [reset] { return ToVariant<T>(reset()); };
    }
    return row;
  }

private:
  TSettingKey FRow;
  std::function<T()> FDefault;
  Getter FGet;
  Setter FSet;
  std::optional<T> FFixed;
  std::function<T()> FResetValue;
  std::function<void(TMemIniFile &, R &)> FLoad;
  std::function<void(TMemIniFile &, const R &)> FWrite;
};

// The member's name, getter and setter: a plain store, or the record's setter.
#define KV_FIELD(Record, Field)                                                                    \
#Record "." #Field,                                                                              \
      [](const R &Rs) { return Rs.Record.Field; }, [](R & Rs, auto V) { Rs.Record.Field = V; }
#define KV_SETTER(Record, Field, Setter)                                                           \
#Record "." #Field,                                                                              \
      [](const R &Rs) { return Rs.Record.Field; }, [](R & Rs, auto V) { Rs.Record.Setter(V); }

// A key of "settings" that the program settings save writes.
template <typename T>
TRow<T> Program(K Key, T Default, const char *Member, typename TRow<T>::Getter Get,
                typename TRow<T>::Setter Set) {
  return TRow<T>(S::settings, Key, Default, Member, std::move(Get), std::move(Set))
      .Saved(SaveProgram);
}

// A key of "settings" that the window-layout save writes.
template <typename T>
TRow<T> Layout(K Key, T Default, const char *Member, typename TRow<T>::Getter Get,
               typename TRow<T>::Setter Set) {
  return TRow<T>(S::settings, Key, Default, Member, std::move(Get), std::move(Set))
      .Saved(SaveLayout);
}

// A string of the mail sender's section, kept scrambled exactly as stored.
TRow<QString> MailText(K Key, const char *Member, TRow<QString>::Getter Get,
                       TRow<QString>::Setter Set) {
  return TRow<QString>(S::mail, Key, QString(), Member, std::move(Get), std::move(Set))
      .ReadBy(Mail)
      .Saved(SaveMail);
}

// One flag of "messagedialogstates" (true: the dialogue is still shown).
TRow<bool> DialogueState(TMessagesToReset Key, const char *Member, TRow<bool>::Getter Get,
                         TRow<bool>::Setter Set) {
  return TRow<bool>(S::messagedialogstates, MessageDialogStateKey(Key), true, Member,
                    std::move(Get), std::move(Set))
      .Saved(SaveProgram)
      .OnPage(P::ResetDialogues);
}

// A column's width or position, written from the captured list layout.
TSettingKey ColumnRow(S Section, const TProfileListColumnFacts &Column,
                      TProfileListColumns TGUIOptions::*Columns, const char *ColumnsName,
                      int Default) {
  const QByteArray member = QByteArray("GUI.") + ColumnsName + "." + Column.Name;
  const int index = Column.Column;
  return TRow<int>(
             Section, Column.Key, Default, member.constData(),
             [Columns, index](const R &Rs) { return (Rs.GUI.*Columns)[index]; },
             [Columns, index](R &Rs, int V) { (Rs.GUI.*Columns)[index] = V; })
      .Saved(SaveCaptured);
}

// Clamps a value of the profile list's tab bar into its range.
std::function<void(R &, int)> Clamped(int TProfileListOptions::*Field, int Low, int High) {
  return [Field, Low, High](R &Rs, int V) { Rs.ProfileList.*Field = std::clamp(V, Low, High); };
}

std::vector<TSettingKey> BuildSettingKeys() {
  const QString none;
  // The index and its member name together; outside 0 to 1 gives 0.
  const auto setArchitecture = [](R &Rs, int V) {
    const int index = V < 0 || V > 1 ? 0 : V;
    Rs.Update.FAppArchitectureIndex = index;
    Rs.Update.FAppArchitecture = ArchitectureName(static_cast<TArchitectureList>(index));
  };
  std::vector<TSettingKey> rows = {
      // --- The program settings save, "settings" first
      // The low byte of the stored value; the record holds the resolved
      // language, so the save stores it, never -1.
      Program<int>(
          K::language, -1, "General.FLanguage",
          [](const R &Rs) { return static_cast<int>(Rs.General.FLanguage); },
          [](R &Rs, int V) { Rs.General.SetLanguage(V); })
          .ReadBy(Main | Mail)
          .OnPage(P::General, Reset::Keep),
      Program<int>(K::savelogsfordays, 7, KV_SETTER(General, FLogsSaveTime, SetLogsSaveTime))
          .OnPage(P::General),
      Program<TEventLogging>(K::eventloggingtype, elLogEverything,
                             KV_SETTER(General, FLogType, SetLogType))
          .OnPage(P::General),
      Program<QStringList>(K::ignoredrives, {},
                           KV_SETTER(General, FDrivesToIgnore, SetDrivesToIgnore))
          .OnPage(P::General, Reset::Keep),
      Program<bool>(K::shownewdrivesnotification, true, KV_FIELD(General, FIgnoreNewDrives))
          .OnPage(P::General),

      Program<bool>(K::startwithwindows, false, KV_FIELD(Program, FStartWithWindows))
          .OnPage(P::ProgramOptions),
      Program<bool>(K::startminimised, false, KV_FIELD(Program, FStartMinimised))
          .OnPage(P::ProgramOptions),
      Program<bool>(K::startinsilentmode, false, KV_FIELD(Program, FStartInSilentMode))
          .OnPage(P::ProgramOptions),
      Program<int>(K::delayprogramstart, 0,
                   KV_SETTER(Program, FDelayProgramStart, SetDelayProgramStart))
          .OnPage(P::ProgramOptions),
      // The configured value; the setter also sets the watches' working copy.
      Program<int>(K::waitafterstart, 0, KV_SETTER(Program, FWaitAfterStart, SetWaitAfterStart))
          .OnPage(P::ProgramOptions),
      Program<bool>(K::hidesysicon, false, KV_FIELD(Program, FHideSysIcon))
          .OnPage(P::ProgramOptions),
      Program<bool>(K::hidetraystatusoverlayicon, false,
                    KV_FIELD(Program, FHideTrayStatusOverlayIcon))
          .OnPage(P::ProgramOptions),
      Program<bool>(K::hidetaskbaroverlayicon, false, KV_FIELD(Program, FHideTaskbarOverlayIcon))
          .OnPage(P::ProgramOptions),
      Program<bool>(K::minimizetotrayonclose, false, KV_FIELD(Program, FMinimizeToTrayOnClose))
          .OnPage(P::ProgramOptions),
      Program<bool>(K::confirmexit, true, KV_SETTER(Program, FConfirmExit, SetConfirmExit))
          .OnPage(P::ProgramOptions),
      Program<bool>(K::showsplashscreen, true, KV_FIELD(Program, FShowSplashScreen))
          .OnPage(P::ProgramOptions),
      Program<bool>(K::msgboxshowcountdown, true, KV_FIELD(Program, FMsgBoxShowCountdown))
          .OnPage(P::ProgramOptions),
      Program<int>(K::msgboxcountdown, 30, KV_SETTER(Program, FMsgBoxCountdown, SetMsgBoxCountdown))
          .OnPage(P::ProgramOptions),
      Program<bool>(K::enablelowmemorywarning, true, KV_FIELD(Program, FEnableLowMemoryWarning))
          .OnPage(P::ProgramOptions),
      Program<bool>(K::runprogramasadmin, false, KV_FIELD(Program, FRunProgramAsAdmin))
          .OnPage(P::ProgramOptions),
      Program<bool>(K::useiocleaner, false, KV_FIELD(Program, FUseIOCleaner))
          .OnPage(P::ProgramOptions),

      Program<bool>(K::showtoggleprofileswitch, false,
                    KV_FIELD(ProfileList, FShowToggleProfileSwitch))
          .OnPage(P::ProfileList),
      Program<bool>(K::favouritesenabled, true, KV_FIELD(ProfileList, FFavouritesEnabled))
          .OnPage(P::ProfileList),
      Program<bool>(K::favouritesshowtab, true, KV_FIELD(ProfileList, FFavouritesShowTab))
          .OnPage(P::ProfileList),
      Program<bool>(K::showstatusiconsingroupheaders, true,
                    KV_FIELD(ProfileList, FShowStatusIconsInGroupHeaders))
          .OnPage(P::ProfileList),
      Program<bool>(K::showgroupsubtitles, false, KV_FIELD(ProfileList, FShowGroupSubtitles))
          .OnPage(P::ProfileList),
      Program<bool>(K::recyclebinenabled, true, KV_FIELD(ProfileList, FRecycleBinEnabled))
          .OnPage(P::ProfileList),
      Program<int>(
          K::profilegroupwidth, 130, "ProfileList.FProfileGroupWidth",
          [](const R &Rs) { return Rs.ProfileList.FProfileGroupWidth; },
          Clamped(&TProfileListOptions::FProfileGroupWidth, 40, 300))
          .OnPage(P::ProfileList),
      Program<int>(
          K::profilegroupheight, 30, "ProfileList.FProfileGroupHeight",
          [](const R &Rs) { return Rs.ProfileList.FProfileGroupHeight; },
          Clamped(&TProfileListOptions::FProfileGroupHeight, 30, 100))
          .OnPage(P::ProfileList),
      // -1 is the tab bar's own spacing, which the page's slider cannot
      // show: its reset puts 0.
      Program<int>(
          K::profilegroupspacebetweentabs, -1, "ProfileList.FProfileGroupSpaceBetweenTabs",
          [](const R &Rs) { return Rs.ProfileList.FProfileGroupSpaceBetweenTabs; },
          Clamped(&TProfileListOptions::FProfileGroupSpaceBetweenTabs, -1, 50))
          .OnPage(P::ProfileList)
          .ResetTo([] { return 0; }),

      Program<TImageListType>(K::iconset, tiltColor, KV_SETTER(Theme, FIconSet, SetIconSet))
          .OnPage(P::Theme),
      // The mail sender's window follows the theme too.
      Program<bool>(K::darktheme, false, KV_FIELD(Theme, FDarkTheme))
          .ReadBy(Main | Mail)
          .OnPage(P::Theme),

      // Read only with two or more processors; off otherwise.
      Program<bool>(K::usemultithreading, false, KV_FIELD(Performance, FUseMultithreading))
          .OnPage(P::Performance)
          .LoadBy([](TMemIniFile &IniF, R &Rs) {
            Rs.Performance.FUseMultithreading =
                GetProcessorCount() >= 2 &&
                ReadValue<bool>(IniF, S::settings, ProgramSettingKey(K::usemultithreading), false);
          }),
      Program<int>(K::mtmaxthreadnr, 0,
                   KV_SETTER(Performance, FMaxThreadNumber, SetMaxThreadNumber))
          .DefaultBy(GetProcessorCount)
          .OnPage(P::Performance)
          .ResetTo([] {
            const int processors = GetProcessorCount();
            return processors > 1 ? processors : 2;
          }),
      Program<int>(K::mtmincopyvolume, 250,
                   KV_SETTER(Performance, FMinCopyVolume, SetMinCopyVolume))
          .OnPage(P::Performance),

      Program<bool>(K::movefilestobin, true, KV_FIELD(FileProcessing, FMoveFilesToBin))
          .OnPage(P::FileProcessing),
      Program<bool>(K::showballoonhints, true, KV_FIELD(FileProcessing, FShowBalloonHints))
          .OnPage(P::FileProcessing),
      Program<TTempDirType>(K::tempdir, tdtWinTemp, KV_SETTER(FileProcessing, FTempDir, SetTempDir))
          .OnPage(P::FileProcessing),
      Program<bool>(K::showprogress, true, KV_FIELD(FileProcessing, FShowProgress))
          .OnPage(P::FileProcessing, Reset::DefaultUnlessSilent),
      Program<TProcessTypes>(K::progresstype, ptProgressInProfileList,
                             KV_SETTER(FileProcessing, FProgressType, SetProgressType))
          .OnPage(P::FileProcessing, Reset::DefaultUnlessSilent),
      Program<bool>(K::detailsdialogueexpanded, false,
                    KV_FIELD(FileProcessing, FDetailsDialogueExpanded))
          .OnPage(P::FileProcessing, Reset::DefaultUnlessSilent),

      Program<TFormatSettingsDefaults>(
          K::formatsettingsdefault, dtfWindows,
          KV_SETTER(DateTime, FFormatSettingsDefault, SetFormatSettingsDefault))
          .OnPage(P::NumberDateFormat),
      Program<TTimeZoneCorrectionComparisonModes>(
          K::timezonecorrectioncomparisonmode, tzcmEqual,
          KV_FIELD(TimeShift, FTimeZoneCorrectionComparisonMode))
          .OnPage(P::SummerWinterTime),
      Program<int>(K::timezonecorrectionseconds, 0, KV_FIELD(TimeShift, FTimeZoneCorrectionSeconds))
          .OnPage(P::SummerWinterTime),

      // --- "mail": the switch, then the mail sender's own keys in the order
      // its save writes them.
      TRow<bool>(S::mail, K::notenabled, false, KV_FIELD(Mail, FNotificationsEnabled))
          .ReadBy(Main | Mail)
          .Saved(SaveProgram | SaveMail)
          .OnPage(P::LogByEmail),
      TRow<bool>(S::mail, K::notonlyonerrors, false, KV_FIELD(Mail, FNotificationOnlySendOnError))
          .ReadBy(Mail)
          .Saved(SaveMail),
      MailText(K::notemail, KV_FIELD(Mail, FNotificationEmail)),
      MailText(K::notsmtp, KV_FIELD(Mail, FNotificationSMTPServer)),
      MailText(K::notport, KV_FIELD(Mail, FNotificationPort)),
      MailText(K::notusername, KV_FIELD(Mail, FNotificationUserName)),
      MailText(K::notpassword, KV_FIELD(Mail, FNotificationPassword)),
      MailText(K::notsenderemail, KV_FIELD(Mail, FNotificationSenderEMail)),
      MailText(K::notsendername, KV_FIELD(Mail, FNotificationSenderName)),
      // Ordinals of the mail sender's lists; no range check.
      TRow<int>(S::mail, K::notauthtype, -1, KV_FIELD(Mail, FNotificationAuthenticationType))
          .ReadBy(Mail)
          .Saved(SaveMail),
      TRow<int>(S::mail, K::notssltype, -1, KV_FIELD(Mail, FNotificationSSLType))
          .ReadBy(Mail)
          .Saved(SaveMail),

      // --- Updates
      Program<bool>(K::autoupdaterenabled, false, KV_FIELD(Update, FAutoUpdaterEnabled))
          .OnPage(P::Update),
      Program<int>(K::autoupdatercheckinterval, 7,
                   KV_SETTER(Update, FAutoUpdaterCheckInterval, SetAutoUpdaterCheckInterval))
          .OnPage(P::Update),
      // Read only while checks are on (after their switch); a time before
      // now, a missing value and a disabled check all give now.
      Program<TDateTime>(K::autoupdaternextcheck, 0,
                         KV_SETTER(Update, FAutoUpdaterNextCheck, SetAutoUpdaterNextCheck))
          .DefaultBy(Clock::Now)
          .LoadBy([](TMemIniFile &IniF, R &Rs) {
            if (!Rs.Update.FAutoUpdaterEnabled) {
              Rs.Update.FAutoUpdaterNextCheck = Clock::Now();
              return;
            }
            Rs.Update.SetAutoUpdaterNextCheck(ReadValue<TDateTime>(
                IniF, S::settings, ProgramSettingKey(K::autoupdaternextcheck), 0));
          }),
      Program<bool>(K::confirmupdateinstallation, true,
                    KV_FIELD(Update, FConfirmUpdateInstallation))
          .OnPage(P::Update),
      Program<bool>(K::silentupdate, false, KV_FIELD(Update, FSilentUpdateEnabled))
          .OnPage(P::Update),
      TRow<TDateTime>(S::update, K::LC, 0, KV_FIELD(Update, FUpdateLastCheck)).Saved(SaveProgram),
      TRow<TDateTime>(S::update, K::LI, 0, KV_FIELD(Update, FUpdateLastInstallation))
          .Saved(SaveProgram),
      // Only a 64-bit system reads and writes it (0 "x86", 1 "x64"); a
      // 32-bit system is "x86".
      Program<int>(
          K::architecture, 1, "Update.FAppArchitectureIndex",
          [](const R &Rs) { return Rs.Update.FAppArchitectureIndex; }, setArchitecture)
          .OnPage(P::Update)
          .ResetTo([] { return IsWindows64Bit() ? 1 : 0; })
          .LoadBy([setArchitecture](TMemIniFile &IniF, R &Rs) {
            setArchitecture(
                Rs, IsWindows64Bit()
                        ? ReadValue<int>(IniF, S::settings, ProgramSettingKey(K::architecture), 1)
                        : 0);
          })
          .WriteBy([](TMemIniFile &IniF, const R &Rs) {
            if (StartUpState().Is64BitSystem)
              WriteValue<int>(
                  IniF, S::settings, ProgramSettingKey(K::architecture),
                  std::max(0, NameToOrdinal<TArchitectureList>(Rs.Update.FAppArchitecture)));
          }),
      Program<TUpdateChannels>(
          K::updatechannel, ucStable, "Update.FAppUpdateChannel",
          [](const R &Rs) { return Rs.Update.FAppUpdateChannel; },
          [](R &Rs, TUpdateChannels V) {
            Rs.Update.FAppUpdateChannel = IsEnumOrdinal<TUpdateChannels>(V) ? V : ucStable;
          })
          .OnPage(P::Update),

      // --- The dialogues a user asked not to see again; the options window's
      // own close question has no check box.
      DialogueState(TMessagesToReset::showsilentmodedlg,
                    KV_FIELD(GUI, MessageDialogVisibilityStates.SilentmodeDlg)),
      DialogueState(TMessagesToReset::showrestartdlg,
                    KV_FIELD(GUI, MessageDialogVisibilityStates.RestartDlg)),
      DialogueState(TMessagesToReset::showprofilesettingsdlg,
                    KV_FIELD(GUI, MessageDialogVisibilityStates.ProfileSettingsDlg)),
      DialogueState(TMessagesToReset::toomanyfilesdlg,
                    KV_FIELD(GUI, MessageDialogVisibilityStates.TooManyFilesDlg)),
      DialogueState(TMessagesToReset::showcrasheddlg,
                    KV_FIELD(GUI, MessageDialogVisibilityStates.CrashedDlg)),
      DialogueState(TMessagesToReset::showoptionsdlg,
                    KV_FIELD(GUI, MessageDialogVisibilityStates.OptionsDlg))
          .OnPage(P::None, Reset::Keep),

      // --- The end of the program settings save. Every save marks a clean
      // end; the load reads the mark and deletes it, so a start that finds
      // none follows an end without a save.
      Program<bool>(K::correctshutdown, false, KV_FIELD(Different, FCorrectShutdown))
          .Fixed(true)
          .LoadBy([](TMemIniFile &IniF, R &Rs) {
            const QString section = IniSectionName(S::settings);
            const QString key = ProgramSettingKey(K::correctshutdown);
            Rs.Different.FCorrectShutdown = false;
            if (!IniF.ValueExists(section, key))
              return;
            Rs.Different.FCorrectShutdown = IniF.ReadBool(section, key, false);
            IniF.DeleteKey(section, key);
          }),
      Program<int>(K::profileitemheight, 24, KV_FIELD(Different, FProfileItemHeight)),
      TRow<QString>(S::settings, K::archivcompressetmpfile, none).Saved(SaveProgram),
      TRow<QString>(S::settings, K::archivecompresstmpdir, none).Saved(SaveProgram),
      // The archive a run was writing when the program last ended without
      // its close: the I/O cleaner removes its temporary file at the next
      // start. The close writes it empty.
      Program<QString>(K::archivcompresslastfilename, none,
                       KV_FIELD(Different, FCompressLastFileName))
          .Fixed(none),

      // --- The run report handed to the mail sender
      TRow<QString>(S::mail, K::emailreportprofilelist, none,
                    KV_FIELD(Mail, FEmailReportProfileList))
          .ReadBy(Mail)
          .Saved(SaveReport),
      TRow<QString>(S::mail, K::emailreportfilepath, none, KV_FIELD(Mail, FEmailReportFilePath))
          .ReadBy(Mail)
          .Saved(SaveReport),
      TRow<int>(S::mail, K::emailreportcopycount, 0, KV_FIELD(Mail, FEmailReportCopyCount))
          .ReadBy(Mail)
          .Saved(SaveReport),
      TRow<int>(S::mail, K::emailreportcopyingerrors, 0, KV_FIELD(Mail, FEmailReportCopyErrors))
          .ReadBy(Mail)
          .Saved(SaveReport),

      // --- The window-layout save
      Layout<TToolBarPosition>(K::toolbarposition, tbpLeft, KV_FIELD(GUI, FToolBarPosition)),
      Layout<bool>(K::showprofilegroups, true, KV_FIELD(GUI, FShowProfileGroups)),
      // The main window falls back to the first tab when this one is
      // missing or hidden.
      Layout<int>(K::profilegroupindex, 0, KV_FIELD(GUI, FProfileGroupIndex)),
      Layout<TProfileGroupPosition>(K::profilegroupposition, pgpTop,
                                    KV_FIELD(GUI, FProfileGroupPosition)),
      // Each name also becomes a key of the subtitle map; a name listed
      // twice would be one key, so the first stays and the tabs and the map
      // agree. A name longer than a group name may be is read cut (as every
      // profile's group is), and keeps the subtitle stored under its full
      // name; the next save stores both under the cut name.
      Layout<QStringList>(K::profilegroups, {}, KV_FIELD(GUI, FProfileGroups))
          .LoadBy([](TMemIniFile &IniF, R &Rs) {
            Rs.GUI.FProfileGroups.clear();
            Rs.GUI.FProfileGroupData.clear();
            const QString subTitles = IniSectionName(S::profilegroupsubs);
            for (const QString &stored : ReadValue<QStringList>(
                     IniF, S::settings, ProgramSettingKey(K::profilegroups), {})) {
              const QString name = TGUIOptions::CutProfileGroupName(stored);
              if (Rs.GUI.FProfileGroupData.contains(name))
                continue;
              Rs.GUI.FProfileGroups.append(name);
              Rs.GUI.FProfileGroupData.insert(
                  name, name == stored ? QString() : IniF.ReadString(subTitles, stored, QString()));
            }
          }),
      // One key per group, its subtitle; the load reads only the subtitles
      // of the groups just read (a cut name's key, when there is one, over
      // its full name's), and the save deletes the keys of groups that no
      // longer exist.
      TRow<TTextMap>(S::profilegroupsubs, none, {}, KV_FIELD(GUI, FProfileGroupData))
          .Saved(SaveLayout)
          .LoadBy([](TMemIniFile &IniF, R &Rs) {
            const QString section = IniSectionName(S::profilegroupsubs);
            if (!IniF.SectionExists(section))
              return;
            TTextMap &data = Rs.GUI.FProfileGroupData;
            for (auto it = data.begin(); it != data.end(); ++it)
              it.value() = IniF.ReadString(section, it.key(), it.value());
          }),
      // The ordinal of TCurrentView.
      Layout<int>(
          K::profilelistview, lvDetails, "GUI.FProfileListViewType",
          [](const R &Rs) { return static_cast<int>(Rs.GUI.FProfileListViewType); },
          [](R &Rs, int V) { Rs.GUI.SetProfileListViewType(V); }),
      Layout<bool>(K::showstatusbar, true, KV_FIELD(GUI, FShowStatusBar)),
      Layout<bool>(K::showprofilesearch, true, KV_FIELD(GUI, FShowProfileSearch)),
      // A bit set of TSearchOptions; outside 0 to 255 gives 0.
      Layout<int>(
          K::searchoptions, 0, "GUI.FSearchOptions",
          [](const R &Rs) { return static_cast<int>(Rs.GUI.FSearchOptions); },
          [](R &Rs, int V) {
            Rs.GUI.FSearchOptions = static_cast<quint8>(V < 0 || V > 255 ? 0 : V);
          }),
      Layout<bool>(K::showprofiledetails, true, KV_FIELD(GUI, FShowProfileDetails)),
      Layout<bool>(K::showconsole, false, KV_FIELD(GUI, FShowConsole)),
      Layout<bool>(K::logshowonlyinformations, false, KV_FIELD(LogView, FLogShowOnlyInformations)),
      Layout<bool>(K::logshowonlyerrors, false, KV_FIELD(LogView, FLogShowOnlyErrors)),
      Layout<bool>(K::logshowonlyadvices, false, KV_FIELD(LogView, FLogShowOnlyAdvices)),

      // --- The list layout the main window captures after its first paint
      TRow<int>(
          S::profilelistcolums, K::colsorted, 1, "GUI.ProfileListSortedColumn",
          [](const R &Rs) { return static_cast<int>(Rs.GUI.ProfileListSortedColumn); },
          [](R &Rs, int V) { Rs.GUI.ProfileListSortedColumn = static_cast<qint16>(V); })
          .Saved(SaveCaptured),
      TRow<TSortDirection>(S::profilelistcolums, K::colsorteddirection, sdAscending,
                           KV_FIELD(GUI, ProfileListSortedColumnDirection))
          .Saved(SaveCaptured),
  };

  // The widths in percent of the list's width, then the display positions.
  for (const TProfileListColumnFacts &column : ProfileListColumnTable())
    if (column.HasStoredWidth())
      rows.push_back(ColumnRow(S::profilelistcolums, column, &TGUIOptions::ProfileListColumnWidths,
                               "ProfileListColumnWidths", column.DefaultWidth));
  for (const TProfileListColumnFacts &column : ProfileListColumnTable())
    rows.push_back(ColumnRow(S::profilelistcolumspositions, column,
                             &TGUIOptions::ProfileListColumnPositions, "ProfileListColumnPositions",
                             column.DefaultPosition));

  const std::vector<TSettingKey> tail = {
      // The indexes of the profile-tree nodes selected at the save.
      TRow<QList<int>>(S::settings, K::lastselectedprofiles, {}, KV_FIELD(GUI, FProfilesSected))
          .Saved(SaveCaptured),

      // --- Read, never written: the updater's staging folder, and what the
      // user or an administrator sets by hand.
      TRow<QString>(S::update, K::updatefilespath, none, KV_FIELD(Update, FUpdateFilePath)),
      // https, or plain http to this computer; anything else is logged and
      // the built-in address used.
      TRow<QString>(S::update, QString(ExtraSettingKeys::UpdateUrl), none,
                    KV_FIELD(Update, FUpdateUrl))
          .DefaultBy(DefaultUpdateUrl)
          .LoadBy([](TMemIniFile &IniF, R &Rs) {
            const QString url =
                IniF.ReadString(IniSectionName(S::update), ExtraSettingKeys::UpdateUrl, QString())
                    .trimmed();
            Rs.Update.FUpdateUrl = DefaultUpdateUrl();
            if (url.isEmpty())
              return;
            if (IsAcceptableUpdateUrl(url)) {
              Rs.Update.FUpdateUrl = url;
              return;
            }
            TLogsSystem::WriteSystemLog(
                QStringLiteral("The update address \"%1\" is not https (plain http only on this "
                               "computer); the built-in address is used")
                    .arg(url));
          }),
      // Further accepted SHA-256 digests of 7z.so; an entry that is no
      // digest is logged and left out.
      TRow<QStringList>(S::settings, QString(ExtraSettingKeys::Accepted7zDigests), {},
                        KV_FIELD(Different, FExtra7zLibraryDigests))
          .LoadBy([](TMemIniFile &IniF, R &Rs) {
            static const QRegularExpression digest(QStringLiteral("^[0-9a-f]{64}$"));
            Rs.Different.FExtra7zLibraryDigests.clear();
            const QString text = IniF.ReadString(IniSectionName(S::settings),
                                                 ExtraSettingKeys::Accepted7zDigests, QString());
            for (const QString &entry : text.split(ListSeparator, Qt::SkipEmptyParts)) {
              const QString value = entry.trimmed().toLower();
              if (digest.match(value).hasMatch())
                Rs.Different.FExtra7zLibraryDigests.append(value);
              else
                TLogsSystem::WriteSystemLog(
                    QStringLiteral("Ignored an accepted 7z.so digest of the settings that is no "
                                   "SHA-256 digest: \"%1\"")
                        .arg(entry));
            }
          }),
  };
  rows.insert(rows.end(), tail.begin(), tail.end());

  // The scrambler's key (absent: the built-in key) goes to the scrambler
  // itself, not to a record.
  TSettingKey scrambler;
  scrambler.Section = S::settings;
  scrambler.Key = QString(ExtraSettingKeys::ScramblerKey);
  scrambler.Kind = TSettingKind::Text;
  scrambler.Readers = Main | Mail;
  scrambler.Default = [] { return QVariant(QString()); };
  scrambler.Load = [](TMemIniFile &IniF, R &) {
    SetScramblerKey(
        IniF.ReadString(IniSectionName(S::settings), ExtraSettingKeys::ScramblerKey, QString())
            .trimmed());
  };
  rows.push_back(scrambler);
  return rows;
}

#undef KV_FIELD
#undef KV_SETTER

} // namespace

const std::vector<TSettingKey> &SettingKeys() {
  static const std::vector<TSettingKey> keys = BuildSettingKeys();
  return keys;
}

const TSettingKey *FindSettingKey(TIniSections Section, const QString &Key) {
  for (const TSettingKey &row : SettingKeys())
    if (row.Section == Section && row.Key == Key)
      return &row;
  return nullptr;
}

void LoadSettingKeys(TMemIniFile &IniF, TOptionRecords &Records, TSettingReader Reader) {
  for (const TSettingKey &row : SettingKeys())
    if (row.ReadBy(Reader) && row.Load)
      row.Load(IniF, Records);
}

void WriteSettingKeys(TMemIniFile &IniF, const TOptionRecords &Records, TSettingSave Save) {
  for (const TSettingKey &row : SettingKeys())
    if (row.WrittenBy(Save) && row.Write)
      row.Write(IniF, Records);
}

bool IsSharedBetweenPrograms(const TSettingKey &Row) {
  const quint8 mainSaves = SaveProgram | SaveLayout | SaveCaptured;
  return (Row.Saves & mainSaves) && (Row.Saves & SaveMail);
}

void WriteOwnSettingKeys(TMemIniFile &IniF, TOptionRecords &Records, TOptionRecords &Baseline,
                         TSettingSave Save) {
  for (const TSettingKey &row : SettingKeys()) {
    if (!row.WrittenBy(Save) || !row.Write)
      continue;
    if (IsSharedBetweenPrograms(row) && row.Get && row.Load &&
        row.Get(Records) == row.Get(Baseline) &&
        IniF.ValueExists(IniSectionName(row.Section), row.Key)) {
      row.Load(IniF, Records);
      continue;
    }
    row.Write(IniF, Records);
  }
  Baseline = Records;
}

void ResetSettingKeys(TOptionRecords &Records, std::optional<TOptionsPage> Page, bool SilentMode) {
  for (const TSettingKey &row : SettingKeys()) {
    if (row.Page == TOptionsPage::None || (Page && row.Page != *Page) || !row.Set)
      continue;
    switch (row.Reset) {
    case TSettingReset::Keep:
      break;
    case TSettingReset::DefaultUnlessSilent:
      if (!SilentMode)
        row.Set(Records, row.Default());
      break;
    case TSettingReset::Default:
      row.Set(Records, row.Default());
      break;
    case TSettingReset::Value:
      row.Set(Records, row.ResetValue());
      break;
    }
  }
}

TOptionRecords DefaultOptionRecords() {
  // A file without keys: each row's load gives its default, so the rows
  // whose load does more than read (the language, the architecture, the
  // next update check) answer as a first start does. Rows that fill no
  // member (the scrambler's key) are left alone: they are no record's.
  TOptionRecords records;
  TMemIniFile empty(QString(), true);
  for (const TSettingKey &row : SettingKeys())
    if (row.Set && row.Load)
      row.Load(empty, records);
  LoadDetailsDialogueWidth(empty, records);
  return records;
}

void LoadDetailsDialogueWidth(const TMemIniFile &IniF, TOptionRecords &Records) {
  Records.GUI.SetDetailsDialogueWidth(
      IniF.ReadInteger(IniSectionName(S::detailsform), ProgramSettingKey(K::width), 465));
}
