// The shared vocabulary is a stored format: every member name, its order and
// its spelling must match what existing files and command lines hold. The key
// lists of the fixtures were taken from the key tables of the file formats.
#include "shared/date_format.h"
#include "shared/diff_enums_types.h"
#include "shared/diff_variables.h"
#include "shared/hook_record.h"
#include "shared/profiles_types.h"
#include "support/program_setting_keys.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>

#include <cstdio>
#include <gtest/gtest.h>

namespace {

// Pins the names, order and lookup of the enumerations that are stored as text, and the constants
// built on them. The typed tests send each type of AllEnums through name and ordinal and back.
// Fixed lists and fixture files then supply the expected names from outside the code, because a
// round trip alone still passes after a member is renamed or moved. The last groups check date
// tokens, default texts and program constants. ReadFixtureLines returns an empty list when a
// fixture cannot be opened, so its caller asserts the number of lines before comparing them.
QStringList ReadFixtureLines(const QString &Name) {
  QFile file(QStringLiteral(KOVRA_FIXTURES_DIR "/enums/") + Name);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    return {};
  return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Turns "imManual" into "IMmANUAL", a mixed spelling that neither toLower nor toUpper produces.
// Digits and underscores have no case and stay as they are.
QString SwapCase(const QString &Text) {
  QString result = Text;
  for (QChar &c : result)
    c = c.isUpper() ? c.toLower() : c.toUpper();
  return result;
}

} // namespace

// ---------------------------------------------------------------------------
// Round trips over every enumeration of the vocabulary.

template <typename T> class EnumRoundTrip : public ::testing::Test {};

using AllEnums = ::testing::Types<
    TEventLogging, TProcessTypes, TCopyModes, TIntervalModes, TProcessPreparingError,
    TRemovableMediaAutoRunTypes, TSaveFileListToFileType, TCurrentView, TNotificationTypes,
    TTempDirType, TFileComparisonTypes, TFileComparisonLogics, TFileDifferenceType,
    TUpdateCheckResponse, TIntro_Steps, TMessagesToReset, TFormatSettingsDefaults, TImageListType,
    TProfileGroupPosition, TTimeZoneCorrectionComparisonModes, TProfileExecutationType,
    TToolBarPosition, TCompressFileMode, TListTypeOption, TPathParseResponse, TDayOfWeek,
    TDateHelper, TRunProfileOnStartStop, TSearchOptions, TArchitectureList, TUpdateChannels,
    T7zCompressionMethod, TZipCompressionMethod, TZipEncryptionMethod, TTokens_DateTime,
    TTokens_Extra, TTokens_ExtendedPaths, TTokens_SourceDestData, TIniSections, TIniProgramSettings,
    TIniProfileSettings, TIniStatistic, TProfileNodeState, TProfileFavouriteState,
    TProfileToggleState, TRunAppOn, TLanguageList>;
// Each type in the list gets its own run of every TYPED_TEST below, so a new enumeration is
// covered by adding it to AllEnums.
TYPED_TEST_SUITE(EnumRoundTrip, AllEnums);

TYPED_TEST(EnumRoundTrip, EveryMemberReadsBackFromItsNameInAnyCase) {
  using T = TypeParam;
  // With a count of zero the loop would check nothing and the test would pass.
  ASSERT_GT(EnumCount<T>(), 0);
  QSet<QString> seen;
  for (int i = 0; i < EnumCount<T>(); ++i) {
    const T member = static_cast<T>(i);
    const QString name = EnumToName(member);
    ASSERT_FALSE(name.isEmpty()) << i;
    // A lookup without case returns the first match: two names equal but for
    // case would make the second member unreadable.
    EXPECT_FALSE(seen.contains(name.toLower())) << name.toStdString();
    seen.insert(name.toLower());
    for (const QString &stored : {name, name.toLower(), name.toUpper(), SwapCase(name)}) {
      EXPECT_EQ(i, NameToOrdinal<T>(stored)) << stored.toStdString();
      // The default passed in is the member mirrored from the other end, so a failed lookup
      // returns a different one: with the eight copy modes, i = 2 passes member 5. In an
      // enumeration with an odd count the middle member mirrors onto itself, and there the ordinal
      // check above catches the failure, because it would see -1.
      EXPECT_EQ(member, NameToEnum(stored, static_cast<T>(EnumCount<T>() - 1 - i)))
          << stored.toStdString();
    }
  }
}

TYPED_TEST(EnumRoundTrip, NoMemberGivesTheDefault) {
  using T = TypeParam;
  // The last member serves as default because it differs from member 0, whose name the altered
  // spellings below are made from. A lookup that wrongly accepted one of them would return member
  // 0 and show up, provided the type has more than one member.
  const T fallback = static_cast<T>(EnumCount<T>() - 1);
  const QString first = EnumNameByOrdinal<T>(0);
  // Names must match in full: no trimming of blanks, no match on a longer or shorter text, and a
  // number is not read as an ordinal.
  const QStringList unknown = {
      QString(),
      QStringLiteral("no-such-member"),
      QLatin1Char(' ') + first,
      first + QLatin1Char(' '),
      first + QLatin1Char('x'),
      first.mid(1),
      QStringLiteral("0"),
  };
  for (const QString &stored : unknown) {
    EXPECT_EQ(-1, NameToOrdinal<T>(stored)) << stored.toStdString();
    EXPECT_EQ(fallback, NameToEnum(stored, fallback)) << stored.toStdString();
  }
  // Both ends are tried, one below the first member and one past the last. An ordinal without a
  // member has no name and falls back to the default.
  EXPECT_TRUE(EnumToName(static_cast<T>(-1)).isEmpty());
  EXPECT_TRUE(EnumToName(static_cast<T>(EnumCount<T>())).isEmpty());
  EXPECT_EQ(fallback, OrdinalToEnum<T>(-1, fallback));
  EXPECT_EQ(fallback, OrdinalToEnum<T>(EnumCount<T>(), fallback));
  // Ordinal 0 is a valid member and must not be taken for "nothing found".
  EXPECT_EQ(static_cast<T>(0), OrdinalToEnum<T>(0, fallback));
}

TEST(EnumNames, StoredNamesOfTheCopyModes) {
  // "_Mirroring" in any case is the member; without its underscore it is none.
  EXPECT_EQ(TCopyModes::_Mirroring, NameToEnum(u"_Mirroring", TCopyModes::_SimpleCopy));
  EXPECT_EQ(TCopyModes::_Mirroring, NameToEnum(u"_mirroring", TCopyModes::_SimpleCopy));
  EXPECT_EQ(TCopyModes::_SimpleCopy, NameToEnum(u"Mirroring", TCopyModes::_SimpleCopy));
  EXPECT_EQ(TCopyModes::_Move, NameToEnum(u"_move", TCopyModes::_SimpleCopy));
  EXPECT_EQ(TCopyModes::_SimpleCopy, NameToEnum(u"Move", TCopyModes::_SimpleCopy));
  // psInactive has no leading underscore, so this covers the other style of member name, stored
  // here in capitals only.
  EXPECT_EQ(psInactive, NameToEnum(u"PSINACTIVE", psActive));
  EXPECT_EQ(QStringLiteral("_Mirroring"), EnumToName(TCopyModes::_Mirroring));
}

TEST(EnumNames, OnlyAsciiLettersFoldCase) {
  // Unicode folding would map the long s and the Kelvin sign onto "s" and "k".
  EXPECT_EQ(-1, NameToOrdinal<TIniStatistic>(QStringView(u"error\u017F")));
  // The Kelvin sign lowercases to a plain "k" in Unicode, which would turn this text into "kform".
  // That is no section name either, so only the result -1 is fixed here.
  EXPECT_EQ(-1, NameToOrdinal<TIniSections>(QStringView(u"\u212Aform")));
  EXPECT_EQ(-1, NameToOrdinal<TIniProfileSettings>(QStringView(u"\u0130nterval")));
  // Shows that ASCII capitals do fold, so the refusals above do not come from a lookup that
  // respects case.
  EXPECT_EQ(static_cast<int>(TIniStatistic::errors), NameToOrdinal<TIniStatistic>(u"ERRORS"));
}

// ---------------------------------------------------------------------------
// Member lists in stored order.

TEST(EnumNames, ListsInOrdinalOrder) {
  // The position in an expected list is the ordinal, so inserting or moving a member fails here
  // even if every name still exists. Spellings such as "cfmIndividial" and "profilelistcolums"
  // belong to the stored format: changing them would leave the names in existing files unreadable.
  // The type field is there only to label a failure.
  struct Case {
    const char *type;
    QStringList actual;
    QStringList expected;
  } cases[] = {
      {"TCopyModes",
       EnumNameList<TCopyModes>(),
       {"_SimpleCopy", "_ExactCopy", "_Move", "_ExactMove", "_Compress", "_ExactCompress",
        "_Synchronise", "_Mirroring"}},
      {"TIntervalModes",
       EnumNameList<TIntervalModes>(),
       {"imManual", "imEveryMinutes", "imEveryHours", "imOnceDay", "imEveryDays", "imFilesChange"}},
      {"TFileComparisonTypes",
       EnumNameList<TFileComparisonTypes>(),
       {"fcNone", "fcFileCreationDate", "fcLastModificationDate", "fcLastAccessDate", "fcFileSize",
        "fcArchiveBit", "fcBinary", "fcHash"}},
      {"TCompressFileMode", EnumNameList<TCompressFileMode>(), {"cfmAll", "cfmIndividial"}},
      {"TProfileNodeState",
       EnumNameList<TProfileNodeState>(),
       {"psActive", "psError", "psInactive", "psPathInvalid", "psPaused", "psPreparing",
        "psRunning", "psScheduled", "psStopped", "psWaiting", "psUnknown"}},
      {"TLanguageList", EnumNameList<TLanguageList>(), {"DE", "EN", "FR", "IT", "RO"}},
      {"T7zCompressionMethod",
       EnumNameList<T7zCompressionMethod>(),
       {"m7Copy", "m7Lzma", "m7BZip2", "m7Ppmd", "m7Deflate", "m7Deflate64"}},
      {"TZipCompressionMethod",
       EnumNameList<TZipCompressionMethod>(),
       {"mzCopy", "mzDeflate", "mzDeflate64", "mzBZip2", "mzLzma", "mzPpmd"}},
      {"TZipEncryptionMethod",
       EnumNameList<TZipEncryptionMethod>(),
       {"emAes128", "emAes192", "emAes256", "emZipCrypto"}},
      {"TMessagesToReset",
       EnumNameList<TMessagesToReset>(),
       {"showsilentmodedlg", "showrestartdlg", "showprofilesettingsdlg", "toomanyfilesdlg",
        "showcrasheddlg", "showoptionsdlg"}},
      {"TIniSections",
       EnumNameList<TIniSections>(),
       {"settings", "profilegroupsubs", "profilelistcolums", "profilelistcolumspositions", "update",
        "form", "logform", "previewform", "includeexcludeform", "detailsform",
        "messagedialogstates", "mail", "stats"}},
      {"TIniStatistic",
       EnumNameList<TIniStatistic>(),
       {"errors", "deleted", "copied", "moved", "archived", "dirscopied", "dirscreated",
        "dirsdeleted", "dirsmoved", "copiedsize", "deletedsize", "movedsize", "archivedsize",
        "backupedsize", "wpr", "emailssent", "filesbackuped"}},
      {"TProcessPreparingError",
       EnumNameList<TProcessPreparingError>(),
       {"ppeNone",
        "ppeProfileIllegalChars",
        "ppeSourceDirIsDestDir",
        "ppe7zDLLNotFound",
        "ppe7zDLLOutdated",
        "ppe7zDLLNotOfficial",
        "ppeSourceDirDoesNotExist",
        "ppeCanNotWriteToSourceOrDest",
        "ppeCanNotWriteToFileListDir",
        "ppeRunExcludedForThisDay",
        "ppeSourceDirNameDoesNotMatch",
        "ppeDestinationDirNameDoesNotMatch",
        "ppeUnknownPathIssue",
        "ppeProfileCancelled",
        "ppeProfileCanelledOnFileCountDialog",
        "ppeProfileCancelledOnReallyWantDialog",
        "ppeProfileFileListEmpty",
        "ppeProfileNotExisting",
        "ppeGeneralProfileIssue",
        "ppeRizeroDirectoryNotSet",
        "ppeProfileStateInactive",
        "ppeSourceDirNotValid",
        "ppeDestDirNotValid",
        "ppeRizeroDirNotValid",
        "ppeSetSaveFileListToFileDirNotValid",
        "ppeRunBeforeProfileError"}},
  };
  // EXPECT lets the loop go on, so one run reports every list that differs.
  for (const Case &c : cases)
    EXPECT_EQ(c.expected, c.actual) << c.type;
}

TEST(EnumNames, PreparingErrorOrdinals) {
  // 26 members have the ordinals 0 to 25, so this count and the check of the last member below
  // have to change together.
  EXPECT_EQ(26, EnumCount<TProcessPreparingError>());
  EXPECT_EQ(0, static_cast<int>(ppeNone));
  // The neighbours 14 and 15 are spelled differently, "Canelled" and "Cancelled". Both spellings
  // are fixed, and the lookup at the end uses the first one in lower case.
  EXPECT_EQ(14, static_cast<int>(ppeProfileCanelledOnFileCountDialog));
  EXPECT_EQ(15, static_cast<int>(ppeProfileCancelledOnReallyWantDialog));
  EXPECT_EQ(25, static_cast<int>(ppeRunBeforeProfileError));
  EXPECT_EQ(ppeProfileCanelledOnFileCountDialog,
            NameToEnum(u"ppeprofilecanelledonfilecountdialog", ppeNone));
}

// ---------------------------------------------------------------------------
// INI vocabularies against the key tables of the file formats.

TEST(IniVocabulary, ProfileKeysMatchTheFileFormatInOrder) {
  const QStringList expected = ReadFixtureLines(QStringLiteral("profile_setting_keys.txt"));
  // Stops here when the fixture is missing, since the reader then returns an empty list. Adding a
  // profile key means changing the fixture, this number and the enumeration together.
  ASSERT_EQ(107, expected.size());
  // Compared unsorted, because the order of the profile keys is part of what is checked.
  EXPECT_EQ(expected, EnumNameList<TIniProfileSettings>());
}

TEST(IniVocabulary, ProgramKeysAreTheKeysOfTheSettingsFile) {
  QStringList expected = testsupport::ProgramSettingKeyNames();
  ASSERT_EQ(115, expected.size());
  QStringList actual = EnumNameList<TIniProgramSettings>();
  // Both sides are sorted because only the set of program keys is compared here, not their order.
  // Sorting keeps duplicates, so a key listed twice still makes the lists differ.
  expected.sort();
  actual.sort();
  EXPECT_EQ(expected, actual);
}

TEST(IniVocabulary, KeyFunctionsGiveTheStoredNames) {
  // Calls each key function with chosen members, among them pairs that are easily confused:
  // "startminimised" and "startminimized" are two separate keys, and "LC" and "LI" keep their
  // capitals.
  struct Case {
    QString actual;
    const char *expected;
  } cases[] = {
      {IniSectionName(TIniSections::settings), "settings"},
      {IniSectionName(TIniSections::profilelistcolums), "profilelistcolums"},
      {IniSectionName(TIniSections::profilelistcolumspositions), "profilelistcolumspositions"},
      {IniSectionName(TIniSections::stats), "stats"},
      {ProgramSettingKey(TIniProgramSettings::language), "language"},
      {ProgramSettingKey(TIniProgramSettings::startminimised), "startminimised"},
      {ProgramSettingKey(TIniProgramSettings::startminimized), "startminimized"},
      {ProgramSettingKey(TIniProgramSettings::archivcompressetmpfile), "archivcompressetmpfile"},
      {ProgramSettingKey(TIniProgramSettings::LC), "LC"},
      {ProgramSettingKey(TIniProgramSettings::LI), "LI"},
      {ProgramSettingKey(TIniProgramSettings::notloginrequired), "notloginrequired"},
      {ProgramSettingKey(TIniProgramSettings::emailreportcopyingerrors),
       "emailreportcopyingerrors"},
      {ProfileSettingKey(TIniProfileSettings::setup), "setup"},
      {ProfileSettingKey(TIniProfileSettings::includesubdirecories), "includesubdirecories"},
      {ProfileSettingKey(TIniProfileSettings::transfersourcestructur), "transfersourcestructur"},
      {ProfileSettingKey(TIniProfileSettings::archivecompressmethod7z), "archivecompressmethod7z"},
      {ProfileSettingKey(TIniProfileSettings::profiletorunafterprofilefinalisationguid),
       "profiletorunafterprofilefinalisationguid"},
      {StatisticKey(TIniStatistic::errors), "errors"},
      {StatisticKey(TIniStatistic::filesbackuped), "filesbackuped"},
      {MessageDialogStateKey(TMessagesToReset::toomanyfilesdlg), "toomanyfilesdlg"},
      {SevenZipCompressionMethodName(m7Deflate64), "m7Deflate64"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(QLatin1String(c.expected), c.actual);
  // Fixes single positions inside the long lists. With 107 profile keys the ordinals run from 0 to
  // 106, so guid at 105 is the last but one, while filesbackuped at 16 is the last of the 17
  // statistic names.
  EXPECT_EQ(11, static_cast<int>(TIniProfileSettings::includesubdirecories));
  EXPECT_EQ(12, static_cast<int>(TIniProfileSettings::transfersourcestructur));
  EXPECT_EQ(105, static_cast<int>(TIniProfileSettings::guid));
  EXPECT_EQ(16, static_cast<int>(TIniStatistic::filesbackuped));
  // A key is also found again from a file written with other letter case.
  EXPECT_EQ(static_cast<int>(TIniProgramSettings::LC), NameToOrdinal<TIniProgramSettings>(u"lc"));
}

// ---------------------------------------------------------------------------
// Tokens.

TEST(Tokens, WrittenInBracesWithoutTheUnderscore) {
  // TokenName drops the leading underscore of the member, and TokenText puts the result in braces:
  // _yyyy becomes "yyyy" and then "{yyyy}".
  EXPECT_EQ(QStringLiteral("{yyyy}"), TokenText(TTokens_DateTime::_yyyy));
  EXPECT_EQ(QStringLiteral("yyyy"), TokenName(TTokens_DateTime::_yyyy));
  EXPECT_EQ(QStringLiteral("{n}"), TokenText(TTokens_DateTime::_n));
  EXPECT_EQ(QStringLiteral("{profilename}"), TokenText(TTokens_Extra::_profilename));
  EXPECT_EQ(QStringLiteral("{filelistdirectory}"),
            TokenText(TTokens_ExtendedPaths::_filelistdirectory));
  EXPECT_EQ(QStringLiteral("{destinationpath}"),
            TokenText(TTokens_SourceDestData::_destinationpath));
}

TEST(Tokens, DateTimeTokenNamesAreTheirDateFormats) {
  // Friday, 4 March 2005, 07:08:09: every field differs from its padded form.
  const TDateTime value = DateTimeValue::EncodeDateTime(2005, 3, 4, 7, 8, 9);
  TFormatSettings settings;
  // Entry i belongs to the token with ordinal i. The list therefore follows the order of
  // TTokens_DateTime, for example "04" and then "4" for the padded and the plain day.
  const char *expected[] = {"Friday", "Fri", "04", "4",  "March", "Mar", "03", "3",
                            "2005",   "05",  "07", "08", "09",    "7",   "8"};
  // Asserted before the loop, which runs to the count of the enumeration and would otherwise read
  // past the end of the array once a token is added.
  ASSERT_EQ(static_cast<int>(std::size(expected)), EnumCount<TTokens_DateTime>());
  for (int i = 0; i < EnumCount<TTokens_DateTime>(); ++i) {
    const auto token = static_cast<TTokens_DateTime>(i);
    // The bare token name is handed over as the format string itself. A new date token therefore
    // needs a name that FormatDateTime understands.
    EXPECT_EQ(QString::fromLatin1(expected[i]), FormatDateTime(TokenName(token), value, settings))
        << TokenText(token).toStdString();
  }
}

TEST(Tokens, DefaultTextsAreMadeOfTokens) {
  // The default is the stored text "{sourcefilename}, {destinationfilename}". Building the
  // expected value from TokenText makes the test fail when a token is renamed but the default text
  // is not.
  EXPECT_EQ(TokenText(TTokens_SourceDestData::_sourcefilename) + QStringLiteral(", ") +
                TokenText(TTokens_SourceDestData::_destinationfilename),
            QString(GlobalVars::DefaultFileListCustomFormat));
  // Spelled out, this is "{destinationpath}{profilename}-{dddd}-{mmmm}-{yyyy}.html". Nothing
  // stands between the path and the profile name.
  EXPECT_EQ(TokenText(TTokens_SourceDestData::_destinationpath) +
                TokenText(TTokens_Extra::_profilename) + QLatin1Char('-') +
                TokenText(TTokens_DateTime::_dddd) + QLatin1Char('-') +
                TokenText(TTokens_DateTime::_mmmm) + QLatin1Char('-') +
                TokenText(TTokens_DateTime::_yyyy) + QStringLiteral(".html"),
            QString(GlobalVars::DefaultSaveReportPath));
}

// ---------------------------------------------------------------------------
// Program constants.

TEST(ProgramConstants, NativeFolderAndProgramNames) {
  using namespace DiffVariables;
  // With the closing "/" a file name can be appended directly. A backslash would be an ordinary
  // character in a Linux file name and not a separator.
  for (QLatin1StringView folder : {SettingsFolderName, LogsFolderName, SystemLogsFolderName,
                                   MetaFolderName, ProfileMetaFolderName, PresetMetaFolderName}) {
    EXPECT_TRUE(folder.endsWith(QLatin1Char('/'))) << folder.data();
    EXPECT_FALSE(folder.contains(QLatin1Char('\\'))) << folder.data();
  }
  for (QLatin1StringView program :
       {MainProgramFileName, SendMailProgramFileName, UpdaterProgramFileName, HelpProgramFileName,
        SettingsConverterProgramFileName, CommandClientProgramFileName}) {
    // File names on Linux depend on case, so one capital letter would name a different program.
    EXPECT_EQ(QString(program).toLower(), QString(program));
    EXPECT_FALSE(program.endsWith(QLatin1String(".exe")));
  }
  // The main program must not collide with the portable settings folder beside it.
  EXPECT_NE(QString(MainProgramFileName) + QLatin1Char('/'), QString(SettingsFolderName));
  EXPECT_EQ(QStringLiteral("7z.so"), QString(SevenZipLibraryFileName));
}

TEST(ProgramConstants, HiddenConstantsHaveTheirForms) {
  using namespace DiffVariables;
  const QString instance(SingleInstanceName);
  // A UUID in braces has 38 characters: 32 hex digits, 4 hyphens and 2 braces. The length matters
  // because the parser used below also accepts the form without braces.
  EXPECT_EQ(38, instance.size());
  EXPECT_EQ(instance.toUpper(), instance);
  // fromString gives a null UUID for text it cannot parse, so this checks the form as well as the
  // value.
  EXPECT_FALSE(QUuid::fromString(instance).isNull());
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^[a-z]+#[0-9A-F]{12}$"))
                  .match(QString(RestartMarker))
                  .hasMatch());
  // Together with the pattern this leaves 8 letters before the sign: 8 + 1 + 12 = 21.
  EXPECT_EQ(21, QString(RestartMarker).size());
  EXPECT_NE(0u, CopyDataIdentifier);
  EXPECT_FALSE(QString(UpdateHost).isEmpty());
  EXPECT_FALSE(QString(WebHost).isEmpty());
}

TEST(ProgramConstants, AcceptedLibraryDigests) {
  const QStringList digests = DiffVariables::Accepted7zLibraryDigests();
  ASSERT_FALSE(digests.isEmpty());
  // A SHA-256 digest is 32 bytes, hence 64 hex digits. They have to be lower case because toHex
  // writes them that way and the contains call below compares with case.
  const QRegularExpression form(QStringLiteral("^[0-9a-f]{64}$"));
  for (const QString &digest : digests)
    EXPECT_TRUE(form.match(digest).hasMatch()) << digest.toStdString();

  // The installed library is only reported: another architecture or a
  // distribution update has another digest, which the setting
  // "accepted7zdigests" accepts; that is no fault of the program.
  QFile library(QString(DiffVariables::SevenZipSystemLibraryPath));
  // A machine without the library passes the test, since only the form of the built-in digests is
  // required.
  if (!library.open(QIODevice::ReadOnly)) {
    std::printf("[ info     ] the distribution's 7z.so is not installed\n");
    return;
  }
  QCryptographicHash hash(QCryptographicHash::Sha256);
  // Reads the file through to its end and returns false if that fails, so a digest of half a file
  // is not reported.
  ASSERT_TRUE(hash.addData(&library));
  const QString installed = QString::fromLatin1(hash.result().toHex());
  std::printf("[ info     ] installed 7z.so SHA-256 %s: %s\n", qPrintable(installed),
              digests.contains(installed) ? "a built-in accepted build"
                                          : "not built in; accept it through the setting");
  // Puts the digest into the XML or JSON report of GoogleTest, where it can be read without the
  // console output.
  RecordProperty("installed7zdigest", installed.toStdString());
}

TEST(ProgramConstants, LanguageCodes) {
  // The index is the ordinal in TLanguageList, whose order is DE, EN, FR, IT, RO. So 4 is the last
  // valid index, and 5, like -1, gives an empty text.
  EXPECT_EQ(QStringLiteral("DE"), LanguageCode(0));
  EXPECT_EQ(QStringLiteral("EN"), LanguageCode(1));
  EXPECT_EQ(QStringLiteral("RO"), LanguageCode(4));
  EXPECT_TRUE(LanguageCode(-1).isEmpty());
  EXPECT_TRUE(LanguageCode(5).isEmpty());
  EXPECT_EQ(TLanguageMeta::TLanguageList::FR, NameToEnum(u"fr", TLanguageList::EN));
}

// Both arguments go into one arg call. Chained calls would first insert "a%2" and then replace
// that "%2" as well, giving "ab" where the first name belongs.
TEST(ProgramConstants, SystemLogTextsFillInOnePass) {
  // A placeholder inside an argument stays as it is.
  EXPECT_EQ(QStringLiteral("Profile \"a%2\" duplicated to \"b\""),
            GlobalVars::SysLogProfileDuplicated.arg(QStringLiteral("a%2"), QStringLiteral("b")));
  EXPECT_EQ(QStringLiteral("Kovra Rizero starting"),
            GlobalVars::SysLogProgramStarting.arg(DiffVariables::ProductTitle));
  // The numbers are turned into strings first because the form of arg that fills several places in
  // one pass takes strings only.
  EXPECT_EQ(QStringLiteral("Program settings saved in 12 milliseconds (34 ticks)"),
            GlobalVars::SysLogProgramSettingsSaved.arg(QString::number(12), QString::number(34)));
}

TEST(ProgramConstants, VersionInfoIsOneInstance) {
  // The version object is shared by the whole process, so the scope is set up before the first
  // change; otherwise the build "1" would still be there for later tests.
  const TRestoreScope version(AppVersionInfo());
  AppVersionInfo().sBuild = QStringLiteral("1");
  // Equal addresses prove that two calls return the same object. The next check reads through one
  // call what was written through another.
  EXPECT_EQ(&AppVersionInfo(), &AppVersionInfo());
  EXPECT_EQ(QStringLiteral("1"), AppVersionInfo().sBuild);
}
