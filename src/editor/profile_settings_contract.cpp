// The control-to-property table (see the header). Each row is built by a
// small helper for its kind of control; rows with more than a plain copy
// (the setup type, the radio groups, the schedule, the forced run, the
// follow-up profile, the lists) spell their rules out.
#include "editor/profile_settings_contract.h"

#include "editor/profile_wizard_rules.h"
#include "shared/date_time_utils.h"
#include "shared/diff_variables.h"
#include "store/profile_data.h"

#include <QSet>

#include <algorithm>
#include <limits>
#include <type_traits>

namespace {

using S = TProfileSettingsStaging;
using V = TEditorControlValues;
using C = TEditorLoadContext;
using K = TIniProfileSettings;
using W = TProfileKeyWindow;
using Kind = TEditorControlKind;
using Row = TEditorContractRow;

// A name absent from the map yields an invalid variant, which converts to false, so a missing
// check box reads as unticked.
bool B(const V &Values, const QString &Name) {
  return Values.value(Name).toBool();
}
// A missing text reads as an empty string, so the save helpers need no presence check of their
// own.
QString T(const V &Values, const QString &Name) {
  return Values.value(Name).toString();
}
// A missing entry reads as -1, the index of a list with nothing selected, rather than as 0, which
// would be the first item. The savers turn it into a default or, for times of day, raise it to 0.
int I(const V &Values, const QString &Name) {
  return Values.value(Name, -1).toInt();
}
// A missing date reads as 0, which the loaders in this table take as "not set".
double D(const V &Values, const QString &Name) {
  return Values.value(Name).toDouble();
}

// The key table's copy of a key's staged value.
std::function<void(S &, const S &)> KeepKey(K Key) {
  // The result is empty when the key table has no row for the key. SaveEditorControls tests for
  // that before calling it, and an untouched row then leaves the staged value as it is.
  for (const TProfileKey &row : ProfileKeys())
    if (row.Key == Key)
      return row.CopyStaged;
  return {};
}

// The counterpart of KeepKey for rows that have no single key (the lists and the profile name): it
// copies the member straight from the baseline's staging.
template <typename M> std::function<void(S &, const S &)> KeepMember(M S::*Member) {
  return [Member](S &To, const S &From) { To.*Member = From.*Member; };
}

// Reset, Load and Save stay empty here and are for the caller to fill. The first two may remain
// empty, since their loops test them, but Save is called untested for any row that is not carried
// over. Field is copied, so a temporary C string is enough.
Row KeyRow(W Window, K Key, const char *Field, std::vector<TEditorControl> Controls) {
  Row row;
  row.Window = Window;
  row.Key = Key;
  row.Field = QLatin1String(Field);
  row.Controls = std::move(Controls);
  row.Keep = KeepKey(Key);
  return row;
}

// A check box that stands for a Boolean member.
Row CheckRow(W Window, K Key, const char *Field, const char *Control, bool S::*Member,
             bool Default) {
  // The closures below take the name and the member pointer by value: the finished row lives in
  // the static table long after this call has returned and its arguments are gone.
  Row row = KeyRow(Window, Key, Field, {{QLatin1String(Control), Kind::Check}});
  const QString name = QLatin1String(Control);
  row.Reset = [name, Default](V &Values, const C &) { Values[name] = Default; };
  row.Load = [name, Member](V &Values, const S &St, const C &) { Values[name] = St.*Member; };
  row.Save = [name, Member](S &St, const V &Values) { St.*Member = B(Values, name); };
  return row;
}

// An edit that stands for a text member, saved trimmed or as typed.
Row TextRow(W Window, K Key, const char *Field, const char *Control, QString S::*Member,
            const QString &Default, bool Trimmed) {
  Row row = KeyRow(Window, Key, Field, {{QLatin1String(Control), Kind::Text}});
  const QString name = QLatin1String(Control);
  row.Reset = [name, Default](V &Values, const C &) { Values[name] = Default; };
  row.Load = [name, Member](V &Values, const S &St, const C &) { Values[name] = St.*Member; };
  row.Save = [name, Member, Trimmed](S &St, const V &Values) {
    // The rows for folders pass true, so stray blanks around a typed folder are dropped. Volume
    // names, the description and the custom format pass false, because blanks in them may be
    // intended.
    St.*Member = Trimmed ? T(Values, name).trimmed() : T(Values, name);
  };
  return row;
}

// A list index as a member: an enumeration's ordinal, or the number itself.
template <typename E> E IndexToValue(int Index, E Default) {
  // For a plain number any index from 0 up is taken as it stands, without an upper limit, and -1
  // (nothing selected) gives the default. With a default of 1, index 3 saves 3 and index -1 saves
  // 1. Enumerations go through OrdinalToEnum with the same default.
  if constexpr (std::is_same_v<E, int>)
    return Index >= 0 ? Index : Default;
  else
    return OrdinalToEnum<E>(Index, Default);
}

// A list whose item index is the member's ordinal.
template <typename E>
Row IndexRow(W Window, K Key, const char *Field, const char *Control, E S::*Member, E Default) {
  // The list's items must stand in the order of the enumeration's ordinals, since the index is the
  // stored value itself. Inserting or sorting items would change what existing profiles mean.
  Row row = KeyRow(Window, Key, Field, {{QLatin1String(Control), Kind::Index}});
  const QString name = QLatin1String(Control);
  row.Reset = [name, Default](V &Values, const C &) { Values[name] = static_cast<int>(Default); };
  row.Load = [name, Member](V &Values, const S &St, const C &) {
    Values[name] = static_cast<int>(St.*Member);
  };
  row.Save = [name, Member, Default](S &St, const V &Values) {
    St.*Member = IndexToValue<E>(I(Values, name), Default);
  };
  return row;
}

// Two radio buttons for a Boolean: the first for true, the second for false.
Row RadioPairRow(W Window, K Key, const char *Field, const char *IfTrue, const char *IfFalse,
                 bool S::*Member, bool Default) {
  // IfTrue is the button that carries the value. The save reads it alone, so a pair with neither
  // button ticked saves false, while a change of either button still marks the row as touched.
  const QString yes = QLatin1String(IfTrue);
  const QString no = QLatin1String(IfFalse);
  Row row = KeyRow(Window, Key, Field, {{yes, Kind::Check}, {no, Kind::Check}});
  row.Reset = [yes, no, Default](V &Values, const C &) {
    Values[yes] = Default;
    Values[no] = !Default;
  };
  row.Load = [yes, no, Member](V &Values, const S &St, const C &) {
    Values[yes] = St.*Member;
    Values[no] = !(St.*Member);
  };
  row.Save = [yes, Member](S &St, const V &Values) { St.*Member = B(Values, yes); };
  return row;
}

// The include and exclude radio buttons of one side: neither ticked is none.
Row ListOptionRow(K Key, const char *Field, const char *Include, const char *Exclude,
                  TListTypeOption S::*Member) {
  // Two independent buttons carry three states. Include is tested first, so it would win if both
  // were ticked; exclude counts only when include is off, and both off saves ltoNone.
  const QString include = QLatin1String(Include);
  const QString exclude = QLatin1String(Exclude);
  Row row = KeyRow(W::Wizard, Key, Field, {{include, Kind::Check}, {exclude, Kind::Check}});
  row.Reset = [include, exclude](V &Values, const C &) {
    Values[include] = false;
    Values[exclude] = false;
  };
  row.Load = [include, exclude, Member](V &Values, const S &St, const C &) {
    Values[include] = St.*Member == ltoInclude;
    Values[exclude] = St.*Member == ltoExclude;
  };
  row.Save = [include, exclude, Member](S &St, const V &Values) {
    St.*Member = B(Values, include) ? ltoInclude : B(Values, exclude) ? ltoExclude : ltoNone;
  };
  return row;
}

// The three controls of a volume-name condition.
void VolumeRows(std::vector<Row> &Rows, K CheckKey, K NameKey, K CaseKey, const char *Check,
                const char *Edit, const char *Image, bool S::*CheckMember, QString S::*NameMember,
                int S::*CaseMember, const char *Field) {
  // Field is a prefix that the three row names extend: "SourceDir" gives SourceDirObligation,
  // SourceDirObligationName and SourceDirObligationCase. The temporaries behind qPrintable last
  // until the end of each call, which is enough because KeyRow copies the name.
  const QString field = QLatin1String(Field);
  Rows.push_back(CheckRow(W::Wizard, CheckKey, qPrintable(field + QStringLiteral("Obligation")),
                          Check, CheckMember, false));
  Rows.push_back(TextRow(W::Wizard, NameKey, qPrintable(field + QStringLiteral("ObligationName")),
                         Edit, NameMember, QString(), false));
  const QString image = QLatin1String(Image);
  Row row = KeyRow(W::Wizard, CaseKey, qPrintable(field + QStringLiteral("ObligationCase")),
                   {{image, Kind::CaseImage}});
  row.Reset = [image](V &Values, const C &) { Values[image] = 0; };
  row.Load = [image, CaseMember](V &Values, const S &St, const C &) {
    // The image knows two states only, so any stored number other than 1 shows as 0. The stored
    // number itself survives a save in which the image was not changed, because that save takes
    // the Keep path.
    Values[image] = St.*CaseMember == 1 ? 1 : 0;
  };
  row.Save = [image, CaseMember](S &St, const V &Values) {
    St.*CaseMember = I(Values, image) == 1 ? 1 : 0;
  };
  Rows.push_back(row);
}

// A set of check boxes, one bit each (the box's tag is its bit).
Row BitsRow(K Key, const char *Field, const QStringList &Controls, quint8 S::*Member) {
  // A box's place in Controls is its bit, so the order of the list is part of the stored format.
  // The mask is eight bits wide, which limits a row to eight boxes.
  std::vector<TEditorControl> controls;
  for (const QString &c : Controls)
    controls.push_back({c, Kind::Check});
  Row row = KeyRow(W::Wizard, Key, Field, controls);
  row.Reset = [Controls](V &Values, const C &) {
    for (const QString &c : Controls)
      Values[c] = false;
  };
  row.Load = [Controls, Member](V &Values, const S &St, const C &) {
    // Bits without a box are not shown. With seven boxes and a stored 133 (128 + 4 + 1), the first
    // and third boxes are ticked and 128 appears nowhere.
    for (int bit = 0; bit < Controls.size(); ++bit)
      Values[Controls[bit]] = bool(St.*Member & (1u << bit));
  };
  row.Save = [Controls, Member](S &St, const V &Values) {
    // The mask is built from zero, not merged into the old one, so a touched row stores exactly
    // the boxes' bits: first and third ticked give 1 + 4 = 5.
    quint8 bits = 0;
    for (int bit = 0; bit < Controls.size(); ++bit)
      if (B(Values, Controls[bit]))
        bits |= static_cast<quint8>(1u << bit);
    St.*Member = bits;
  };
  return row;
}

// A carried-over field: the save stages it from the opened profile.
Row CarriedRow(K Key, const char *Field) {
  // The row has no controls and no Save. SaveEditorControls must therefore skip it by its
  // CarriedOver flag before it reaches the call to Save.
  Row row = KeyRow(W::Wizard, Key, Field, {});
  row.CarriedOver = true;
  return row;
}

// A path list of the wizard, filled by the include/exclude editor.
Row ListFieldRow(const char *Field, const char *Control, QStringList S::*Member) {
  // A list has no entry of its own in the key table's terms here, so Key is left unset and Keep
  // copies the member directly instead of going through KeyRow.
  Row row;
  row.Window = W::Wizard;
  row.Field = QLatin1String(Field);
  const QString name = QLatin1String(Control);
  row.Controls = {{name, Kind::Lines}};
  row.Reset = [name](V &Values, const C &) { Values[name] = QStringList(); };
  row.Load = [name, Member](V &Values, const S &St, const C &) { Values[name] = St.*Member; };
  row.Save = [name, Member](S &St, const V &Values) {
    St.*Member = Values.value(name).toStringList();
  };
  row.Keep = KeepMember(Member);
  return row;
}

// The control's value is the flat list of node texts, and that is what the baseline comparison
// sees. An untouched list keeps its stored lines word for word, including lines the load could not
// show; a changed list is rebuilt from the nodes.
Row RunListRow(const char *Field, const char *Control, QStringList S::*Member, bool AfterList) {
  Row row;
  row.Window = W::Advanced;
  row.Field = QLatin1String(Field);
  const QString name = QLatin1String(Control);
  row.Controls = {{name, Kind::Lines}};
  row.Reset = [name](V &Values, const C &) { Values[name] = QStringList(); };
  row.Load = [name, Member, AfterList](V &Values, const S &St, const C &) {
    Values[name] = RunListLinesToNodeTexts(St.*Member, AfterList);
  };
  row.Save = [name, Member, AfterList](S &St, const V &Values) {
    St.*Member = RunListNodeTextsToLines(Values.value(name).toStringList(), AfterList);
  };
  row.Keep = KeepMember(Member);
  return row;
}

// The schedule rows take the mode from the list in the dialogue, not from the staging, so their
// result does not depend on whether the IntervalMode row was saved before them. Each row that
// calls this has to name ComboBox1 in its Reads.
TIntervalModes ChosenMode(const V &Values) {
  return OrdinalToEnum<TIntervalModes>(I(Values, QStringLiteral("ComboBox1")), imManual);
}

// Manual is the one mode without a schedule; the start-date rows use this both to decide what to
// show and to clear the option on save.
bool HasSchedule(TIntervalModes Mode) {
  return Mode != imManual;
}

// A picker's date from a stored one: "not set" (0 or below) shows Fallback.
double PickerDate(TDateTime Stored, TDateTime Fallback) {
  return Stored > 0 ? Stored : Fallback;
}

// The position is the weekday's bit in the stored mask: CheckBox8 is bit 0 and CheckBox14 is bit
// 6. Both the ExcludeDays row and the IntervalMode row build their mask from this list, so
// reordering it would change the meaning of saved profiles.
const QStringList kDayChecks = {"CheckBox8",  "CheckBox9",  "CheckBox10", "CheckBox11",
                                "CheckBox12", "CheckBox13", "CheckBox14"};
// These are the lists for days, hours, minutes and seconds, in that order. The list serves the
// reset and the row's controls; load and save name each box themselves.
const QStringList kForceLists = {"ComboBox8", "ComboBox9", "ComboBox10", "ComboBox11"};

// No row reads what another row has staged: a Save looks at the control values alone and sets one
// member. If it uses a control that belongs to another row, that name must be in Reads, or a
// change made there would go unnoticed and the old value would be kept.
std::vector<Row> WizardRows() {
  std::vector<Row> rows;

  // --- Welcome
  {
    // RadioButton2 alone decides the saved value, so with neither button ticked the setup counts
    // as not advanced.
    Row row = KeyRow(W::Wizard, K::setup, "AdvancedSetup",
                     {{"RadioButton1", Kind::Check}, {"RadioButton2", Kind::Check}});
    row.Reset = [](V &Values, const C &) {
      Values["RadioButton1"] = true;
      Values["RadioButton2"] = false;
    };
    row.Load = [](V &Values, const S &St, const C &) {
      Values["RadioButton1"] = !St.AdvancedSetup;
      Values["RadioButton2"] = St.AdvancedSetup;
    };
    row.Save = [](S &St, const V &Values) { St.AdvancedSetup = B(Values, "RadioButton2"); };
    rows.push_back(row);
  }

  // --- Source
  {
    Row row = TextRow(W::Wizard, K::sourcedir, "SourceDirectory_RAW", "Edit1", &S::SourceDirectory,
                      QString(), true);
    // Only the reset differs from a plain text row: the edit starts with the source handed over in
    // the context. Load and the trimmed save stay those of TextRow.
    row.Reset = [](V &Values, const C &Context) { Values["Edit1"] = Context.AddSource; };
    rows.push_back(row);
  }
  rows.push_back(CheckRow(W::Wizard, K::includesubdirecories, "IncludeSubdirectories", "CheckBox17",
                          &S::IncludeSubdirectories, true));
  rows.push_back(CheckRow(W::Wizard, K::transfersourcestructur, "TransferSourceStructur",
                          "CheckBox19", &S::TransferSourceStructur, false));
  rows.push_back(CheckRow(W::Wizard, K::appendsourcepath, "AppendSourcePath", "CheckBox16",
                          &S::AppendSourcePath, false));
  VolumeRows(rows, K::sourcedirobligation, K::sourcedirobligationname, K::sourcedirobligationcase,
             "CheckBox3", "Edit9", "Image1", &S::SourceDirObligation, &S::SourceDirObligationName,
             &S::SourceDirObligationCase, "SourceDir");

  // --- Destination
  rows.push_back(TextRow(W::Wizard, K::destinationdir, "DestinationDirectory_RAW", "Edit3",
                         &S::DestinationDirectory, QString(), true));
  VolumeRows(rows, K::destinationdirobligation, K::destinationdirobligationname,
             K::destinationdirobligationcase, "CheckBox4", "Edit10", "Image2",
             &S::DestinationDirObligation, &S::DestinationDirObligationName,
             &S::DestinationDirObligationCase, "DestinationDir");

  // --- Select data
  rows.push_back(RadioPairRow(W::Wizard, K::datatypeallsource, "DataTypeAllSource", "RadioButton3",
                              "RadioButton4", &S::DataTypeAllSource, true));
  rows.push_back(ListOptionRow(K::sourcelistoption, "SourceListOption", "RadioButton10",
                               "RadioButton11", &S::SourceListOption));
  rows.push_back(RadioPairRow(W::Wizard, K::datatypealldestination, "DataTypeAllDestination",
                              "RadioButton8", "RadioButton9", &S::DataTypeAllDestination, true));
  rows.push_back(ListOptionRow(K::destinationlistoption, "DestinationListOption", "RadioButton12",
                               "RadioButton13", &S::DestinationListOption));
  rows.push_back(ListFieldRow("IncludeListSource", "sIncludeListSource", &S::IncludeListSource));
  rows.push_back(ListFieldRow("ExcludeListSource", "sExcludeListSource", &S::ExcludeListSource));
  rows.push_back(ListFieldRow("IncludeListDestination", "sIncludeListDestination",
                              &S::IncludeListDestination));
  rows.push_back(ListFieldRow("ExcludeListDestination", "sExcludeListDestination",
                              &S::ExcludeListDestination));
  rows.push_back(ListFieldRow("TreeDataSource", "TreeDataSource", &S::TreeDataSource));
  rows.push_back(
      ListFieldRow("TreeDataDestination", "TreeDataDestination", &S::TreeDataDestination));

  // --- File comparison
  rows.push_back(IndexRow<TFileComparisonTypes>(W::Wizard, K::filecomparisonmode,
                                                "FileComparisonMode", "ComboBox4",
                                                &S::FileComparisonMode, fcLastModificationDate));
  rows.push_back(IndexRow<TFileComparisonLogics>(W::Wizard, K::filecomparisonlogic,
                                                 "FileComparisonLogic", "ComboBox7",
                                                 &S::FileComparisonLogic, fclAnd));
  rows.push_back(IndexRow<TFileComparisonTypes>(W::Wizard, K::filecomparisonmodesecondary,
                                                "FileComparisonModeSecondary", "ComboBox6",
                                                &S::FileComparisonModeSecondary, fcNone));
  // A new profile starts with the writer's defaults, never with what the
  // last use of the wizard left.
  rows.push_back(CheckRow(W::Wizard, K::respectcasesensitivityinfilenames,
                          "RespectCaseSensitivityInFileNames", "CheckBox25",
                          &S::RespectCaseSensitivityInFileNames, true));
  rows.push_back(CheckRow(W::Wizard, K::donotoverwritenewerfileswitholderfiles,
                          "DoNotOverwriteNewerFilesWithOlderFiles", "CheckBox27",
                          &S::DoNotOverwriteNewerFilesWithOlderFiles, false));
  rows.push_back(CheckRow(W::Wizard, K::verifyfilehashaftercopying, "VerifyFileHashAfterCopying",
                          "CheckBox28", &S::VerifyFileHashAfterCopying, true));
  rows.push_back(CheckRow(W::Wizard, K::resetarchivebit, "ResetArchiveBit", "CheckBox5",
                          &S::ResetArchiveBit, true));

  // --- Interval
  {
    Row row = KeyRow(W::Wizard, K::intervalmode, "IntervalMode", {{"ComboBox1", Kind::Index}});
    // The staged mode is worked out from the list index together with the day mask, so ticking a
    // weekday alone must also count as a change of this row.
    row.Reads = kDayChecks;
    row.Reset = [](V &Values, const C &) { Values["ComboBox1"] = int(imManual); };
    row.Load = [](V &Values, const S &St, const C &) {
      Values["ComboBox1"] = int(St.IntervalMode);
    };
    row.Save = [](S &St, const V &Values) {
      // This is the same mask the ExcludeDays row builds from the same boxes. CheckBox8 and
      // CheckBox9 ticked, for instance, hand over 1 + 2 = 3 along with the index.
      quint8 days = 0;
      for (int bit = 0; bit < kDayChecks.size(); ++bit)
        if (B(Values, kDayChecks[bit]))
          days |= static_cast<quint8>(1u << bit);
      St.IntervalMode = StagedIntervalMode(I(Values, "ComboBox1"), days);
    };
    rows.push_back(row);
  }
  {
    Row row = KeyRow(W::Wizard, K::interval, "Interval",
                     {{"Edit4", Kind::Text}, {"Edit5", Kind::Text}, {"Edit6", Kind::Text}});
    // The mode picks which of the three edits counts. Without this entry, switching from hours to
    // days with all edits unchanged would keep the old interval.
    row.Reads = {"ComboBox1"};
    row.Reset = [](V &Values, const C &) {
      // Each edit gets the default of its own mode, so whichever mode is chosen later already has
      // a usable number beside it.
      Values["Edit4"] = QString::number(ProfileWizard::DefaultIntervalForMode(imEveryMinutes));
      Values["Edit5"] = QString::number(ProfileWizard::DefaultIntervalForMode(imEveryHours));
      Values["Edit6"] = QString::number(ProfileWizard::DefaultIntervalForMode(imEveryDays));
    };
    // Only the edit of the profile's own mode shows its interval.
    row.Load = [](V &Values, const S &St, const C &) {
      // The other two edits are left as they were, so the controls have to be reset before they
      // are loaded. A profile that runs every 2 hours puts "2" in Edit5, and Edit4 and Edit6 still
      // show their defaults.
      const QString text = QString::number(St.Interval);
      if (St.IntervalMode == imEveryMinutes)
        Values["Edit4"] = text;
      else if (St.IntervalMode == imEveryHours)
        Values["Edit5"] = text;
      else if (St.IntervalMode == imEveryDays)
        Values["Edit6"] = text;
    };
    row.Save = [](S &St, const V &Values) {
      St.Interval = StagedInterval(ChosenMode(Values), T(Values, "Edit4"), T(Values, "Edit5"),
                                   T(Values, "Edit6"));
    };
    rows.push_back(row);
  }
  {
    Row row = KeyRow(W::Wizard, K::runonceadaytime, "RunOnceADayTime",
                     {{"DateTimePicker6", Kind::TimeOfDay}});
    row.Reads = {"ComboBox1"};
    // The value is in seconds since midnight: 43200, which is noon.
    row.Reset = [](V &Values, const C &) { Values["DateTimePicker6"] = 12 * 3600; };
    // Hours wrap at 24: the picker shows a time of day.
    row.Load = [](V &Values, const S &St, const C &) {
      // The remainder of a negative number is negative in C++, hence the second step. 90000 gives
      // 3600 (01:00), and -3600 gives -3600 + 86400 = 82800 (23:00).
      Values["DateTimePicker6"] = ((St.RunOnceADayTime % 86400) + 86400) % 86400;
    };
    row.Save = [](S &St, const V &Values) {
      // A missing picker reads as -1 and is raised to 0, midnight, since a negative number of
      // milliseconds makes no valid QTime. The largest time of day, 86399 seconds, is 86,399,000
      // milliseconds and fits an int.
      const int seconds = I(Values, "DateTimePicker6");
      St.RunOnceADayTime = StagedRunOnceADayTime(
          ChosenMode(Values), QTime::fromMSecsSinceStartOfDay(qMax(0, seconds) * 1000));
    };
    rows.push_back(row);
  }
  {
    Row row = KeyRow(W::Wizard, K::timeforeveryfewdaysenabled, "TimeForEveryFewDaysEnabled",
                     {{"CheckBox23", Kind::Check}});
    // Leaving the every-few-days mode has to clear the stored switch even when the box itself was
    // not clicked, so the mode counts as an input.
    row.Reads = {"ComboBox1"};
    row.Reset = [](V &Values, const C &) { Values["CheckBox23"] = false; };
    row.Load = [](V &Values, const S &St, const C &) {
      // The tick appears only in the one mode it applies to. A stored true under another mode
      // shows unticked, and stays stored as long as neither the box nor the mode is changed.
      Values["CheckBox23"] = St.IntervalMode == imEveryDays && St.TimeForEveryFewDaysEnabled;
    };
    row.Save = [](S &St, const V &Values) {
      St.TimeForEveryFewDaysEnabled = ChosenMode(Values) == imEveryDays && B(Values, "CheckBox23");
    };
    rows.push_back(row);
  }
  {
    Row row = KeyRow(W::Wizard, K::dontrunbefore, "DontRunBefore", {{"CheckBox1", Kind::Check}});
    row.Reads = {"ComboBox1"};
    row.Reset = [](V &Values, const C &) { Values["CheckBox1"] = false; };
    // Without a schedule the box is not written at all and keeps the unticked state from the
    // reset. The save applies the same condition, so a switch to manual stores false even if the
    // box is still ticked.
    row.Load = [](V &Values, const S &St, const C &) {
      if (HasSchedule(St.IntervalMode))
        Values["CheckBox1"] = St.DontRunBefore;
    };
    row.Save = [](S &St, const V &Values) {
      St.DontRunBefore = HasSchedule(ChosenMode(Values)) && B(Values, "CheckBox1");
    };
    rows.push_back(row);
  }
  {
    Row row = KeyRow(W::Wizard, K::dontrunbeforedate, "DontRunBeforeDate",
                     {{"DateTimePicker1", Kind::DateTime}});
    // The date is staged from four controls: its own picker, the mode, the check box and the time
    // of day. A change of the daily time alone therefore stages the date again.
    row.Reads = {"ComboBox1", "CheckBox1", "DateTimePicker6"};
    // Dates count in days, so adding 1 proposes the same time tomorrow.
    row.Reset = [](V &Values, const C &Context) { Values["DateTimePicker1"] = Context.Now + 1; };
    // A manual profile, or one with no stored date, leaves the proposed date from the reset in the
    // picker instead of showing a zero date.
    row.Load = [](V &Values, const S &St, const C &) {
      if (HasSchedule(St.IntervalMode) && St.DontRunBeforeDate > 0)
        Values["DateTimePicker1"] = St.DontRunBeforeDate;
    };
    row.Save = [](S &St, const V &Values) {
      const int seconds = I(Values, "DateTimePicker6");
      St.DontRunBeforeDate = StagedDontRunBeforeDate(
          ChosenMode(Values), B(Values, "CheckBox1"), D(Values, "DateTimePicker1"),
          QTime::fromMSecsSinceStartOfDay(qMax(0, seconds) * 1000));
    };
    rows.push_back(row);
  }
  {
    // One stored number of seconds is spread over four lists. Any change in one of them rebuilds
    // the whole number from all four texts.
    std::vector<TEditorControl> controls;
    for (const QString &c : kForceLists)
      controls.push_back({c, Kind::ItemText});
    Row row = KeyRow(W::Wizard, K::forceprofileaftersecondswithoutdatachanges,
                     "ForceProfileAfterSecondsWithoutDataChanges", controls);
    // Empty texts stand for no forced run; there is no number to preselect.
    row.Reset = [](V &Values, const C &) {
      for (const QString &c : kForceLists)
        Values[c] = QString();
    };
    // Whole days: the days list shows a count above its 30 items too.
    row.Load = [](V &Values, const S &St, const C &) {
      const ProfileWizard::TForceRunParts parts =
          ProfileWizard::SplitForceRunSeconds(St.ForceProfileAfterSecondsWithoutDataChanges);
      Values["ComboBox8"] = ProfileWizard::ForceRunItemText(parts.Days);
      Values["ComboBox9"] = ProfileWizard::ForceRunItemText(parts.Hours);
      Values["ComboBox10"] = ProfileWizard::ForceRunItemText(parts.Minutes);
      Values["ComboBox11"] = ProfileWizard::ForceRunItemText(parts.Seconds);
    };
    row.Save = [](S &St, const V &Values) {
      // The sum is kept in 64 bits because the days are free of a small upper limit. 30000 days
      // are 2,592,000,000 seconds, more than an int holds, so the result is capped at
      // 2,147,483,647 before the cast instead of wrapping to a negative number.
      const qint64 seconds =
          ProfileWizard::JoinForceRunTexts(T(Values, "ComboBox8"), T(Values, "ComboBox9"),
                                           T(Values, "ComboBox10"), T(Values, "ComboBox11"));
      St.ForceProfileAfterSecondsWithoutDataChanges =
          static_cast<int>(qMin<qint64>(seconds, std::numeric_limits<int>::max()));
    };
    rows.push_back(row);
  }
  {
    Row row = KeyRow(W::Wizard, K::minimumnumberofchanges, "MinimalNumberOfChanges",
                     {{"Edit11", Kind::Text}});
    // 10 appears twice, here and as the fallback handed to StagedWholeNumber in the save; the two
    // have to stay equal.
    row.Reset = [](V &Values, const C &) { Values["Edit11"] = QStringLiteral("10"); };
    row.Load = [](V &Values, const S &St, const C &) {
      Values["Edit11"] = QString::number(St.MinimalNumberOfChanges);
    };
    row.Save = [](S &St, const V &Values) {
      St.MinimalNumberOfChanges = StagedWholeNumber(T(Values, "Edit11"), 10);
    };
    rows.push_back(row);
  }
  {
    Row row = KeyRow(W::Wizard, K::profiletorunafterprofilefinalisationguid,
                     "ProfileToRunAfterProfileFinalisationGUID", {{"ComboBox12", Kind::ItemText}});
    row.Reset = [](V &Values, const C &) { Values["ComboBox12"] = QString(); };
    // The profile is chosen by its name; never the edited profile itself.
    row.Load = [](V &Values, const S &St, const C &Context) {
      // The name stays empty for an empty GUID, for the profile's own GUID in either letter case,
      // and when the context brings no lookup function. The last test also keeps an empty
      // std::function from being called, which would throw.
      const QString guid = St.ProfileToRunAfterProfileFinalisationGUID;
      QString name;
      if (!guid.isEmpty() && guid.compare(Context.OwnGUID, Qt::CaseInsensitive) != 0 &&
          Context.ProfileNameByGUID)
        name = Context.ProfileNameByGUID(guid);
      Values["ComboBox12"] = name;
    };
    row.Save = [](S &St, const V &Values) {
      // The name is what identifies the choice; the first argument only tells no choice (0) from a
      // choice (1). If the list is not touched, the stored GUID is kept even when its name could
      // not be found and the box was empty.
      const QString name = T(Values, "ComboBox12");
      St.ProfileToRunAfterProfileFinalisationGUID =
          StagedProfileToRunAfter(name.isEmpty() ? 0 : 1, name);
    };
    rows.push_back(row);
  }
  // CheckBox6 is bit 0 and CheckBox7 is bit 1, so both ticked store 3.
  rows.push_back(BitsRow(K::onstartend, "RunProfileOnStartStopSet", {"CheckBox6", "CheckBox7"},
                         &S::RunProfileOnStartStopSet));
  // This row owns the seven day boxes; the IntervalMode row only reads them. Listing them as
  // controls there as well would make EditorControls return each of them twice.
  rows.push_back(BitsRow(K::excludedays, "ExcludeDays", kDayChecks, &S::ExcludeDays));

  // --- Mode
  rows.push_back(IndexRow<TCopyModes>(W::Wizard, K::copymode, "CopyMode", "ComboBox2", &S::CopyMode,
                                      TCopyModes::_SimpleCopy));
  rows.push_back(CheckRow(W::Wizard, K::savefilelisttofile, "SaveFileToFileList", "CheckBox22",
                          &S::SaveFileToFileList, false));
  rows.push_back(TextRow(W::Wizard, K::savefilelisttofilepath, "SaveFileListToFilePath_RAW",
                         "Edit13", &S::SaveFileListToFilePath, QString(), false));
  {
    // Kept by the wizard, chosen on the advanced dialogue's file-list page.
    Row row = KeyRow(W::Wizard, K::savefilelisttofiletype, "SaveFileToFileListType",
                     {{"aSaveFileListToFileType", Kind::Field}});
    // The value is a field of the wizard and not a widget, yet it passes through the same map as
    // an ordinal, so reset, load and the comparison with the baseline treat it like any list
    // index.
    row.Reset = [](V &Values, const C &) { Values["aSaveFileListToFileType"] = int(ltfDefault); };
    row.Load = [](V &Values, const S &St, const C &) {
      Values["aSaveFileListToFileType"] = int(St.SaveFileToFileListType);
    };
    row.Save = [](S &St, const V &Values) {
      St.SaveFileToFileListType =
          OrdinalToEnum<TSaveFileListToFileType>(I(Values, "aSaveFileListToFileType"), ltfDefault);
    };
    rows.push_back(row);
  }

  // --- Other options
  {
    Row row = KeyRow(W::Wizard, K::backups, "RizeroCount", {{"Edit16", Kind::Text}});
    row.Reset = [](V &Values, const C &) { Values["Edit16"] = QStringLiteral("0"); };
    row.Load = [](V &Values, const S &St, const C &) {
      // A negative stored count shows as 0. The save's fallback is 0 too, so a number that cannot
      // be used ends up as no backups.
      Values["Edit16"] = QString::number(qMax(0, St.RizeroCount));
    };
    row.Save = [](S &St, const V &Values) {
      St.RizeroCount = StagedWholeNumber(T(Values, "Edit16"), 0);
    };
    rows.push_back(row);
  }
  rows.push_back(TextRow(W::Wizard, K::backupdir, "RizeroDirectory_RAW", "Edit7",
                         &S::RizeroDirectory, QString(), true));
  rows.push_back(TextRow(W::Wizard, K::backupdirtokens, "RizeroDirectoryTokens_RAW", "Edit17",
                         &S::RizeroDirectoryTokens, QString(), true));
  VolumeRows(rows, K::backupdirobligation, K::backupdirobligationname, K::backupdirobligationcase,
             "CheckBox18", "Edit12", "Image3", &S::RizeroDirObligation, &S::RizeroDirObligationName,
             &S::RizeroDirObligationCase, "RizeroDir");

  // --- Shadow copies
  rows.push_back(CheckRow(W::Wizard, K::volumeshadowcopyenabled, "VolumeShadowCopyEnabled",
                          "CheckBox26", &S::VolumeShadowCopyEnabled, false));

  // --- Completion
  {
    // The name is not held under a profile key here, so the row is put together by hand and Keep
    // copies the staged member.
    Row row;
    row.Window = W::Wizard;
    row.Field = QStringLiteral("ProfileName");
    row.Controls = {{"Edit8", Kind::Text}};
    row.Reset = [](V &Values, const C &) { Values["Edit8"] = QString(); };
    row.Load = [](V &Values, const S &St, const C &Context) {
      // The order of the tests matters: a duplicate gets the unique name even when its original
      // lies in the recycle bin, because a copy must not share a name with an existing profile.
      if (Context.Mode == pemDuplicate)
        Values["Edit8"] = Context.UniqueName;
      else if (Context.RecycleBin)
        Values["Edit8"] = Context.RecycledName;
      else
        Values["Edit8"] = St.NewProfileName;
    };
    row.Save = [](S &St, const V &Values) { St.NewProfileName = T(Values, "Edit8").trimmed(); };
    row.Keep = KeepMember(&S::NewProfileName);
    rows.push_back(row);
  }
  {
    Row row = KeyRow(W::Wizard, K::group, "Group", {{"ComboBox3", Kind::ItemText}});
    row.Reset = [](V &Values, const C &Context) {
      // A new profile starts in the group whose tab is open. In the other modes the reset clears
      // the box, and the load then fills it.
      Values["ComboBox3"] = Context.Mode == pemNew ? Context.GroupTabCaption : QString();
    };
    row.Load = [](V &Values, const S &St, const C &Context) {
      // A group of blanks only counts as no group and shows the tab's caption instead. The stored
      // text is not changed by this unless the box is edited.
      const QString group = St.Group.trimmed();
      Values["ComboBox3"] = group.isEmpty() ? Context.GroupTabCaption : group;
    };
    row.Save = [](S &St, const V &Values) { St.Group = T(Values, "ComboBox3"); };
    rows.push_back(row);
  }
  rows.push_back(TextRow(W::Wizard, K::description, "Description", "Edit14", &S::Description,
                         QString(), false));
  // The member is a plain int, so the list index is stored directly, and 1, the second item, is
  // both the reset value and the result when nothing is selected.
  rows.push_back(IndexRow<int>(W::Wizard, K::profilepriority, "ProfilePriority", "ComboBox13",
                               &S::ProfilePriority, 1));
  rows.push_back(CheckRow(W::Wizard, K::askmebeforerunning, "AskMeBeforeRunning", "CheckBox20",
                          &S::AskMeBeforeRunning, true));
  rows.push_back(
      CheckRow(W::Wizard, K::showpreview, "ShowPreview", "CheckBox15", &S::ShowPreview, true));
  rows.push_back(
      CheckRow(W::Wizard, K::enablelog, "LogEnabled", "CheckBox21", &S::LogEnabled, true));
  rows.push_back(CheckRow(W::Wizard, K::enablestatistics, "StatisticsEnabled", "CheckBox2",
                          &S::StatisticsEnabled, true));
  {
    Row row = CheckRow(W::Wizard, K::shownotifications, "ShowNotifications", "CheckBox24",
                       &S::ShowNotifications, true);
    // Without tray messages the switch shows unticked (and disabled).
    row.Load = [](V &Values, const S &St, const C &Context) {
      // The unticked display does not lose the stored choice: the baseline holds the same false,
      // the row counts as untouched, and Keep carries a stored true through the save.
      Values["CheckBox24"] = Context.BalloonHints && St.ShowNotifications;
    };
    rows.push_back(row);
  }

  // --- Carried over from the opened profile by the save
  rows.push_back(CarriedRow(K::state, "ProfileState"));
  rows.push_back(CarriedRow(K::favorite, "Favorite"));
  rows.push_back(CarriedRow(K::lastrun, "LastRun"));
  rows.push_back(CarriedRow(K::sourcedirlastcalculated, "SourceDirLastCalculated"));
  rows.push_back(CarriedRow(K::sourcedirsize, "SourceDirSize"));
  return rows;
}

// Control names repeat between the two windows: CheckBox1 is the DontRunBefore switch in the
// wizard and CopyHiddenFiles here. Each window therefore needs a value map of its own, and the
// functions below take the window to select the rows.
std::vector<Row> AdvancedRows() {
  std::vector<Row> rows;
  const W a = W::Advanced;
  rows.push_back(CheckRow(a, K::useunbufferedfilecopy, "UseUnbufferedFileCopy", "CheckBox9",
                          &S::UseUnbufferedFileCopy, false));
  rows.push_back(CheckRow(a, K::copyfileattributes, "CopyFileAttributes", "CheckBox11",
                          &S::CopyFileAttributes, true));
  rows.push_back(
      CheckRow(a, K::copysystemfiles, "CopySystemFiles", "CheckBox7", &S::CopySystemFiles, true));
  rows.push_back(
      CheckRow(a, K::copyhiddenfiles, "CopyHiddenFiles", "CheckBox1", &S::CopyHiddenFiles, true));
  rows.push_back(CheckRow(a, K::copyprotectedfiles, "CopyProtectedFiles", "CheckBox2",
                          &S::CopyProtectedFiles, true));
  rows.push_back(CheckRow(a, K::trytooverwriteprotectedfiles, "TryToOverwriteProtectedFiles",
                          "CheckBox8", &S::TryToOverwriteProtectedFiles, false));
  rows.push_back(CheckRow(a, K::copyemptyfolders, "CopyEmptyFolders", "CheckBox3",
                          &S::CopyEmptyFolders, true));
  rows.push_back(CheckRow(a, K::deleteemptyfoldersfromsource, "DeleteEmptyFoldersFromSource",
                          "CheckBox4", &S::DeleteEmptyFoldersFromSource, false));
  rows.push_back(CheckRow(a, K::deleteemptyfoldersfromdest, "DeleteEmptyFoldersFromDest",
                          "CheckBox14", &S::DeleteEmptyFoldersFromDest, false));
  rows.push_back(CheckRow(a, K::ignorefilesolderthan, "IgnoreFilesOlderThan", "CheckBox5",
                          &S::IgnoreFilesOlderThan, false));
  // The two date rows differ only in key, name and member. The inner closures copy what they need,
  // because this lambda and its locals are gone by the time the rows are used.
  const auto dateRow = [a](K Key, const char *Field, const char *Control, TDateTime S::*Member) {
    const QString name = QLatin1String(Control);
    Row row = KeyRow(a, Key, Field, {{name, Kind::DateTime}});
    row.Reset = [name](V &Values, const C &Context) {
      Values[name] = DateTimeValue::DateOf(Context.Now);
    };
    row.Load = [name, Member](V &Values, const S &St, const C &Context) {
      // A date that was never set shows as today. It remains unset in the profile as long as the
      // picker is not changed, since the baseline contains the same displayed date.
      Values[name] = PickerDate(St.*Member, DateTimeValue::DateOf(Context.Now));
    };
    row.Save = [name, Member](S &St, const V &Values) { St.*Member = D(Values, name); };
    return row;
  };
  rows.push_back(dateRow(K::ignorefilesolderthandate, "IgnoreFilesOlderThanDate", "DateTimePicker1",
                         &S::IgnoreFilesOlderThanDate));
  rows.push_back(CheckRow(a, K::ignorefilesnewerthan, "IgnoreFilesNewerThan", "CheckBox6",
                          &S::IgnoreFilesNewerThan, false));
  rows.push_back(dateRow(K::ignorefilesnewerthandate, "IgnoreFilesNewerThanDate", "DateTimePicker2",
                         &S::IgnoreFilesNewerThanDate));

  // The flag selects the line layout: false for six fields per program, true for seven, with one
  // more switch after the first three fields.
  rows.push_back(RunListRow("RunBeforeLines", "TreeView1", &S::RunBeforeLines, false));
  rows.push_back(RunListRow("RunAfterLines", "TreeView2", &S::RunAfterLines, true));

  {
    // The format edit shows a stored format only for the custom format.
    Row row = TextRow(a, K::savefilelisttofilecustomformat, "SaveFileListToFileCustomFormat",
                      "Edit2", &S::SaveFileListToFileCustomFormat,
                      QString(GlobalVars::DefaultFileListCustomFormat), false);
    // For the other formats the edit is not written and keeps the default text from the reset. A
    // custom format stored earlier is then not visible, but it is kept if the edit stays
    // unchanged.
    row.Load = [](V &Values, const S &St, const C &) {
      if (St.SaveFileToFileListType == ltfCustom)
        Values["Edit2"] = St.SaveFileListToFileCustomFormat;
    };
    rows.push_back(row);
  }
  {
    Row row = KeyRow(a, K::removablemediaautoruntype, "RemovableMediaAutorunType",
                     {{"RadioButton3", Kind::Check},
                      {"RadioButton1", Kind::Check},
                      {"RadioButton2", Kind::Check}});
    // RadioButton3 takes every type that is not one of the two drive types, so exactly one button
    // is ticked even for a value this dialogue does not know.
    const auto show = [](V &Values, TRemovableMediaAutoRunTypes Type) {
      Values["RadioButton3"] = Type != arWhenSourceConnected && Type != arWhenDestConnected;
      Values["RadioButton1"] = Type == arWhenSourceConnected;
      Values["RadioButton2"] = Type == arWhenDestConnected;
    };
    // A drive handed over by the new-drive window keeps its choice.
    row.Reset = [show](V &Values, const C &Context) { show(Values, Context.HandedOverAutoRun); };
    row.Load = [show](V &Values, const S &St, const C &) {
      show(Values, St.RemovableMediaAutorunType);
    };
    // RadioButton3 is not read: it stands for arDisabled, which is also the result when no button
    // is ticked. A change to it still marks the row as touched.
    row.Save = [](S &St, const V &Values) {
      St.RemovableMediaAutorunType = B(Values, "RadioButton1")   ? arWhenSourceConnected
                                     : B(Values, "RadioButton2") ? arWhenDestConnected
                                                                 : arDisabled;
    };
    rows.push_back(row);
  }
  // The buttons are named in reverse of their numbers because the first argument is the one for
  // true: RadioButton8 turns the log file on, RadioButton7 turns it off.
  rows.push_back(RadioPairRow(a, K::savereporttodisk, "SaveReportToDiskEnabled", "RadioButton8",
                              "RadioButton7", &S::SaveReportToDiskEnabled, false));
  rows.push_back(TextRow(a, K::savereporttodiskpath, "SaveReportToDiskPath", "Edit3",
                         &S::SaveReportToDiskPath, QString(GlobalVars::DefaultSaveReportPath),
                         false));
  return rows;
}

// The wizard's rows come first and the dialogue's after them, each group in page order. The
// temporary vector lives until the loop ends, so its rows can be moved out.
std::vector<Row> BuildContract() {
  std::vector<Row> rows = WizardRows();
  for (Row &row : AdvancedRows())
    rows.push_back(std::move(row));
  return rows;
}

} // namespace

// The table is built once, at the first call, and the reference stays valid until the program
// ends. Building it this late also lets the name lists above be initialised first, as long as no
// other static initialiser calls this.
const std::vector<TEditorContractRow> &ProfileEditorContract() {
  static const std::vector<TEditorContractRow> rows = BuildContract();
  return rows;
}

// Only the controls a row owns are listed, not its Reads, so a control shared by several rows
// appears once, under its owner and with the owner's kind.
std::vector<TEditorControl> EditorControls(TProfileKeyWindow Window) {
  std::vector<TEditorControl> controls;
  for (const Row &row : ProfileEditorContract())
    if (row.Window == Window)
      controls.insert(controls.end(), row.Controls.begin(), row.Controls.end());
  return controls;
}

// These are all names whose change must trigger a save of the row. For DontRunBeforeDate they are
// DateTimePicker1, ComboBox1, CheckBox1 and DateTimePicker6.
QStringList RowInputs(const TEditorContractRow &Row_) {
  QStringList inputs;
  for (const TEditorControl &control : Row_.Controls)
    inputs << control.Name;
  inputs << Row_.Reads;
  return inputs;
}

// The map is not cleared first; names that belong to no row of this window keep their values.
void ResetEditorControls(TProfileKeyWindow Window, TEditorControlValues &Values,
                         const TEditorLoadContext &Context) {
  for (const Row &row : ProfileEditorContract())
    if (row.Window == Window && row.Reset)
      row.Reset(Values, Context);
}

// Several loaders write only part of their controls or none, depending on the profile. Call
// ResetEditorControls on the same map first, or those controls would show what the previous
// profile left there.
void LoadEditorControls(TProfileKeyWindow Window, TEditorControlValues &Values,
                        const TProfileSettingsStaging &Staged, const TEditorLoadContext &Context) {
  for (const Row &row : ProfileEditorContract())
    if (row.Window == Window && row.Load)
      row.Load(Values, Staged, Context);
}

// With a baseline, only rows whose inputs changed are converted back from the controls; the others
// copy the loaded value. This protects values the controls cannot show exactly: a stored run time
// of 90000 seconds displays as 01:00, and an untouched save writes 90000 again, not 3600.
void SaveEditorControls(TProfileKeyWindow Window, const TEditorControlValues &Values,
                        TProfileSettingsStaging &Staged, const TEditorBaseline *Baseline) {
  for (const Row &row : ProfileEditorContract()) {
    if (row.Window != Window || row.CarriedOver)
      continue;
    // A new profile has no baseline, so every row counts as touched and is saved from its
    // controls.
    bool touched = !Baseline;
    if (Baseline)
      for (const QString &input : RowInputs(row))
        if (Values.value(input) != Baseline->Values.value(input)) {
          // One differing input is enough. The comparison is by value, so a control that was
          // changed and then set back counts as untouched.
          touched = true;
          break;
        }
    if (touched)
      row.Save(Staged, Values);
    else if (row.Keep)
      row.Keep(Staged, Baseline->Staged);
  }
}

TProfileSettingsStaging StageOpenedProfile(const TProfileData &Profile) {
  TProfileSettingsStaging staged;
  StageProfileValues(staged, Profile);
  return staged;
}

// The count leaves out the program's own node, so a stored line has one field more: six before the
// run, seven after it.
int RunListChildCount(bool AfterList) {
  return AfterList ? 6 : 5;
}

namespace {

// Both -1 and 1 are accepted as true, with blanks around them ignored. Everything else is false,
// including an empty field, "2" and the word "True" itself.
QString BoolWord(const QString &Flag) {
  return Flag.trimmed() == QLatin1String("-1") || Flag.trimmed() == QLatin1String("1")
             ? QStringLiteral("True")
             : QStringLiteral("False");
}

} // namespace

QStringList RunListLinesToNodeTexts(const QStringList &Lines, bool AfterList) {
  const QStringList modes = DefaultShowCommandNames();
  // The additional field is the program's own node, which comes first in the line and in the
  // texts.
  const int fieldCount = RunListChildCount(AfterList) + 1;
  QStringList texts;
  for (const QString &line : Lines) {
    if (line.trimmed().isEmpty())
      continue;
    const QStringList f = line.split(QLatin1Char(','));
    // A line with a different number of commas cannot be assigned to the nodes reliably and is
    // left out. The check also guarantees that all the indexed reads below stay within the list.
    if (f.size() != fieldCount)
      continue;
    // The first three fields are taken over exactly as stored, without trimming. "a,b,c,-1,0,0" in
    // the list before the run becomes a, b, c, True, the first mode's name, False.
    texts << f[0] << f[1] << f[2];
    // The position is counted on instead of fixed because the list after the run has an additional
    // switch here, which moves the later fields along by one.
    int next = 3;
    if (AfterList)
      texts << BoolWord(f[next++]);
    texts << BoolWord(f[next++]);
    bool ok = false;
    // The mode is stored as a number and shown as a name. Text that is no number, or a number
    // outside the list of names, falls back to the first name, so the node always gets an entry
    // and the texts stay aligned.
    const int mode = f[next++].trimmed().toInt(&ok);
    texts << modes.value(ok && mode >= 0 && mode < modes.size() ? mode : 0);
    texts << BoolWord(f[next++]);
  }
  // The result has no separators between programs. A reader has to cut it into groups of six or
  // seven, which works because each accepted line adds exactly that many texts.
  return texts;
}

// The way back from RunListLinesToNodeTexts. AfterList must have the same value in both, or the
// groups would be cut in the wrong places.
QStringList RunListNodeTextsToLines(const QStringList &NodeTexts, bool AfterList) {
  QStringList lines;
  // The numbers are positions within one program's group, counted from 0 at its own node: the
  // switches, then the mode, then the last position. They have to match the order in which the
  // function above appends the texts, so a new field must be added in both.
  if (AfterList)
    ReadRunListTreeIntoLines(lines, {3, 4, 6}, {5}, 6, NodeTexts, DefaultShowCommandNames());
  else
    ReadRunListTreeIntoLines(lines, {3, 5}, {4}, 5, NodeTexts, DefaultShowCommandNames());
  return lines;
}
