// The keys of "settings.dat", declared once: each key's section and name,
// the kind of its value, the default a missing or unreadable value gives, the
// record member it fills (read and written through the record's setter, so a
// value out of range is corrected wherever it comes from), which programs
// read it, which save writes it, the options page that shows it and what that
// page's reset link puts into it. The main program's load and saves, the mail
// sender's load and save and the options dialogue's resets all walk this one
// table, so a new setting cannot be forgotten in one of them. The table lists
// the keys in the order the saves write them: a new file gets its keys, and
// its sections, in that order.
//
// The window placements ("form", "logform", "previewform",
// "includeexcludeform", "detailsform") are not rows yet: each window reads
// and writes its own placement keys.
#pragma once

#include "shared/diff_enums_types.h"
#include "store/option_records.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

class TMemIniFile;

// How a key's value is stored, and what the value of its row holds.
enum class TSettingKind {
  Boolean,     // "1" / "0"; bool
  Integer,     // a whole number; int
  Member,      // the member name of an enumeration; int (the ordinal)
  Date,        // ISO 8601 with milliseconds; double (TDateTime)
  Text,        // the string as it is; QString
  TextList,    // entries joined by "|"; QStringList
  IntegerList, // numbers joined by "|"; QList<int>
  TextMap,     // a whole section of name = text; QMap<QString, QString>
};

// The programs that read a key.
enum class TSettingReader : quint8 {
  MainProgram = 1,
  MailSender = 2,
};

// The saves that write a key.
enum class TSettingSave : quint8 {
  // The program settings save (after the options dialogue, at the end of a
  // mailed queue, at the close).
  Program = 1,
  // The window-layout save, from the records.
  Layout = 2,
  // The window-layout save after the main window's first paint, from the
  // list layout the main window captures.
  LayoutCaptured = 4,
  // The mail sender's settings window.
  MailSender = 8,
};

// The page of the options dialogue that shows a key.
enum class TOptionsPage {
  None = -1,
  General = 0,
  ProgramOptions,
  ProfileList,
  Theme,
  Performance,
  FileProcessing,
  NumberDateFormat,
  SummerWinterTime,
  LogByEmail,
  Update,
  ResetDialogues,
};

// What the reset links of the options dialogue put into a key's value.
enum class TSettingReset {
  Default, // the key's default
  Value,   // a value of its own (ResetValue)
  Keep,    // not reset
  // The default, except in silent mode, where the progress display cannot be
  // changed and keeps what it has.
  DefaultUnlessSilent,
};

struct TSettingKey {
  TIniSections Section = TIniSections::settings;
  // The key's name; empty for a row that is a whole section.
  QString Key;
  TSettingKind Kind = TSettingKind::Text;
  // The record member, "Record.Field" of TOptionRecords; empty when the key
  // fills no member.
  QString Member;
  quint8 Readers = 0;
  quint8 Saves = 0;
  // The save writes a fixed value (the clean-shutdown flag as 1, the archive
  // names empty), not the member.
  bool FixedWrite = false;
  TOptionsPage Page = TOptionsPage::None;
  TSettingReset Reset = TSettingReset::Keep;

  // The value a missing or unreadable key gives (before the setter corrects
  // it); empty for rows without a value of their own.
  std::function<QVariant()> Default;
  // The member's value, and the store into it through the record's setter.
  // Empty when the key fills no member.
  std::function<QVariant(const TOptionRecords &)> Get;
  std::function<void(TOptionRecords &, const QVariant &)> Set;
  // Reads the key into the records (the clean-shutdown flag also deletes it
  // from the file). Empty for keys no program reads.
  std::function<void(TMemIniFile &, TOptionRecords &)> Load;
  // Writes the key from the records. Empty for keys no save writes.
  std::function<void(TMemIniFile &, const TOptionRecords &)> Write;
  // The reset value of a TSettingReset::Value row.
  std::function<QVariant()> ResetValue;

  bool ReadBy(TSettingReader Reader) const { return Readers & quint8(Reader); }
  bool WrittenBy(TSettingSave Save) const { return Saves & quint8(Save); }
};

// Every key, in the order the saves write them.
const std::vector<TSettingKey> &SettingKeys();
// The row of a key; nullptr when the table has none.
const TSettingKey *FindSettingKey(TIniSections Section, const QString &Key);

// Reads every key the program reads, in the table's order. Rows read later
// may depend on rows read before them (the next update check on the check's
// switch, the group subtitles on the group names).
void LoadSettingKeys(TMemIniFile &IniF, TOptionRecords &Records, TSettingReader Reader);
// Writes every key of one save, in the table's order.
void WriteSettingKeys(TMemIniFile &IniF, const TOptionRecords &Records, TSettingSave Save);
// What the options dialogue's reset links do: every row of the page (of all
// pages when Page is empty) gets its reset value.
void ResetSettingKeys(TOptionRecords &Records, std::optional<TOptionsPage> Page, bool SilentMode);

// The one placement key the settings load reads itself: the width of the
// progress-details window ("width" of "detailsform", 465 when missing or
// negative).
void LoadDetailsDialogueWidth(const TMemIniFile &IniF, TOptionRecords &Records);
