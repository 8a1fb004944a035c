// The rows of the options pages. Each row names its settings key; the key's
// default, setter and reset value stay the settings table's, so a correction
// or a reset lives in one place for the load, the options window and the
// mail sender alike.
#include "options/options_bindings.h"

#include "shared/ini_file.h"

#include <algorithm>

namespace {

using P = TOptionsPage;
using K = TIniProgramSettings;
using S = TIniSections;
using E = TOptionsEnvironment;

// Load, save and reset dereference the returned pointer, so every row must name a key the settings
// table has. In a build with Qt's assertions on, an unknown name stops the program with that name
// as soon as the table is first built.
const TSettingKey *Key(S Section, const QString &Name) {
  const TSettingKey *row = FindSettingKey(Section, Name);
  Q_ASSERT_X(row, "OptionBindings", qPrintable(Name));
  return row;
}

// For keys of the program settings section. Rows of other sections, such as mail and
// messagedialogstates, pass their section to the overload above.
const TSettingKey *Key(K Name) {
  return Key(S::settings, ProgramSettingKey(Name));
}

// The number in an edit, Blank when it holds none (the edits take digits
// only, so that is an empty field or one too long to be a number).
int EditNumber(const QVariant &Text, int Blank) {
  // QString::toInt reports failure for empty text and for numbers beyond int, so "" and
  // "99999999999" both give Blank, while " 12 " gives 12. A typed "0" is a number and stays 0,
  // which is why ok is tested and not the value.
  bool ok = false;
  const int value = Text.toString().trimmed().toInt(&ok);
  return ok ? value : Blank;
}

// The value of a list, Fallback without a choice.
int ListValue(const QVariant &Value, int Fallback) {
  // The test is for validity because 0 is a real item value in several lists and must not be taken
  // for a missing choice.
  return Value.isValid() ? Value.toInt() : Fallback;
}

// Takes the key row itself, so it also serves keys outside the program settings section. The
// lambdas copy the control's name because they live on in the static table long after this call
// has returned.
TOptionBinding Check(P Page, const TSettingKey *Row, const char *Control) {
  TOptionBinding binding;
  binding.Page = Page;
  binding.Key = Row;
  const QString name = QLatin1String(Control);
  binding.Controls = {name};
  binding.Load = [name](const QVariant &Stored, TControlValues &Values, const E &) {
    Values.insert(name, Stored.toBool());
  };
  binding.Save = [name](const TControlValues &Values, const E &) {
    // A control missing from Values yields an invalid QVariant, whose toBool is false, so it is
    // stored like an unticked box.
    return QVariant(Values.value(name).toBool());
  };
  return binding;
}

TOptionBinding Check(P Page, K Name, const char *Control) {
  return Check(Page, Key(Name), Control);
}

// A number edit: a blank field stores Blank (computed when the OK comes).
TOptionBinding Number(P Page, K Name, const char *Control, std::function<int(const E &)> Blank) {
  TOptionBinding binding;
  binding.Page = Page;
  binding.Key = Key(Name);
  const QString name = QLatin1String(Control);
  binding.Controls = {name};
  binding.Load = [name](const QVariant &Stored, TControlValues &Values, const E &) {
    // The number goes in as text because an edit hands back text, and Touched compares the two
    // values directly.
    Values.insert(name, QString::number(Stored.toInt()));
  };
  binding.Save = [name, Blank](const TControlValues &Values, const E &Environment) {
    // Blank is called at each save with the environment of that moment, not when the table is
    // built.
    return QVariant(EditNumber(Values.value(name), Blank(Environment)));
  };
  return binding;
}

// Wraps a fixed number as a function, so both kinds of blank value take the same path at save.
TOptionBinding Number(P Page, K Name, const char *Control, int Blank) {
  return Number(Page, Name, Control, [Blank](const E &) { return Blank; });
}

// A list whose item values are the key's values; Fallback without a choice
// (the setter corrects a value that is no member).
TOptionBinding List(P Page, K Name, const char *Control, int Fallback) {
  TOptionBinding binding;
  binding.Page = Page;
  binding.Key = Key(Name);
  const QString name = QLatin1String(Control);
  binding.Controls = {name};
  binding.Load = [name](const QVariant &Stored, TControlValues &Values, const E &) {
    const int value = Stored.toInt();
    // A stored value without a matching item becomes an invalid value, which shows as no choice.
    // As long as the user leaves the list alone, Touched finds no difference and the stored value
    // survives OK.
    Values.insert(name, OptionListValues(name).contains(value) ? QVariant(value) : QVariant());
  };
  binding.Save = [name, Fallback](const TControlValues &Values, const E &) {
    return QVariant(ListValue(Values.value(name), Fallback));
  };
  return binding;
}

// A group-tab slider: the position stands for the value minus Offset.
TOptionBinding Slider(K Name, const char *Control, int Offset, int Maximum) {
  // With Offset 40 and Maximum 260, a stored width of 100 shows as position 60 and is saved as 60
  // + 40 = 100. A stored 400 would be position 360 and is held at 260; it is replaced by 300 only
  // once the slider is moved.
  TOptionBinding binding;
  binding.Page = P::ProfileList;
  binding.Key = Key(Name);
  const QString name = QLatin1String(Control);
  binding.Controls = {name};
  binding.Load = [name, Offset, Maximum](const QVariant &Stored, TControlValues &Values,
                                         const E &) {
    Values.insert(name, std::clamp(Stored.toInt() - Offset, 0, Maximum));
  };
  binding.Save = [name, Offset](const TControlValues &Values, const E &) {
    return QVariant(Values.value(name).toInt() + Offset);
  };
  return binding;
}

// The index in this list is the stored value, so the order must not change. Both lists are filled
// while the globals of this source are initialised, so OptionBindings must not be called first
// from a static initialiser elsewhere: the format and time shift rows would then copy lists that
// do not exist yet.
const QStringList FormatRadios = {QStringLiteral("RadioButton1"), QStringLiteral("RadioButton2"),
                                  QStringLiteral("RadioButton3"), QStringLiteral("RadioButton4")};
// Hours, minutes, seconds: the load and save of the time shift rely on these positions.
const QStringList TimeShiftLists = {QStringLiteral("ComboBox9"), QStringLiteral("ComboBox10"),
                                    QStringLiteral("ComboBox11")};

std::vector<TOptionBinding> BuildBindings() {
  std::vector<TOptionBinding> rows;
  const auto add = [&rows](TOptionBinding Binding) { rows.push_back(std::move(Binding)); };

  // General.
  add(List(P::General, K::language, "ComboBox2", -1));
  add(Number(P::General, K::savelogsfordays, "Edit1", 0));
  add(List(P::General, K::eventloggingtype, "ComboBox4", elLogEverything));
  {
    // Written out by hand because the value is a list of strings, which none of the helpers above
    // handles.
    TOptionBinding drives;
    drives.Page = P::General;
    drives.Key = Key(K::ignoredrives);
    drives.Controls = {QStringLiteral("CheckListBox1")};
    drives.Load = [](const QVariant &Stored, TControlValues &Values, const E &) {
      Values.insert(QStringLiteral("CheckListBox1"), Stored.toStringList());
    };
    drives.Save = [](const TControlValues &Values, const E &) {
      return QVariant(Values.value(QStringLiteral("CheckListBox1")).toStringList());
    };
    add(drives);
  }
  add(Check(P::General, K::shownewdrivesnotification, "CheckBox8"));

  // Program options.
  add(Check(P::ProgramOptions, K::startwithwindows, "CheckBox3"));
  add(Check(P::ProgramOptions, K::startminimised, "CheckBox4"));
  add(Check(P::ProgramOptions, K::startinsilentmode, "CheckBox32"));
  add(Number(P::ProgramOptions, K::delayprogramstart, "Edit11", 0));
  add(Number(P::ProgramOptions, K::waitafterstart, "Edit12", 0));
  add(Check(P::ProgramOptions, K::hidesysicon, "CheckBox5"));
  add(Check(P::ProgramOptions, K::hidetraystatusoverlayicon, "CheckBox35"));
  add(Check(P::ProgramOptions, K::hidetaskbaroverlayicon, "CheckBox36"));
  add(Check(P::ProgramOptions, K::minimizetotrayonclose, "CheckBox6"));
  add(Check(P::ProgramOptions, K::confirmexit, "CheckBox1"));
  add(Check(P::ProgramOptions, K::showsplashscreen, "CheckBox13"));
  add(Check(P::ProgramOptions, K::msgboxshowcountdown, "CheckBox22"));
  // An empty field stores 30 here, not 0 as for the start delays above.
  add(Number(P::ProgramOptions, K::msgboxcountdown, "Edit10", 30));
  add(Check(P::ProgramOptions, K::enablelowmemorywarning, "CheckBox23"));
  add(Check(P::ProgramOptions, K::runprogramasadmin, "CheckBox25"));
  add(Check(P::ProgramOptions, K::useiocleaner, "CheckBox31"));

  // Profile list.
  add(Check(P::ProfileList, K::showtoggleprofileswitch, "CheckBox33"));
  add(Check(P::ProfileList, K::favouritesenabled, "CheckBox11"));
  add(Check(P::ProfileList, K::favouritesshowtab, "CheckBox14"));
  add(Check(P::ProfileList, K::showstatusiconsingroupheaders, "CheckBox20"));
  add(Check(P::ProfileList, K::showgroupsubtitles, "CheckBox38"));
  add(Check(P::ProfileList, K::recyclebinenabled, "CheckBox34"));
  // The positions 0 to 260 stand for widths of 40 to 300; for the height below, 0 to 70 stand for
  // 30 to 100. The spacing has no offset, so position and value are the same.
  add(Slider(K::profilegroupwidth, "TrackBar2", GroupTabWidthOffset, GroupTabWidthSliderMax));
  add(Slider(K::profilegroupheight, "TrackBar3", GroupTabHeightOffset, GroupTabHeightSliderMax));
  add(Slider(K::profilegroupspacebetweentabs, "TrackBar4", 0, GroupTabSpacingSliderMax));

  // Theme: no chosen pack stores the default pack (the setter's).
  add(List(P::Theme, K::iconset, "ComboBox12", tiltNone));
  add(Check(P::Theme, K::darktheme, "CheckBox37"));

  // Performance.
  {
    // Check supplies the page, key, control and save; only the load is replaced. With a single
    // processor the box shows unticked even if true is stored, and since it is then disabled too,
    // the row stays untouched and the stored true is kept.
    TOptionBinding multithreading = Check(P::Performance, K::usemultithreading, "CheckBox12");
    multithreading.Load = [](const QVariant &Stored, TControlValues &Values, const E &Environment) {
      Values.insert(QStringLiteral("CheckBox12"),
                    Environment.ProcessorCount >= 2 && Stored.toBool());
    };
    add(multithreading);
  }
  add(Number(P::Performance, K::mtmaxthreadnr, "Edit7",
             [](const E &Environment) { return std::min(Environment.ProcessorCount, 25); }));
  add(Number(P::Performance, K::mtmincopyvolume, "Edit8", 250));

  // File processing.
  add(Check(P::FileProcessing, K::movefilestobin, "CheckBox7"));
  add(Check(P::FileProcessing, K::showballoonhints, "CheckBox9"));
  add(List(P::FileProcessing, K::tempdir, "ComboBox7", tdtWinTemp));
  add(Check(P::FileProcessing, K::showprogress, "CheckBox2"));
  {
    // Without "Show progress" the type is "no progress"; a mode list without
    // a choice stores no progress as well.
    TOptionBinding progress = List(P::FileProcessing, K::progresstype, "ComboBox6", ptNoProgress);
    // CheckBox2 belongs to the showprogress row, but this save depends on it. Listing it here
    // makes Touched notice when it alone was changed; otherwise unticking it would leave the old
    // progress type stored.
    progress.Reads = {QStringLiteral("CheckBox2")};
    // Unticking CheckBox2 overrules the list: whatever mode ComboBox6 still shows, ptNoProgress is
    // stored.
    progress.Save = [](const TControlValues &Values, const E &) {
      if (!Values.value(QStringLiteral("CheckBox2")).toBool())
        return QVariant(int(ptNoProgress));
      return QVariant(ListValue(Values.value(QStringLiteral("ComboBox6")), ptNoProgress));
    };
    add(progress);
  }
  add(Check(P::FileProcessing, K::detailsdialogueexpanded, "CheckBox24"));

  // Number/date format: one radio button per preset, in member order.
  {
    TOptionBinding format;
    format.Page = P::NumberDateFormat;
    format.Key = Key(K::formatsettingsdefault);
    format.Controls = FormatRadios;
    format.Load = [](const QVariant &Stored, TControlValues &Values, const E &) {
      // Each radio button gets a value, so the earlier choice is cleared as well. A stored number
      // outside 0 to 3 leaves all four unticked.
      for (int i = 0; i < FormatRadios.size(); ++i)
        Values.insert(FormatRadios[i], Stored.toInt() == i);
    };
    format.Save = [](const TControlValues &Values, const E &) {
      for (int i = 0; i < FormatRadios.size(); ++i)
        if (Values.value(FormatRadios[i]).toBool())
          return QVariant(i);
      // Reached when no radio button is ticked.
      return QVariant(int(dtfWindows));
    };
    add(format);
  }

  // Summer/winter time.
  add(List(P::SummerWinterTime, K::timezonecorrectioncomparisonmode, "ComboBox1", tzcmEqual));
  {
    TOptionBinding shift;
    shift.Page = P::SummerWinterTime;
    shift.Key = Key(K::timezonecorrectionseconds);
    shift.Controls = TimeShiftLists;
    shift.Load = [](const QVariant &Stored, TControlValues &Values, const E &) {
      // For example, 5400 seconds split into 1 hour, 30 minutes and 0 seconds, so the seconds list
      // is left without a choice.
      const TTimeShiftParts parts = SplitTimeShift(Stored.toInt());
      const int values[] = {parts.Hours, parts.Minutes, parts.Seconds};
      // A part of 0 chooses no item.
      for (int i = 0; i < 3; ++i)
        Values.insert(TimeShiftLists[i], values[i] > 0 ? QVariant(values[i]) : QVariant());
    };
    // A list without a choice counts as 0, the reverse of what the load does with a part of 0, so
    // such a part comes back unchanged.
    shift.Save = [](const TControlValues &Values, const E &) {
      TTimeShiftParts parts;
      parts.Hours = ListValue(Values.value(TimeShiftLists[0]), 0);
      parts.Minutes = ListValue(Values.value(TimeShiftLists[1]), 0);
      parts.Seconds = ListValue(Values.value(TimeShiftLists[2]), 0);
      return QVariant(JoinTimeShift(parts));
    };
    add(shift);
  }

  // Log by e-mail: on only while the mail sender is there to send.
  {
    // The key lies in the mail section; ProgramSettingKey is used here just to get its name.
    TOptionBinding mail =
        Check(P::LogByEmail, Key(S::mail, ProgramSettingKey(K::notenabled)), "CheckBox10");
    mail.Load = [](const QVariant &Stored, TControlValues &Values, const E &Environment) {
      Values.insert(QStringLiteral("CheckBox10"), Environment.MailProgramExists && Stored.toBool());
    };
    mail.Save = [](const TControlValues &Values, const E &Environment) {
      return QVariant(Environment.MailProgramExists &&
                      Values.value(QStringLiteral("CheckBox10")).toBool());
    };
    // With true stored and the sender missing, the load shows the box unticked and the user cannot
    // change it, so Touched would report no difference. This flag makes the save run all the same
    // and store false.
    mail.SaveWhenUntouched = true;
    add(mail);
  }

  // Update.
  add(Check(P::Update, K::autoupdaterenabled, "CheckBox17"));
  add(Number(P::Update, K::autoupdatercheckinterval, "Edit9", 7));
  add(Check(P::Update, K::confirmupdateinstallation, "CheckBox21"));
  add(Check(P::Update, K::silentupdate, "CheckBox19"));
  add(List(P::Update, K::architecture, "ComboBox5", 1));
  add(List(P::Update, K::updatechannel, "ComboBox8", ucStable));

  // Reset dialogues.
  const struct {
    // Pairs each message dialogue's state with its check box, so a further dialogue needs just one
    // more entry here.
    TMessagesToReset State;
    const char *Control;
  } states[] = {{TMessagesToReset::showsilentmodedlg, "CheckBox26"},
                {TMessagesToReset::showrestartdlg, "CheckBox27"},
                {TMessagesToReset::showprofilesettingsdlg, "CheckBox28"},
                {TMessagesToReset::toomanyfilesdlg, "CheckBox29"},
                {TMessagesToReset::showcrasheddlg, "CheckBox30"}};
  for (const auto &state : states)
    add(Check(P::ResetDialogues, Key(S::messagedialogstates, MessageDialogStateKey(state.State)),
              state.Control));
  return rows;
}

// A row that does not exist on this computer: the architecture list of a
// 32-bit system is neither shown nor stored.
bool Applies(const TOptionBinding &Binding, const E &Environment) {
  // Rows are compared by the address of their key, which relies on FindSettingKey giving the same
  // pointer for the same key each time.
  return Environment.Is64BitSystem ||
         Binding.Key != Key(S::settings, ProgramSettingKey(K::architecture));
}

// Shown must hold what the window showed after its load, in the same kinds of value as Values. A
// stored shift of 200000 seconds shows as 48 h, 33 min, 20 s; if nothing is changed this returns
// false and 200000 stays, whereas a save would store 174800. A name missing from both sides counts
// as equal.
bool Touched(const TOptionBinding &Binding, const TControlValues &Values,
             const TControlValues &Shown) {
  for (const QStringList *names : {&Binding.Controls, &Binding.Reads})
    for (const QString &name : *names)
      if (Values.value(name) != Shown.value(name))
        return true;
  return false;
}

// Both ends are included: Range(0, 4) gives five values. Nothing is returned when Last is below
// First.
QList<QVariant> Range(int First, int Last) {
  QList<QVariant> values;
  for (int value = First; value <= Last; ++value)
    values << value;
  return values;
}

} // namespace

// The table is built at the first call and stays unchanged until the program ends, so callers may
// keep the reference and pointers to its rows.
const std::vector<TOptionBinding> &OptionBindings() {
  static const std::vector<TOptionBinding> rows = BuildBindings();
  return rows;
}

// Controls of rows that do not apply here get no entry at all, so a caller must not expect every
// control's name in the result.
TControlValues LoadOptionControls(const TOptionRecords &Records, const E &Environment,
                                  std::optional<TOptionsPage> Page) {
  TControlValues values;
  for (const TOptionBinding &binding : OptionBindings())
    if ((!Page || binding.Page == *Page) && Applies(binding, Environment))
      binding.Load(binding.Key->Get(Records), values, Environment);
  return values;
}

// There is no page filter, so both maps must cover the controls of every page. A control present
// in Shown but missing from Values counts as changed, and its row would store false, its blank
// value or its fallback.
void SaveOptionControls(const TControlValues &Values, const TControlValues &Shown,
                        TOptionRecords &Records, const E &Environment) {
  for (const TOptionBinding &binding : OptionBindings())
    if (Applies(binding, Environment) &&
        (binding.SaveWhenUntouched || Touched(binding, Values, Shown)))
      binding.Key->Set(Records, binding.Save(Values, Environment));
}

TControlValues ResetOptionControls(const TOptionRecords &Records, std::optional<TOptionsPage> Page,
                                   const E &Environment) {
  // The reset runs on a copy, so Records stays as it is; the reset values get there when the
  // window's values are later passed to SaveOptionControls.
  TOptionRecords reset = Records;
  ResetSettingKeys(reset, Page, Environment.SilentMode);
  TControlValues values;
  for (const TOptionBinding &binding : OptionBindings()) {
    if ((Page && binding.Page != *Page) || !Applies(binding, Environment))
      continue;
    const TSettingReset rule = binding.Key->Reset;
    // A row that keeps its setting must be left out altogether. Loading it would put the stored
    // value back into the control and wipe out a change the user has made but not yet saved.
    if (rule == TSettingReset::Keep ||
        (rule == TSettingReset::DefaultUnlessSilent && Environment.SilentMode))
      continue;
    // The ordinary load rule applies to reset values too, so the multithreading box stays unticked
    // on a single processor even if its reset value is true.
    binding.Load(binding.Key->Get(reset), values, Environment);
  }
  return values;
}

// Worked out afresh from the values passed in, so the window has to call it again after a change
// to a control the rules depend on. Values should cover all pages: a missing check box counts as
// unticked and a missing list as having no choice.
QHash<QString, TControlState> OptionControlStates(const TControlValues &Values,
                                                  const E &Environment) {
  QHash<QString, TControlState> states;
  const auto checked = [&Values](const char *Name) {
    return Values.value(QLatin1String(Name)).toBool();
  };
  // The index operator creates a missing entry with both flags true and leaves the other flag of
  // an existing entry alone, so enable and show may name the same control in either order, as
  // happens with CheckBox24.
  const auto enable = [&states](std::initializer_list<const char *> Names, bool Enabled) {
    for (const char *name : Names)
      states[QLatin1String(name)].Enabled = Enabled;
  };
  const auto show = [&states](std::initializer_list<const char *> Names, bool Visible) {
    for (const char *name : Names)
      states[QLatin1String(name)].Visible = Visible;
  };

  // General: no retention while nothing is logged; the log files and the
  // drive notice are files the read-only mode keeps.
  enable({"Edit1", "Label29"},
         ListValue(Values.value(QStringLiteral("ComboBox4")), elLogEverything) != elLogNothing);
  enable({"Button4"}, Environment.RunLogsExist && !Environment.ReadOnlyMode);
  enable({"CheckBox8"}, !Environment.ReadOnlyMode);

  // Program options: the program never runs itself with root rights here.
  enable({"Edit10", "CheckBox22After"}, checked("CheckBox22"));
  enable({"CheckBox25"}, false);

  // Profile list.
  enable({"CheckBox14"}, checked("CheckBox11"));

  // Performance.
  const bool multiCore = Environment.ProcessorCount >= 2;
  enable({"CheckBox12"}, multiCore);
  show({"KvHTMLLabel2"}, !multiCore);
  // The processor count is tested again because Values may hold a ticked CheckBox12 even where the
  // box itself is disabled.
  enable({"Label15", "Edit7", "Label16", "Edit8", "Label16After"},
         multiCore && checked("CheckBox12"));

  // File processing: the progress group is out of reach in silent mode.
  const bool details =
      ListValue(Values.value(QStringLiteral("ComboBox6")), ptNoProgress) == ptProgressWithDetails;
  // CheckBox24 and Label28 take turns: exactly one of them is visible, whichever mode is chosen.
  // This follows the list alone, even while CheckBox2 is unticked.
  show({"CheckBox24"}, details);
  show({"Label28"}, !details);
  show({"KvHTMLLabel3"}, Environment.SilentMode);
  // Silent mode must be decided first, since it disables the whole group whatever CheckBox2 holds.
  if (Environment.SilentMode) {
    enable({"CheckBox2", "Label5", "Label27", "ComboBox6", "CheckBox24", "Label28"}, false);
  } else {
    enable({"CheckBox2", "Label5", "Label28"}, true);
    // The mode controls follow CheckBox2, in step with the save of the progress type, which
    // ignores the list while that box is unticked.
    enable({"Label27", "ComboBox6", "CheckBox24"}, checked("CheckBox2"));
  }

  // Log by e-mail.
  enable({"CheckBox10"}, Environment.MailProgramExists);
  // The two labels exclude each other: KvHTMLLabel6 appears with the mail sender, KvHTMLLabel7
  // without it.
  show({"KvHTMLLabel6"}, Environment.MailProgramExists);
  enable({"KvHTMLLabel6"}, checked("CheckBox10"));
  show({"KvHTMLLabel7"}, !Environment.MailProgramExists);

  // Update.
  enable({"Edit9", "CheckBox17After", "CheckBox21"}, checked("CheckBox17"));
  show({"Label2", "ComboBox5"}, Environment.Is64BitSystem);
  return states;
}

// An unknown control gives an empty list. The load of a List row checks stored values against this
// table, so a list missing here would show no choice for any value.
QList<QVariant> OptionListValues(const QString &Control) {
  static const QHash<QString, QList<QVariant>> values = {
      {QStringLiteral("ComboBox2"), Range(0, 4)},
      {QStringLiteral("ComboBox4"),
       {int(elLogOnlyErrorsAndSummary), int(elLogEverything), int(elLogNothing)}},
      {QStringLiteral("ComboBox12"), Range(tiltColor, tiltCustom)},
      {QStringLiteral("ComboBox7"), {int(tdtWinTemp), int(tdtProgramFolder)}},
      {QStringLiteral("ComboBox6"), Range(ptProgressOnlyOnMainForm, ptProgressInSystemTray)},
      {QStringLiteral("ComboBox1"), {int(tzcmBigger), int(tzcmSmaller), int(tzcmEqual)}},
      // The empty first item of the time lists stands for 0.
      {QStringLiteral("ComboBox9"), Range(0, 48)},
      {QStringLiteral("ComboBox10"), Range(0, 60)},
      {QStringLiteral("ComboBox11"), Range(0, 60)},
      {QStringLiteral("ComboBox5"), {0, 1}},
      {QStringLiteral("ComboBox8"), {int(ucStable), int(ucPreview)}},
  };
  return values.value(Control);
}

// Must name the same controls as the table in OptionListValues; a list added to one has to be
// added to the other.
const QStringList &OptionValueLists() {
  static const QStringList lists = {
      QStringLiteral("ComboBox2"), QStringLiteral("ComboBox4"),  QStringLiteral("ComboBox12"),
      QStringLiteral("ComboBox7"), QStringLiteral("ComboBox6"),  QStringLiteral("ComboBox1"),
      QStringLiteral("ComboBox9"), QStringLiteral("ComboBox10"), QStringLiteral("ComboBox11"),
      QStringLiteral("ComboBox5"), QStringLiteral("ComboBox8")};
  return lists;
}

// Text that is no number is left alone, because the save replaces it with the row's own blank
// value. Edit7 turns "0" and "26" into "1" but keeps "25"; Edit8 turns "0" into "250".
QString OptionEditCorrectedOnLeave(const QString &Control, const QString &Text) {
  bool ok = false;
  const int value = Text.trimmed().toInt(&ok);
  if (!ok)
    return Text;
  if (Control == QLatin1String("Edit7") && (value == 0 || value > 25))
    return QStringLiteral("1");
  if (Control == QLatin1String("Edit8") && value == 0)
    return QStringLiteral("250");
  return Text;
}

// The 7 matches the blank value of the autoupdatercheckinterval row; change both together.
QString OptionEditCorrectedWhileTyping(const QString &Control, const QString &Text) {
  if (Control == QLatin1String("Edit9") && Text.trimmed().isEmpty())
    return QStringLiteral("7");
  return Text;
}

// 3725 seconds give 1 hour, 2 minutes and 5 seconds. Zero and negative shifts give three zeros,
// which the lists show as no choice.
TTimeShiftParts SplitTimeShift(int Seconds) {
  TTimeShiftParts parts;
  if (Seconds <= 0)
    return parts;
  // Just the hours are capped; minutes and seconds still come from the full value, so a longer
  // shift is not shown as a plain 48 hours.
  parts.Hours = std::min(Seconds / 3600, 48);
  parts.Minutes = Seconds / 60 % 60;
  parts.Seconds = Seconds % 60;
  return parts;
}

// Negative parts count as 0. The minutes and seconds lists go up to 60, so 0 h, 60 min, 0 s joins
// to 3600, which the next load shows as 1 hour. The largest choice, 48 h, 60 min, 60 s, gives
// 176460 and fits easily in an int.
int JoinTimeShift(const TTimeShiftParts &Parts) {
  return std::max(Parts.Hours, 0) * 3600 + std::max(Parts.Minutes, 0) * 60 +
         std::max(Parts.Seconds, 0);
}
