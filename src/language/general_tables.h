// The general tables of the program's language: the names and descriptions
// of comparison methods, copy modes, intervals, priorities, compression and
// encryption, the details panel's row captions, size units, time words, the
// program-wide day and month names (which the shared library's date
// formatter uses), the intro tour's texts, the tray's show/hide texts and the
// language names.
#pragma once

#include "language/text_record.h"
#include "shared/diff_enums_types.h"
#include "shared/diff_variables.h"
#include "shared/profiles_types.h"

#include <array>
#include <cstddef>

// clang-format off
// The compression families the method texts describe, in the order of their
// lists: every 7z and ZIP method belongs to one.
#define KV_LIST_TCompressionFamily(X) X(cfStore) X(cfDeflate) X(cfBZip2) X(cfLzma) X(cfPpmd)
// The order is part of the meaning, since the ordinals index CompressionMethodSubTitles and
// CompressionMethodDescriptions: cfStore is 0, cfDeflate 1, cfBZip2 2, cfLzma 3 and cfPpmd 4.
// Moving a member without moving its texts would describe one method with the words of another. A
// new family needs an entry in both lists and rows for its methods in the table of
// CompressionMethodFamily. That function passes the ordinal on as an int with -1 for an unknown
// name, so no member may take that value. cfStore also serves as the fallback in
// CompressionFamilyText.
KV_DECLARE_ENUM(TCompressionFamily, KV_LIST_TCompressionFamily);
// clang-format on

// The levels the archive options offer, in the order of their names.
inline constexpr std::array<int, 6> CompressionLevels{0, 1, 3, 5, 7, 9};

// clang-format off
#define KV_TEXTS_TGeneralTables(TEXT, BUILT, LIST, ITEM) \
  LIST(CaseSensitivityTexts, 2) \
  ITEM(CaseSensitivityTexts, 0, "Ignore case sensitivity") \
  ITEM(CaseSensitivityTexts, 1, "Respect case sensitivity") \
  LIST(ComparisonMethodDescriptions, EnumCount<TFileComparisonTypes>()) \
  ITEM(ComparisonMethodDescriptions, 0, "No files are compared.") \
  ITEM(ComparisonMethodDescriptions, 1, "If this option is enabled only source data with a creation date newer than destination data will be processed. If the source file is newer than the destination file the source file will be processed. Otherwise, the source file will be ignored. If both data have the same last modification date the source file will be ignored too.") \
  ITEM(ComparisonMethodDescriptions, 2, "If this option is enabled only source data with a last modification date newer than destination data will be processed. If the source file is newer than the destination file the source file will be processed. Otherwise, the source file will be ignored. If both data have the same last modification date the source file will be ignored too.") \
  ITEM(ComparisonMethodDescriptions, 3, "If this option is enabled only source data with a last access date newer than destination data will be processed. If the source file is newer than the destination file the source file will be processed. Otherwise, the source file will be ignored. If both data have the same last modification date the source file will be ignored too.") \
  ITEM(ComparisonMethodDescriptions, 4, "When using this comparison method the file size of the source file is compared with the file size of the destination file. If the destination file does not exist or if the file sizes are different the source file will be processed.") \
  ITEM(ComparisonMethodDescriptions, 5, "This option checks whether the source file has the archive bit active or not. If the archive bit is active the source file will be processed. After the file was processed successfully the archive bit will be removed from the source file. The archive bit is kept in an extended attribute of the file and counts as set again as soon as the file's size or modification time changes; on file systems without extended attributes it always counts as set.\r\n\r\nInformation: resetting the archive bit applies only to modes that copy the file.") \
  ITEM(ComparisonMethodDescriptions, 6, "When comparing files binary the source file will be compared with the target file binary bit by bit. This comparison is relatively reliable but can take a bit longer than the other comparison methods.\r\nThis file comparison mode is faster than the file hash comparison mode when comparing big files.\r\n\r\n{ComparisonWarning}") \
  ITEM(ComparisonMethodDescriptions, 7, "This option generates a checksum (hash) for the source and destination file (in case they exist). If the checksums of the two files are identical the source file will be ignored. If the destination file is does not exist the source file will be processed.\r\nThis file comparison mode is faster than the binary file comparison mode when comparing many small files.\r\n\r\n{ComparisonWarning}") \
  TEXT(ComparisonWarning, "Warning: comparing files with this method may take longer for externally attached data carriers (USB drives, network drives etc).") \
  LIST(IntervalModeNames, EnumCount<TIntervalModes>()) \
  ITEM(IntervalModeNames, 0, "Manually") \
  ITEM(IntervalModeNames, 1, "Every few minutes") \
  ITEM(IntervalModeNames, 2, "Every few hours") \
  ITEM(IntervalModeNames, 3, "Once a day") \
  ITEM(IntervalModeNames, 4, "Every few days") \
  ITEM(IntervalModeNames, 5, "When files change") \
  LIST(ComparisonMethodNames, EnumCount<TFileComparisonTypes>()) \
  ITEM(ComparisonMethodNames, 0, "No comparison") \
  ITEM(ComparisonMethodNames, 1, "Compare creation date") \
  ITEM(ComparisonMethodNames, 2, "Compare last modification date") \
  ITEM(ComparisonMethodNames, 3, "Compare last access date") \
  ITEM(ComparisonMethodNames, 4, "Compare file size") \
  ITEM(ComparisonMethodNames, 5, "Compare archive bit") \
  ITEM(ComparisonMethodNames, 6, "Compare binary") \
  ITEM(ComparisonMethodNames, 7, "Compare file checksum") \
  LIST(LogicalOperatorWords, EnumCount<TFileComparisonLogics>()) \
  ITEM(LogicalOperatorWords, 0, "and") \
  ITEM(LogicalOperatorWords, 1, "or") \
  LIST(CopyModeNames, EnumCount<TCopyModes>()) \
  ITEM(CopyModeNames, 0, "Simple copy") \
  ITEM(CopyModeNames, 1, "Exact copy") \
  ITEM(CopyModeNames, 2, "Move") \
  ITEM(CopyModeNames, 3, "Exact move") \
  ITEM(CopyModeNames, 4, "Compress") \
  ITEM(CopyModeNames, 5, "Exact compress") \
  ITEM(CopyModeNames, 6, "Synchronise") \
  ITEM(CopyModeNames, 7, "Mirror copy") \
  LIST(CopyModeSubs, EnumCount<TCopyModes>()) \
  ITEM(CopyModeSubs, 0, "Copies source data to the destination directory") \
  ITEM(CopyModeSubs, 1, "Copies source data to the destination directory, deletes obsolete data") \
  ITEM(CopyModeSubs, 2, "Moves the source data to the destination directory") \
  ITEM(CopyModeSubs, 3, "Moves the source data to the destination directory, deletes obsolete data") \
  ITEM(CopyModeSubs, 4, "Compresses the content of the source directory") \
  ITEM(CopyModeSubs, 5, "Compresses the content of the source directory, deletes obsolete data from dest. dir.") \
  ITEM(CopyModeSubs, 6, "Source and destination directory will be synchronised") \
  ITEM(CopyModeSubs, 7, "Source directory will be mirrored (no data comparison)") \
  LIST(CopyModeDescriptions, EnumCount<TCopyModes>()) \
  ITEM(CopyModeDescriptions, 0, "The processing mode \"%s\" is the easiest and fastest, but maybe not always the best mode to back up files.\r\n\r\nSource files that do not exist in the destination directory will simply be copied to the destination directory.\r\nFiles that exist in the destination directory but not in the source directory will not be deleted.") \
  ITEM(CopyModeDescriptions, 1, "The processing mode \"%s\" is just as fast as the processing mode \"{SimpleCopyName}\", but there is a difference.\r\n\r\nFiles that exist in the destination directory but not in the source directory will be deleted from the destination directory.\r\nAccordingly, data which is not up-to-date will be deleted.") \
  ITEM(CopyModeDescriptions, 2, "The processing mode \"%s\" moves all files located in the source directory to the destination directory.\r\n\r\nIf there is a file identical in the source and in the destination directory, the destination file will not be overwritten.") \
  ITEM(CopyModeDescriptions, 3, "The processing mode \"%s\" moves all files located in the source directory to the destination directory.\r\n\r\nIf there is a file identical in the source and in the destination directory, the destination file will not be overwritten but it will be deleted from the source directory. Files that exist in the destination directory but not in the source directory will be deleted from the destination directory.") \
  ITEM(CopyModeDescriptions, 4, "The processing mode \"%s\" compresses all files stored in the source directory to an archive. This archive can optionally be encrypted with a password up to AES-256. \r\nFurthermore, the archive name can be freely selected. More settings are available.") \
  ITEM(CopyModeDescriptions, 5, "The processing mode \"%s\" compresses all data stored in the source directory to an archive. This archive can optionally be encrypted with a password up to AES-256.\r\nFurthermore, the archive name can be freely selected. More options are available.\r\n\r\nFiles that exist in the destination directory but not in the source directory will be deleted from the destination directory.") \
  ITEM(CopyModeDescriptions, 6, "The processing mode \"%s\" synchronizes source and destination directory.\r\n\r\nIf there is a file \"A\" in the source directory and a file \"B\" in the destination directory, then, after synchronisation, the source and destination directory contain each file \"A\" and \"B\".") \
  ITEM(CopyModeDescriptions, 7, "The processing mode \"%s\" copies all files located in the source directory to the destination directory. This mode creates a one-to-one copy of the original. No files are being compared.\r\n\r\nThis means, after mirroring the source directory, the destination directory contains exactly the same files and directories like the source directory.") \
  LIST(ProfilePriorityNames, EnumCount<TProfilePriority>()) \
  ITEM(ProfilePriorityNames, 0, "Very low profile priority") \
  ITEM(ProfilePriorityNames, 1, "Normal profile priority") \
  ITEM(ProfilePriorityNames, 2, "High profile priority") \
  ITEM(ProfilePriorityNames, 3, "Very high profile priority") \
  LIST(FileDialogFilters, 2) \
  ITEM(FileDialogFilters, 0, "All files|*.*|{ProductTitle} profiles|*{ExportExtension}") \
  ITEM(FileDialogFilters, 1, "All files|*.*|Batch files|*.sh") \
  LIST(CompressionLevelNames, CompressionLevels.size()) \
  ITEM(CompressionLevelNames, 0, "0 - Store") \
  ITEM(CompressionLevelNames, 1, "1 - Fastest") \
  ITEM(CompressionLevelNames, 2, "3 - Fast") \
  ITEM(CompressionLevelNames, 3, "5 - Normal") \
  ITEM(CompressionLevelNames, 4, "7 - Maximum") \
  ITEM(CompressionLevelNames, 5, "9 - Ultra") \
  LIST(CompressionMethodSubTitles, EnumCount<TCompressionFamily>()) \
  ITEM(CompressionMethodSubTitles, 0, "No compression. The data will be stored only.") \
  ITEM(CompressionMethodSubTitles, 1, "Two-stage, lossless LZSS-Huffman compression") \
  ITEM(CompressionMethodSubTitles, 2, "Three-stage compression using Burrows-Wheeler algorithm") \
  ITEM(CompressionMethodSubTitles, 3, "Faster and better version of LZSS-Huffman (Deflate)") \
  ITEM(CompressionMethodSubTitles, 4, "Very good but slow compression") \
  LIST(CompressionMethodDescriptions, EnumCount<TCompressionFamily>()) \
  ITEM(CompressionMethodDescriptions, 0, "The data will be stored only and not compressed at all.") \
  ITEM(CompressionMethodDescriptions, 1, "Deflate is a lossless compression algorithm. It is a combination of the LZ77 algorithm and Huffman coding. LZSS replaces repeating strings with a replacement symbol from a dictionary. This is followed by an entropy encoding by Huffman.") \
  ITEM(CompressionMethodDescriptions, 2, "The Burrows-Wheeler algorithm works in three stages: stage 1 (BWT) permutes the order of the characters and puts the individual blocks close together. Stage 2 (GST) transforms the local structure of the first stage into a global structure. Stage 3 (EC) transforms the indices of stage 2 into a bit sequence small as possible. Stage 3 finally compresses the data.") \
  ITEM(CompressionMethodDescriptions, 3, "LZMA is an algorithm with an average better compression rate than BZip2. LZMA uses a better version of the LZ77 algorithm, Markov chains and a range encoder. LZMA uses a dictionary and is some kind of advanced Deflate algorithm.") \
  ITEM(CompressionMethodDescriptions, 4, "PPMd is a static compression algorithm based on context modeling and prediction. PPMd does not use a dictionary but uses for every symbol stream a set of symbols from the previous symbol stream.") \
  LIST(EncryptionMethodNames, EnumCount<TZipEncryptionMethod>()) \
  ITEM(EncryptionMethodNames, 0, "AES-128") \
  ITEM(EncryptionMethodNames, 1, "AES-192") \
  ITEM(EncryptionMethodNames, 2, "AES-256") \
  ITEM(EncryptionMethodNames, 3, "Zip Crypto") \
  LIST(EncryptionMethodDescriptions, EnumCount<TZipEncryptionMethod>()) \
  ITEM(EncryptionMethodDescriptions, 0, "AES (128 bit) is an advanced block cipher published for the first time in 1998. AES is a symmetric encryption method. The key to decrypt can be found in 2^126.1 steps.") \
  ITEM(EncryptionMethodDescriptions, 1, "AES (192 bit) is an advanced block cipher published for the first time in 1998. AES is a symmetric encryption method. The key to decrypt can be found in 2^189.7 steps.") \
  ITEM(EncryptionMethodDescriptions, 2, "AES (256 bit) is an advanced block cipher published for the first time in 1998. AES is a symmetric encryption method. The key to decrypt can be found in 2^254.4 steps.") \
  ITEM(EncryptionMethodDescriptions, 3, "ZipCrypto is an encryption method used to protect files with a weak encryption algorithm. ZipCrypto was first introduced in version 6.2.0.1 of the PKZIP software, which was released in 1993.") \
  LIST(ArchiveNameKinds, 3) \
  ITEM(ArchiveNameKinds, 0, "Default (Name of the source directory)") \
  ITEM(ArchiveNameKinds, 1, "Date and time of creation time") \
  ITEM(ArchiveNameKinds, 2, "Custom format") \
  LIST(ProfilePropertyCaptions, 31) \
  ITEM(ProfilePropertyCaptions, 0, "Profile name") \
  ITEM(ProfilePropertyCaptions, 1, "Last run") \
  ITEM(ProfilePropertyCaptions, 2, "Next run") \
  ITEM(ProfilePropertyCaptions, 3, "Priority") \
  ITEM(ProfilePropertyCaptions, 4, "Setup type") \
  ITEM(ProfilePropertyCaptions, 5, "Source directory") \
  ITEM(ProfilePropertyCaptions, 6, "Folder size") \
  ITEM(ProfilePropertyCaptions, 7, "Destination directory") \
  ITEM(ProfilePropertyCaptions, 8, "Processing criterion") \
  ITEM(ProfilePropertyCaptions, 9, "Include subdirectories") \
  ITEM(ProfilePropertyCaptions, 10, "Processing interval") \
  ITEM(ProfilePropertyCaptions, 11, "Mode") \
  ITEM(ProfilePropertyCaptions, 12, "Also run ...") \
  ITEM(ProfilePropertyCaptions, 13, "Don't run on ...") \
  ITEM(ProfilePropertyCaptions, 14, "Rizeros of deleted files") \
  ITEM(ProfilePropertyCaptions, 15, "Rizero directory") \
  ITEM(ProfilePropertyCaptions, 16, "Show preview") \
  ITEM(ProfilePropertyCaptions, 17, "Group") \
  ITEM(ProfilePropertyCaptions, 18, "Use unbuffered file copy") \
  ITEM(ProfilePropertyCaptions, 19, "Transfer file attributes") \
  ITEM(ProfilePropertyCaptions, 20, "Process system files") \
  ITEM(ProfilePropertyCaptions, 21, "Process hidden files") \
  ITEM(ProfilePropertyCaptions, 22, "Process write protected files") \
  ITEM(ProfilePropertyCaptions, 23, "Overwrite write protected files") \
  ITEM(ProfilePropertyCaptions, 24, "Process empty directories") \
  ITEM(ProfilePropertyCaptions, 25, "Delete empty directories") \
  ITEM(ProfilePropertyCaptions, 26, "Ignore files older than") \
  ITEM(ProfilePropertyCaptions, 27, "Ignore files newer than") \
  ITEM(ProfilePropertyCaptions, 28, "Archive type") \
  ITEM(ProfilePropertyCaptions, 29, "Compression method") \
  ITEM(ProfilePropertyCaptions, 30, "Split archive") \
  LIST(SizeUnitNames, 9) \
  ITEM(SizeUnitNames, 0, "Byte") \
  ITEM(SizeUnitNames, 1, "KiB") \
  ITEM(SizeUnitNames, 2, "MiB") \
  ITEM(SizeUnitNames, 3, "GiB") \
  ITEM(SizeUnitNames, 4, "TiB") \
  ITEM(SizeUnitNames, 5, "PiB") \
  ITEM(SizeUnitNames, 6, "EiB") \
  ITEM(SizeUnitNames, 7, "ZiB") \
  ITEM(SizeUnitNames, 8, "YiB") \
  LIST(SizeUnitPrefixes, 9) \
  ITEM(SizeUnitPrefixes, 0, "B") \
  ITEM(SizeUnitPrefixes, 1, "Kibib") \
  ITEM(SizeUnitPrefixes, 2, "Mebib") \
  ITEM(SizeUnitPrefixes, 3, "Gibib") \
  ITEM(SizeUnitPrefixes, 4, "Tebib") \
  ITEM(SizeUnitPrefixes, 5, "Pebib") \
  ITEM(SizeUnitPrefixes, 6, "Exbib") \
  ITEM(SizeUnitPrefixes, 7, "Zebib") \
  ITEM(SizeUnitPrefixes, 8, "Yobib") \
  LIST(TimeUnitWords, 13) \
  ITEM(TimeUnitWords, 0, "and") \
  ITEM(TimeUnitWords, 1, "second") \
  ITEM(TimeUnitWords, 2, "seconds") \
  ITEM(TimeUnitWords, 3, "minute") \
  ITEM(TimeUnitWords, 4, "minutes") \
  ITEM(TimeUnitWords, 5, "hour") \
  ITEM(TimeUnitWords, 6, "hours") \
  ITEM(TimeUnitWords, 7, "day") \
  ITEM(TimeUnitWords, 8, "days") \
  ITEM(TimeUnitWords, 9, "month") \
  ITEM(TimeUnitWords, 10, "months") \
  ITEM(TimeUnitWords, 11, "year") \
  ITEM(TimeUnitWords, 12, "years") \
  LIST(ShortDayNames, 7) \
  ITEM(ShortDayNames, 0, "Sun") \
  ITEM(ShortDayNames, 1, "Mon") \
  ITEM(ShortDayNames, 2, "Tue") \
  ITEM(ShortDayNames, 3, "Wed") \
  ITEM(ShortDayNames, 4, "Thu") \
  ITEM(ShortDayNames, 5, "Fri") \
  ITEM(ShortDayNames, 6, "Sat") \
  LIST(LongDayNames, 7) \
  ITEM(LongDayNames, 0, "Sunday") \
  ITEM(LongDayNames, 1, "Monday") \
  ITEM(LongDayNames, 2, "Tuesday") \
  ITEM(LongDayNames, 3, "Wednesday") \
  ITEM(LongDayNames, 4, "Thursday") \
  ITEM(LongDayNames, 5, "Friday") \
  ITEM(LongDayNames, 6, "Saturday") \
  LIST(ShortMonthNames, 12) \
  ITEM(ShortMonthNames, 0, "Jan") \
  ITEM(ShortMonthNames, 1, "Feb") \
  ITEM(ShortMonthNames, 2, "Mar") \
  ITEM(ShortMonthNames, 3, "Apr") \
  ITEM(ShortMonthNames, 4, "May") \
  ITEM(ShortMonthNames, 5, "Jun") \
  ITEM(ShortMonthNames, 6, "Jul") \
  ITEM(ShortMonthNames, 7, "Aug") \
  ITEM(ShortMonthNames, 8, "Sept") \
  ITEM(ShortMonthNames, 9, "Oct") \
  ITEM(ShortMonthNames, 10, "Nov") \
  ITEM(ShortMonthNames, 11, "Dec") \
  LIST(LongMonthNames, 12) \
  ITEM(LongMonthNames, 0, "January") \
  ITEM(LongMonthNames, 1, "February") \
  ITEM(LongMonthNames, 2, "March") \
  ITEM(LongMonthNames, 3, "April") \
  ITEM(LongMonthNames, 4, "May") \
  ITEM(LongMonthNames, 5, "June") \
  ITEM(LongMonthNames, 6, "July") \
  ITEM(LongMonthNames, 7, "August") \
  ITEM(LongMonthNames, 8, "September") \
  ITEM(LongMonthNames, 9, "October") \
  ITEM(LongMonthNames, 10, "November") \
  ITEM(LongMonthNames, 11, "December") \
  LIST(IntroStepTexts, 9) \
  ITEM(IntroStepTexts, 0, "Create a new profile") \
  ITEM(IntroStepTexts, 1, "Click on \"Express setup\"") \
  ITEM(IntroStepTexts, 2, "Click on \"Forward\"") \
  ITEM(IntroStepTexts, 3, "Select a source directory") \
  ITEM(IntroStepTexts, 4, "Select a destination directory") \
  ITEM(IntroStepTexts, 5, "Choose a processing interval") \
  ITEM(IntroStepTexts, 6, "Choose a copy mode") \
  ITEM(IntroStepTexts, 7, "Choose a profile name") \
  ITEM(IntroStepTexts, 8, "Save the profile") \
  TEXT(IntroHintProfileView, "Here you can change the profile view") \
  TEXT(IntroHintReports, "Here you can view all saved reports") \
  TEXT(IntroHintGroups, "For a better overview, you can organize your profiles in profile groups") \
  TEXT(IntroHintSearch, "If you are looking for a specific profile, you will find it with this search") \
  TEXT(IntroHintContact, "Stay up-to-date, contact the developer for help and find some information") \
  TEXT(sHide, "Minimise {ProductTitle} to tray") \
  TEXT(sShow, "Show {ProductTitle}") \
  LIST(LanguageNames, EnumCount<TLanguageList>()) \
  ITEM(LanguageNames, 0, "German") \
  ITEM(LanguageNames, 1, "English") \
  ITEM(LanguageNames, 2, "French") \
  ITEM(LanguageNames, 3, "Italian") \
  ITEM(LanguageNames, 4, "Romanian")
// clang-format on

// Lists bound to an enumeration have one entry per member, in member order,
// and take their count from it (a missing entry stops the build). Day names
// start with Sunday, month names with January.
struct TGeneralTables {
  // Several lists are read in parallel or by a fixed pattern. CompressionLevelNames[i] names the
  // level CompressionLevels[i], so index 3 is level 5, "5 - Normal", and a change to one needs the
  // same change to the other. SizeUnitNames and SizeUnitPrefixes share their index, with 2 for
  // "MiB" and "Mebib". TimeUnitWords starts with "and", followed by pairs of singular and plural:
  // unit k, counted from 0 for seconds, sits at 2k + 1 and 2k + 2, so minutes take 3 and 4.
  // BuildTexts addresses some entries by number too, so reordering copy modes, comparison methods
  // or file filters means adjusting it.
  KV_TEXT_RECORD(TGeneralTables)
};
// Functions that make a single lookup use the returned pointer within one expression, as
// CopyModeDisplayName does. Those that choose between lists or copy many of them, such as
// CompressionFamilyText and InstallSharedTexts, keep it in a local variable, which holds the
// record alive and makes all the reads come from the same one. A reference to a list or an entry
// must not be kept beyond the life of the pointer it was reached through.
inline std::shared_ptr<const TGeneralTables> GeneralTables() {
  // The callers dereference the result without testing it, so they count on a record being there.
  // What comes back is the record current at the time of the call, which is why the wrapped refill
  // in GeneralTablesRecordEntry runs before the names are handed to the shared library.
  return TTextRecordHolder<TGeneralTables>::Current();
}

// The entry of a list bound to enumeration E for Value; empty for a value
// outside the enumeration (a damaged file, a list box with nothing chosen).
// Every read of such a list by a member goes through it.
template <typename E, std::size_t N>
QString EnumListEntry(const std::array<QString, N> &List, E Value) {
  // N comes from the list and E from the value, so pairing a list with an enumeration of another
  // size stops the build: CopyModeNames has eight entries and can't be read with one of the five
  // compression families. Only the counts are compared, though. TFileComparisonTypes has eight
  // members as well, so CopyModeNames read with a comparison type would compile and return an
  // unrelated name. The caller must therefore still pair each list with its own enumeration.
  static_assert(N == std::size_t(EnumCount<E>()), "a list bound to E has one entry per member");
  // The value may have been cast from an arbitrary number, as EncryptionMethodText does with its
  // index, so it can't be assumed to be one of the members. It is kept as a signed int so that a
  // negative number, such as the -1 of an empty selection, still looks negative to the range test.
  const int ordinal = static_cast<int>(Value);
  // The test must come before the index is used, because std::array doesn't check its subscript
  // and -1 converted to std::size_t would be a huge position. With CopyModeNames, ordinal 7 gives
  // "Mirror copy", while 8 and -1 give an empty string. The entry is returned by value, so the
  // result remains usable after the record it came from has been released. An empty result can
  // also mean that the entry itself has no text, so it doesn't prove that the value was out of
  // range.
  return IsEnumOrdinal<E>(ordinal) ? List[std::size_t(ordinal)] : QString();
}

// The display name of a copy mode in the language in force ("Simple copy"),
// empty for a value outside the enumeration.
QString CopyModeDisplayName(TCopyModes Mode);
// The compression family of a 7z or ZIP method by its stored name ("m7Lzma",
// "mzDeflate64", ...); -1 for an unknown name.
int CompressionMethodFamily(const QString &MethodName);
// The short or long text of compression family Family; a family beyond the
// list answers the text of the first.
QString CompressionFamilyText(int Family, bool Short);
// The short or long text of a method's family; empty for an unknown method.
QString CompressionMethodText(const QString &MethodName, bool Short);
// The description of an encryption method by its ordinal; empty for none.
QString EncryptionMethodText(int Index);
// A filter of the tables or the message texts ("All files|*.*|Text
// files|*.txt": description and patterns in turn) in the form Qt's file
// dialogues take ("All files (*);;Text files (*.txt)"); "*.*" becomes "*",
// which also matches names without a dot.
QString FileDialogFilterToQt(const QString &Filter);
// Hands the day and month names, size units and time words of the tables in
// force to the shared library, whose formatters sit below this subsystem.
void InstallSharedTexts();
// The registry entry of the tables: a refill also hands the new names to the
// shared library.
TTextRecordEntry GeneralTablesRecordEntry();
