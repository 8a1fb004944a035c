// The central list of text records and the language switch.
#include "language/text_records.h"

#include "language/accessible_strings.h"
#include "language/archive_options_strings.h"
#include "language/balloon_hints.h"
#include "language/detailed_progress_strings.h"
#include "language/general_records.h"
#include "language/general_strings.h"
#include "language/general_tables.h"
#include "language/icon_pack_strings.h"
#include "language/include_exclude_strings.h"
#include "language/intro_strings.h"
#include "language/listing_strings.h"
#include "language/main_window_strings.h"
#include "language/memory_low_strings.h"
#include "language/message_dialogs.h"
#include "language/options_form_strings.h"
#include "language/preview_form_strings.h"
#include "language/profile_settings_strings.h"
#include "language/profiles_transfer_texts.h"
#include "language/quick_copy_strings.h"
#include "language/sendmail_strings.h"
#include "language/shortcut_key_names.h"
#include "language/small_window_strings.h"
#include "language/startup_texts.h"
#include "language/update_window_strings.h"
#include "language/updater_program_strings.h"
#include "language/updater_strings.h"
#include "language/viewer_strings.h"

#include <mutex>

// Keeps one table of type-erased record entries and runs the language switch and the field listing
// over it. SwitchTextLanguage() loads a source and hands it to ApplyTextSource(), which under one
// mutex refills the records in table order; each refill builds a new record and publishes it.
// VisitAllTextFields() walks the same table but takes no switch lock. A record type left out of
// the table keeps its texts through a switch and is not visited. The table is built on the first
// call and stays unchanged afterwards.
const std::vector<TTextRecordEntry> &RegisteredTextRecords() {
  static const std::vector<TTextRecordEntry> records = {
      TextRecordEntry<TGeneralStrings>(),
      TextRecordEntry<TCleanUpFormStrings>(),
      TextRecordEntry<TProfileGroupStrings>(),
      TextRecordEntry<TProfileColumnStrings>(),
      TextRecordEntry<TFileComparisonStrings>(),
      TextRecordEntry<TDriveStrings>(),
      TextRecordEntry<TRemovableMediaOptionStrings>(),
      TextRecordEntry<TListingStrings>(),
      TextRecordEntry<TTranslateShortCutText>(),
      TextRecordEntry<TUpdaterStrings>(),
      TextRecordEntry<TDetailedProgressStrings>(),
      TextRecordEntry<TBalloonHints>(),
      TextRecordEntry<TIconPackTitles>(),
      TextRecordEntry<TIconPackDescriptions>(),
      TextRecordEntry<TMessageDialogsButtons>(),
      TextRecordEntry<TMessageDialogs>(),
      TextRecordEntry<TAboutTexts>(),
      TextRecordEntry<TRunBeforeAfterStrings>(),
      TextRecordEntry<TUpdateInfoWindowTexts>(),
      GeneralTablesRecordEntry(),
      TextRecordEntry<TStartUpStrings>(),
      TextRecordEntry<TProfilesTransferTexts>(),
      TextRecordEntry<TMailSenderGeneralStrings>(),
      TextRecordEntry<TSendMailMainFormStrings>(),
      TextRecordEntry<TMemoryLowStrings>(),
      TextRecordEntry<TMainFormStrings>(),
      TextRecordEntry<TFormGroupAddEditStrings>(),
      TextRecordEntry<TPreviewFormStrings>(),
      TextRecordEntry<TFormOptionsStrings>(),
      TextRecordEntry<TProgressTrayStrings>(),
      TextRecordEntry<TNewDriveInfoStrings>(),
      TextRecordEntry<TCleanUpStrings>(),
      TextRecordEntry<TIntroStrings>(),
      TextRecordEntry<TIncludeExcludeFormStrings>(),
      TextRecordEntry<TArchiveOptionsFormStrings>(),
      TextRecordEntry<TQuickCopyFormStrings>(),
      TextRecordEntry<TFormLogStrings>(),
      TextRecordEntry<TFormContactStrings>(),
      TextRecordEntry<TFormStatisticsStrings>(),
      TextRecordEntry<TProfileSettingsStrings>(),
      TextRecordEntry<TProfileSettingsAdvancedStrings>(),
      TextRecordEntry<TUpdaterGeneralStrings>(),
      TextRecordEntry<TFormUpdateAboutStrings>(),
      TextRecordEntry<TFormUpdateDetailsStrings>(),
      TextRecordEntry<TFormUpdateAvailableStrings>(),
      TextRecordEntry<TAccessibleStrings>(),
  };
  return records;
}

namespace {

// Serialises whole switches. A refill copies the current record, fills the copy and publishes it
// as separate steps, so two switches running at once could leave some records in one language and
// the rest in the other.
std::mutex &SwitchMutex() {
  static std::mutex mutex;
  return mutex;
}

} // namespace

// A null source changes nothing. The records are swapped one after another, so a reader that takes
// two records during a switch may hold them in different languages, though each one is whole.
void ApplyTextSource(std::shared_ptr<const TTextSource> Source) {
  if (!Source)
    return;
  // Held until the last record is refilled. The mutex is not recursive, so a lookup recorder
  // called during a fill must not start another switch on this thread.
  const std::lock_guard<std::mutex> lock(SwitchMutex());
  for (const TTextRecordEntry &entry : RegisteredTextRecords())
    entry.Refill(*Source);
}

// The source is loaded before the switch lock is taken, so an invalid index returns false with
// every record untouched. True means that the language was applied, not that each text had a
// translation: texts without one are in English.
bool SwitchTextLanguage(int LanguageIndex) {
  std::shared_ptr<const TTextSource> source = TTextSource::ForLanguage(LanguageIndex);
  if (!source)
    return false;
  ApplyTextSource(std::move(source));
  return true;
}

void VisitAllTextFields(const TTextFieldVisitor &Visitor) {
  for (const TTextRecordEntry &entry : RegisteredTextRecords()) {
    // The record name keeps equal field names apart: entry 2 of ListView1 in
    // TFormUpdateDetailsStrings is reported as "TFormUpdateDetailsStrings.ListView1[2]".
    const QString prefix = entry.Name + QLatin1Char('.');
    entry.Visit([&](const QString &Name, const QString &Value) { Visitor(prefix + Name, Value); });
  }
}
