// The texts of the archive options dialogue. Its choice lists (levels,
// encryption methods, name kinds, size units, day names) and the method and
// encryption explanations come from TGeneralTables; the method lists show
// the methods' member names, the same in every language.
#pragma once

#include "language/text_record.h"

// clang-format off
#define KV_TEXTS_TArchiveOptionsFormStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(LibraryMissing, "The 7-Zip library {SevenZipLibrary} was not found (program folder or system).\r\n\r\nArchive options will not be available.\r\nInstalling the package p7zip-full can solve this problem.") \
  TEXT(Caption, "Archive options for 7z/zip") \
  TEXT(PageGeneral, "General") \
  TEXT(ArchiveFormat, "Archive format") \
  TEXT(FormatZip, "ZIP") \
  TEXT(Format7z, "7z") \
  TEXT(SeparateArchive, "Create a separate archive for each file") \
  TEXT(Options, "Options") \
  TEXT(Threads, "Number of CPU threads:") \
  TEXT(CompressionLevel, "Compression level:") \
  TEXT(VolumeSize, "Volume size:") \
  TEXT(AvoidHighCpu, "Avoid high CPU usage (slows down compression)") \
  TEXT(CompressionMethod, "Compression method") \
  TEXT(PageEncryption, "Archive options") \
  TEXT(EncryptionMethod, "Encryption method") \
  TEXT(Password, "Password") \
  TEXT(ArchivePassword, "Archive password:") \
  TEXT(Confirmation, "Confirmation:") \
  TEXT(PasswordsDiffer, "Passwords are not identical") \
  TEXT(PageVersioning, "Versioning") \
  TEXT(VersioningExplanation, "The archive versioning option allows old archives to be selectively deleted from the target directory. You can specify how many of the most recent archives should remain. Leave entry blank to not delete old archives.") \
  TEXT(KeepBefore, "Keep the ") \
  TEXT(KeepAfter, " most recent archives. Older ones are deleted.") \
  TEXT(KeepDays, "Keep archives of the following days, no matter the file date:") \
  TEXT(KeepNthBefore, "Only keep archives from every ") \
  TEXT(KeepNthAfter, " of the specified days in the month.") \
  TEXT(KeepAdditional, "Keep archives in addition of the following days:") \
  TEXT(FirstDayYear, "First day of the year") \
  TEXT(LastDayYear, "Last day of the year") \
  TEXT(FirstDayMonth, "First day of the month") \
  TEXT(LastDayMonth, "Last day of the month") \
  TEXT(NameFilter, "Only delete archives that contain the following character string in the file name:") \
  TEXT(VersioningHint, "<b><fc:$000000DF>Hint: </fc></b> This option can only be used when using \"Compress\" mode. Subdirectories of the target directory are ignored. The archive name must be dynamic (tokens).") \
  TEXT(PageArchiveName, "Archive name") \
  TEXT(ArchiveName, "Archive name") \
  TEXT(HelpLink, "Formatting examples can be found in the help") \
  TEXT(Format, "Format") \
  TEXT(IndividualHint, "<b><fc:$000000DF>Hint:</fc></b> This option is currently not available in \"Individual archiving\" mode.") \
  TEXT(OK, "OK") \
  TEXT(Cancel, "Cancel")
// clang-format on

struct TArchiveOptionsFormStrings {
  // The macro gets only the type's name, and the table of rows above is named KV_TEXTS_ plus that
  // same name, so the two are renamed together, along with the fill in the .cpp file. Some rows
  // are halves of one sentence around a value: KeepBefore ends with a blank and KeepAfter begins
  // with one, so a 5 between them reads "Keep the 5 most recent archives." Trimming either row
  // would run the words into the number. KeepNthBefore and KeepNthAfter pair in the same way.
  KV_TEXT_RECORD(TArchiveOptionsFormStrings)
};
// The caller becomes a co-owner of a record it can only read. A reference to one of the texts does
// not keep the record alive, so code that uses such a reference beyond the current statement has
// to hold the returned pointer as well; a copied text needs no such care.
inline std::shared_ptr<const TArchiveOptionsFormStrings> ArchiveOptionsFormStrings() {
  // Nothing is remembered here between calls: each call asks the holder again, while a pointer
  // taken earlier stays with the record it was given.
  return TTextRecordHolder<TArchiveOptionsFormStrings>::Current();
}
