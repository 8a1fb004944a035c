// The fill of the general tables, the texts composed from them and their
// hand-over to the shared library's formatters.
#include "language/general_tables.h"

#include "language/listing_strings.h"

#include "shared/diff_variables.h"
#include "shared/shared_texts.h"

// Records that define a BuildTexts use this variant of the macro, while those without composed
// texts use the PLAIN one. Adding or removing a BuildTexts therefore means changing the macro as
// well.
KV_TEXT_RECORD_FILL(TGeneralTables)

// The exact copy's description names the simple copy in the same language,
// and the two slow comparison methods end with the same warning, so these
// pieces are translated once and joined here.
void TGeneralTables::BuildTexts() {
  // Entry 1 is the exact copy and entry 0 the simple one, so the English text comes to read: the
  // processing mode "Simple copy". CopyModeNames must already hold its translation here. The "%s"
  // in the same description is left in place for whoever shows it.
  CopyModeDescriptions[1].replace(QLatin1String("{SimpleCopyName}"), CopyModeNames[0]);
  // Entries 6 and 7 are the binary and the checksum comparison. A translation that lacks the token
  // is left unchanged by replace and simply shows no warning.
  ComparisonMethodDescriptions[6].replace(QLatin1String("{ComparisonWarning}"), ComparisonWarning);
  ComparisonMethodDescriptions[7].replace(QLatin1String("{ComparisonWarning}"), ComparisonWarning);
  // The token directly follows the star in the filter, so the pattern becomes "*" plus the
  // constant exactly as it is defined. Taking the extension from the constant keeps it out of the
  // translators' hands. Filter 1 has no such token and needs no step here.
  FileDialogFilters[0].replace(QLatin1String("{ExportExtension}"),
                               QString(DiffVariables::ProfileExportExtension));
}

namespace {

// The tables are fixed-size arrays, while TSharedTexts takes string lists. N is deduced, so the
// list gets as many entries as the array, in the same order, including any that are empty.
template <std::size_t N> QStringList ToList(const std::array<QString, N> &Texts) {
  return QStringList(Texts.begin(), Texts.end());
}

} // namespace

// Looks the name up in a fixed table without regard to case, so "M7LZMA" and "mzLzma" both give
// cfLzma. Deflate64 has no texts of its own and shares the family of Deflate. A new method needs a
// row here, or it counts as unknown and CompressionMethodText shows nothing for it.
int CompressionMethodFamily(const QString &MethodName) {
  static const struct {
    const char *Name;
    TCompressionFamily Family;
  } families[] = {{"m7Copy", cfStore},  {"m7Lzma", cfLzma},       {"m7BZip2", cfBZip2},
                  {"m7Ppmd", cfPpmd},   {"m7Deflate", cfDeflate}, {"m7Deflate64", cfDeflate},
                  {"mzCopy", cfStore},  {"mzDeflate", cfDeflate}, {"mzDeflate64", cfDeflate},
                  {"mzBZip2", cfBZip2}, {"mzLzma", cfLzma},       {"mzPpmd", cfPpmd}};
  for (const auto &f : families)
    if (MethodName.compare(QLatin1String(f.Name), Qt::CaseInsensitive) == 0)
      return f.Family;
  // The answer for an unknown name has to lie outside the family ordinals: 0 is cfStore, and
  // returning it would describe an unknown method as uncompressed.
  return -1;
}

QString CopyModeDisplayName(TCopyModes Mode) {
  // The temporary record pointer lives until the end of this statement, so the list stays valid
  // while EnumListEntry copies the entry out of it.
  return EnumListEntry(GeneralTables()->CopyModeNames, Mode);
}

QString CompressionFamilyText(int Family, bool Short) {
  const auto tables = GeneralTables();
  // An ordinal outside the enumeration becomes cfStore before the lookup, so 9 or -1 gives the
  // text for stored data and not an empty one. A caller that must tell an unknown method apart has
  // to check before calling, as CompressionMethodText does.
  const auto family = OrdinalToEnum<TCompressionFamily>(Family, cfStore);
  // Both lists take their size from TCompressionFamily and so have the same array type, which lets
  // the conditional pick one by reference without copying it. The local pointer keeps the chosen
  // list alive.
  return EnumListEntry(
      Short ? tables->CompressionMethodSubTitles : tables->CompressionMethodDescriptions, family);
}

QString CompressionMethodText(const QString &MethodName, bool Short) {
  const int family = CompressionMethodFamily(MethodName);
  // The check has to come first, because CompressionFamilyText would turn -1 into cfStore and
  // answer with the text for uncompressed data.
  return family < 0 ? QString() : CompressionFamilyText(family, Short);
}

QString EncryptionMethodText(int Index) {
  // The unchecked cast is only a way to pass the index on: EnumListEntry turns it back into an int
  // and tests it, so -1 gives an empty string. Unlike the compression families, there is no
  // fallback to the first entry.
  return EnumListEntry(GeneralTables()->EncryptionMethodDescriptions,
                       static_cast<TZipEncryptionMethod>(Index));
}

// Splits the filter at each bar and rebuilds it pair by pair. "All files|*.*|Batch files|*.sh"
// gives four parts; index 0 yields "All files (*)" and index 2 yields "Batch files (*.sh)", joined
// as "All files (*);;Batch files (*.sh)".
QString FileDialogFilterToQt(const QString &Filter) {
  const QStringList parts = Filter.split(QLatin1Char('|'));
  QStringList filters;
  // Requiring i + 1 to be in range drops a last description that has no patterns. An empty filter
  // splits into a single empty part, so the loop doesn't run and the result is empty.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    // Several patterns are separated by semicolons here but by spaces within Qt's parentheses.
    // Skipping empty parts lets a doubled or trailing semicolon pass without leaving an empty
    // pattern.
    for (const QString &pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      const QString p = pattern.trimmed();
      patterns << (p == QLatin1String("*.*") ? QStringLiteral("*") : p);
    }
    filters << parts[i].trimmed() + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                   QLatin1Char(')');
  }
  return filters.join(QStringLiteral(";;"));
}

// Copies the lists and error texts into one TSharedTexts and hands it over only once it is
// complete. What the shared library receives are copies, so a refilled record has no effect there
// until this runs again. Holding one pointer to the tables makes all the names come from the same
// record.
void InstallSharedTexts() {
  const auto tables = GeneralTables();
  TSharedTexts texts;
  texts.ByteUnitsShort = ToList(tables->SizeUnitNames);
  texts.ByteUnitsLongPrefix = ToList(tables->SizeUnitPrefixes);
  texts.DurationWords = ToList(tables->TimeUnitWords);
  texts.ShortDayNames = ToList(tables->ShortDayNames);
  texts.LongDayNames = ToList(tables->LongDayNames);
  texts.ShortMonthNames = ToList(tables->ShortMonthNames);
  texts.LongMonthNames = ToList(tables->LongMonthNames);
  // The listing record is filled before this one.
  const auto listing = ListingStrings();
  // These error texts come from another record, so the order of the fills matters: if the listing
  // record were filled after the tables, a change of language would hand over its previous texts
  // along with the new day and month names.
  texts.SourceChangedError = listing->SourceChanged;
  texts.ReadOnlyTargetError = listing->DestinationWriteProtected;
  texts.NameTakenError = listing->NameTaken;
  texts.TargetChangedError = listing->TargetChanged;
  texts.TargetMadeError = listing->TargetMade;
  texts.SourceNotRegularError = listing->SourceNotRegular;
  SetSharedTexts(texts);
}

// Takes the ordinary entry of the record and wraps its Refill, leaving the rest of the entry as it
// is. The tables must be registered through this function: with the plain entry a change of
// language would refill them but leave the shared library's formatters with the old names.
TTextRecordEntry GeneralTablesRecordEntry() {
  TTextRecordEntry entry = TextRecordEntry<TGeneralTables>();
  // The original function is copied into the lambda before the assignment replaces entry.Refill.
  // Capturing entry by reference would leave the lambda pointing at a local variable that is gone
  // once the function returns.
  entry.Refill = [refill = entry.Refill](const TTextSource &Source) {
    // The refill has to come first, since InstallSharedTexts takes its names from the record that
    // is current when it is called.
    refill(Source);
    InstallSharedTexts();
  };
  return entry;
}
