// The shared vocabulary of every program of the suite: the enumerations whose
// member names are written to files and command lines, and the one mechanism
// that turns a member into its name and a stored name back into a member.
// Each enumeration is declared from a single member list (an X-macro), so the
// C++ member and the text written to a file can never drift apart: a mistyped
// name would silently break files written by other versions.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <string_view>

// Name table of an enumeration: specialised by KV_DECLARE_ENUM for every type.
template <typename T> struct TEnumNames;

#define KV_ENUM_MEMBER_(name) name,
#define KV_ENUM_NAME_(name) std::string_view(#name),

// Enumerations whose members carry a type prefix (ppeNone, cfmAll)
// are plain enums, usable unqualified.
#define KV_DECLARE_ENUM(Type, LIST)                                                                \
  enum Type : int { LIST(KV_ENUM_MEMBER_) };                                                       \
  template <> struct TEnumNames<Type> { static constexpr std::array Names{LIST(KV_ENUM_NAME_)}; }

// Vocabularies whose members are plain words or begin with "_" (key names,
// tokens, language codes) are scoped, so that "errors" or "_d" never leak
// into the global namespace.
#define KV_DECLARE_ENUM_CLASS(Type, LIST)                                                          \
  enum class Type : int { LIST(KV_ENUM_MEMBER_) };                                                 \
  template <> struct TEnumNames<Type> { static constexpr std::array Names{LIST(KV_ENUM_NAME_)}; }

namespace EnumNamesDetail {
// The position of Name in Names compared as identifiers (ASCII letters without
// regard to case, nothing trimmed); -1 when no entry matches.
int OrdinalOf(const std::string_view *Names, int Count, QStringView Name);
} // namespace EnumNamesDetail

// Number of members of an enumeration.
template <typename T> constexpr int EnumCount() {
  return static_cast<int>(TEnumNames<T>::Names.size());
}

// True when Ordinal is the ordinal of a member of T.
template <typename T> constexpr bool IsEnumOrdinal(int Ordinal) {
  return Ordinal >= 0 && Ordinal < EnumCount<T>();
}

// The member name of an ordinal, exactly as stored; empty for no member.
template <typename T> QString EnumNameByOrdinal(int Ordinal) {
  if (!IsEnumOrdinal<T>(Ordinal))
    return QString();
  const std::string_view name = TEnumNames<T>::Names[static_cast<size_t>(Ordinal)];
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// The member name of a value, exactly as stored (case and leading "_" kept);
// empty for a value outside the members.
template <typename T> QString EnumToName(T Value) {
  return EnumNameByOrdinal<T>(static_cast<int>(Value));
}

// The ordinal of a stored name, compared without regard to case; -1 when the
// name matches no member.
template <typename T> int NameToOrdinal(QStringView Name) {
  return EnumNamesDetail::OrdinalOf(TEnumNames<T>::Names.data(), EnumCount<T>(), Name);
}

// The member of a stored name (without regard to case); Default when the name
// matches no member.
template <typename T> T NameToEnum(QStringView Name, T Default) {
  const int ordinal = NameToOrdinal<T>(Name);
  return ordinal < 0 ? Default : static_cast<T>(ordinal);
}

// The member of a stored ordinal; Default when it is no member's ordinal.
template <typename T> T OrdinalToEnum(int Ordinal, T Default) {
  return IsEnumOrdinal<T>(Ordinal) ? static_cast<T>(Ordinal) : Default;
}

// All member names in ordinal order (option lists, completions).
template <typename T> QStringList EnumNameList() {
  QStringList names;
  names.reserve(EnumCount<T>());
  for (int i = 0; i < EnumCount<T>(); ++i)
    names.append(EnumNameByOrdinal<T>(i));
  return names;
}

// The member lists below are kept one list per macro, laid out by hand.
// clang-format off

// ---------------------------------------------------------------------------
// Enumerations of the run, the schedule and the user interface.

#define KV_LIST_TEventLogging(X) \
  X(elLogOnlyErrorsAndSummary) X(elLogEverything) X(elLogNothing)
KV_DECLARE_ENUM(TEventLogging, KV_LIST_TEventLogging);

#define KV_LIST_TProcessTypes(X) \
  X(ptNoProgress) X(ptProgressOnlyOnMainForm) X(ptProgressInProfileList) \
  X(ptProgressWithDetails) X(ptProgressInSystemTray)
KV_DECLARE_ENUM(TProcessTypes, KV_LIST_TProcessTypes);

// Copy modes are stored with their leading underscore ("_Mirroring").
#define KV_LIST_TCopyModes(X) \
  X(_SimpleCopy) X(_ExactCopy) X(_Move) X(_ExactMove) X(_Compress) X(_ExactCompress) \
  X(_Synchronise) X(_Mirroring)
KV_DECLARE_ENUM_CLASS(TCopyModes, KV_LIST_TCopyModes);

#define KV_LIST_TIntervalModes(X) \
  X(imManual) X(imEveryMinutes) X(imEveryHours) X(imOnceDay) X(imEveryDays) \
  X(imFilesChange)
KV_DECLARE_ENUM(TIntervalModes, KV_LIST_TIntervalModes);

// "Canelled" is part of a stored name and stays so.
#define KV_LIST_TProcessPreparingError(X) \
  X(ppeNone) X(ppeProfileIllegalChars) X(ppeSourceDirIsDestDir) X(ppe7zDLLNotFound) \
  X(ppe7zDLLOutdated) X(ppe7zDLLNotOfficial) X(ppeSourceDirDoesNotExist) \
  X(ppeCanNotWriteToSourceOrDest) X(ppeCanNotWriteToFileListDir) \
  X(ppeRunExcludedForThisDay) X(ppeSourceDirNameDoesNotMatch) \
  X(ppeDestinationDirNameDoesNotMatch) X(ppeUnknownPathIssue) X(ppeProfileCancelled) \
  X(ppeProfileCanelledOnFileCountDialog) X(ppeProfileCancelledOnReallyWantDialog) \
  X(ppeProfileFileListEmpty) X(ppeProfileNotExisting) X(ppeGeneralProfileIssue) \
  X(ppeRizeroDirectoryNotSet) X(ppeProfileStateInactive) X(ppeSourceDirNotValid) \
  X(ppeDestDirNotValid) X(ppeRizeroDirNotValid) X(ppeSetSaveFileListToFileDirNotValid) \
  X(ppeRunBeforeProfileError)
KV_DECLARE_ENUM(TProcessPreparingError, KV_LIST_TProcessPreparingError);

#define KV_LIST_TRemovableMediaAutoRunTypes(X) \
  X(arDisabled) X(arWhenSourceConnected) X(arWhenDestConnected)
KV_DECLARE_ENUM(TRemovableMediaAutoRunTypes, KV_LIST_TRemovableMediaAutoRunTypes);

#define KV_LIST_TSaveFileListToFileType(X) \
  X(ltfDefault) X(ltfExtended) X(ltfCustom)
KV_DECLARE_ENUM(TSaveFileListToFileType, KV_LIST_TSaveFileListToFileType);

#define KV_LIST_TCurrentView(X) \
  X(lvListWithDetails) X(lvDetails)
KV_DECLARE_ENUM(TCurrentView, KV_LIST_TCurrentView);

#define KV_LIST_TNotificationTypes(X) \
  X(ntAdvice) X(ntError) X(ntInformation)
KV_DECLARE_ENUM(TNotificationTypes, KV_LIST_TNotificationTypes);

#define KV_LIST_TTempDirType(X) \
  X(tdtWinTemp) X(tdtProgramFolder)
KV_DECLARE_ENUM(TTempDirType, KV_LIST_TTempDirType);

#define KV_LIST_TFileComparisonTypes(X) \
  X(fcNone) X(fcFileCreationDate) X(fcLastModificationDate) X(fcLastAccessDate) \
  X(fcFileSize) X(fcArchiveBit) X(fcBinary) X(fcHash)
KV_DECLARE_ENUM(TFileComparisonTypes, KV_LIST_TFileComparisonTypes);

#define KV_LIST_TFileComparisonLogics(X) \
  X(fclAnd) X(fclOr)
KV_DECLARE_ENUM(TFileComparisonLogics, KV_LIST_TFileComparisonLogics);

#define KV_LIST_TFileDifferenceType(X) \
  X(fdtNone) X(fdtSourceNewerThanDest) X(fdtDestNewerThanSource) \
  X(fdtFileSizeSourceBiggerThanDest) X(fdtFileSizeDestBiggerThanSource) \
  X(fdtBinarySourceNotEqualBinaryDest) X(fdtSourceArchiveBitSet)
KV_DECLARE_ENUM(TFileDifferenceType, KV_LIST_TFileDifferenceType);

#define KV_LIST_TUpdateCheckResponse(X) \
  X(updNone) X(updIsUpToDate) X(updUpdateAvailable) X(updServerNotAvailable) \
  X(updUpdatesClosed) X(updUnknownError)
KV_DECLARE_ENUM(TUpdateCheckResponse, KV_LIST_TUpdateCheckResponse);

#define KV_LIST_TIntro_Steps(X) \
  X(isNone) X(isCreateProfile) X(isChangeView) X(isOpenLog) X(isProfileGroups) \
  X(isProfileSearch) X(isUpdates)
KV_DECLARE_ENUM(TIntro_Steps, KV_LIST_TIntro_Steps);

// The member names are the keys of the section "messagedialogstates".
#define KV_LIST_TMessagesToReset(X) \
  X(showsilentmodedlg) X(showrestartdlg) X(showprofilesettingsdlg) X(toomanyfilesdlg) \
  X(showcrasheddlg) X(showoptionsdlg)
KV_DECLARE_ENUM_CLASS(TMessagesToReset, KV_LIST_TMessagesToReset);

#define KV_LIST_TFormatSettingsDefaults(X) \
  X(dtfISO) X(dtfEU) X(dtfUS) X(dtfWindows)
KV_DECLARE_ENUM(TFormatSettingsDefaults, KV_LIST_TFormatSettingsDefaults);

#define KV_LIST_TImageListType(X) \
  X(tiltNone) X(tiltColor) X(tiltMaterialFilled) X(tiltVanuBlue) X(tiltVanuGrey) \
  X(tiltVanuRed) X(tiltVanuWhite) X(tiltCustom)
KV_DECLARE_ENUM(TImageListType, KV_LIST_TImageListType);

#define KV_LIST_TProfileGroupPosition(X) \
  X(pgpTop) X(pgpBottom)
KV_DECLARE_ENUM(TProfileGroupPosition, KV_LIST_TProfileGroupPosition);

#define KV_LIST_TTimeZoneCorrectionComparisonModes(X) \
  X(tzcmBigger) X(tzcmSmaller) X(tzcmEqual)
KV_DECLARE_ENUM(TTimeZoneCorrectionComparisonModes, KV_LIST_TTimeZoneCorrectionComparisonModes);

#define KV_LIST_TProfileExecutationType(X) \
  X(tptNone) X(tptAll) X(tptScheduled) X(tptManual)
KV_DECLARE_ENUM(TProfileExecutationType, KV_LIST_TProfileExecutationType);

#define KV_LIST_TToolBarPosition(X) \
  X(tbpTop) X(tbpLeft) X(tbpNone)
KV_DECLARE_ENUM(TToolBarPosition, KV_LIST_TToolBarPosition);

// "Individial" is part of the stored name and stays so.
#define KV_LIST_TCompressFileMode(X) \
  X(cfmAll) X(cfmIndividial)
KV_DECLARE_ENUM(TCompressFileMode, KV_LIST_TCompressFileMode);

#define KV_LIST_TListTypeOption(X) \
  X(ltoNone) X(ltoInclude) X(ltoExclude)
KV_DECLARE_ENUM(TListTypeOption, KV_LIST_TListTypeOption);

#define KV_LIST_TPathParseResponse(X) \
  X(psNone) X(psNoPathGiven) X(psDriveNotFound)
KV_DECLARE_ENUM(TPathParseResponse, KV_LIST_TPathParseResponse);

#define KV_LIST_TDayOfWeek(X) \
  X(dowMonday) X(dowTuesday) X(dowWednesday) X(dowThursday) X(dowFriday) X(dowSaturday) \
  X(dowSunday)
KV_DECLARE_ENUM(TDayOfWeek, KV_LIST_TDayOfWeek);

#define KV_LIST_TDateHelper(X) \
  X(dhsStartOfTheMonth) X(dhsEndOfTheMonth) X(dhsStartOfTheYear) X(dhsEndOfTheYear)
KV_DECLARE_ENUM(TDateHelper, KV_LIST_TDateHelper);

#define KV_LIST_TRunProfileOnStartStop(X) \
  X(rpStart) X(rpStop)
KV_DECLARE_ENUM(TRunProfileOnStartStop, KV_LIST_TRunProfileOnStartStop);

#define KV_LIST_TSearchOptions(X) \
  X(soCaseSensitive) X(soFuzzySearch)
KV_DECLARE_ENUM(TSearchOptions, KV_LIST_TSearchOptions);

#define KV_LIST_TArchitectureList(X) \
  X(x86) X(x64)
KV_DECLARE_ENUM_CLASS(TArchitectureList, KV_LIST_TArchitectureList);

#define KV_LIST_TUpdateChannels(X) \
  X(ucStable) X(ucPreview)
KV_DECLARE_ENUM(TUpdateChannels, KV_LIST_TUpdateChannels);

// ---------------------------------------------------------------------------
// Archive methods, stored in profiles by member name.

#define KV_LIST_T7zCompressionMethod(X) \
  X(m7Copy) X(m7Lzma) X(m7BZip2) X(m7Ppmd) X(m7Deflate) X(m7Deflate64)
KV_DECLARE_ENUM(T7zCompressionMethod, KV_LIST_T7zCompressionMethod);

#define KV_LIST_TZipCompressionMethod(X) \
  X(mzCopy) X(mzDeflate) X(mzDeflate64) X(mzBZip2) X(mzLzma) X(mzPpmd)
KV_DECLARE_ENUM(TZipCompressionMethod, KV_LIST_TZipCompressionMethod);

#define KV_LIST_TZipEncryptionMethod(X) \
  X(emAes128) X(emAes192) X(emAes256) X(emZipCrypto)
KV_DECLARE_ENUM(TZipEncryptionMethod, KV_LIST_TZipEncryptionMethod);

// ---------------------------------------------------------------------------
// Tokens: written into paths and texts as "{" + name without "_" + "}"; for
// the date and time tokens that name is also the date format.

#define KV_LIST_TTokens_DateTime(X) \
  X(_dddd) X(_ddd) X(_dd) X(_d) X(_mmmm) X(_mmm) X(_mm) X(_m) X(_yyyy) X(_yy) X(_hh) X(_nn) \
  X(_ss) X(_h) X(_n)
KV_DECLARE_ENUM_CLASS(TTokens_DateTime, KV_LIST_TTokens_DateTime);

#define KV_LIST_TTokens_Extra(X) \
  X(_profilename) X(_computername) X(_username) X(_backupjobtype) X(_date) X(_time)
KV_DECLARE_ENUM_CLASS(TTokens_Extra, KV_LIST_TTokens_Extra);

#define KV_LIST_TTokens_ExtendedPaths(X) \
  X(_filelist) X(_filelistdirectory) X(_filelistfilename)
KV_DECLARE_ENUM_CLASS(TTokens_ExtendedPaths, KV_LIST_TTokens_ExtendedPaths);

#define KV_LIST_TTokens_SourceDestData(X) \
  X(_sourcefilename) X(_destinationfilename) X(_sourcepath) X(_destinationpath)
KV_DECLARE_ENUM_CLASS(TTokens_SourceDestData, KV_LIST_TTokens_SourceDestData);

// clang-format on

template <typename T> struct TIsTokenEnum { static constexpr bool Value = false; };
template <> struct TIsTokenEnum<TTokens_DateTime> { static constexpr bool Value = true; };
template <> struct TIsTokenEnum<TTokens_Extra> { static constexpr bool Value = true; };
template <> struct TIsTokenEnum<TTokens_ExtendedPaths> { static constexpr bool Value = true; };
template <> struct TIsTokenEnum<TTokens_SourceDestData> { static constexpr bool Value = true; };

// The token's name without its leading "_" ("yyyy"); for a date and time
// token this is also its date format.
template <typename T>
requires TIsTokenEnum<T>::Value QString TokenName(T Token) {
  return EnumToName(Token).mid(1);
}

// The token as written in a path or text ("{yyyy}").
template <typename T>
requires TIsTokenEnum<T>::Value QString TokenText(T Token) {
  return QLatin1Char('{') + TokenName(Token) + QLatin1Char('}');
}

// clang-format off

// ---------------------------------------------------------------------------
// INI vocabularies: section and key names are member names, never literals.

// Sections of "settings.dat"; "stats" is the one section of "statistics.dat".
// "profilelistcolums" is spelled so in stored files.
#define KV_LIST_TIniSections(X) \
  X(settings) X(profilegroupsubs) X(profilelistcolums) X(profilelistcolumspositions) \
  X(update) X(form) X(logform) X(previewform) X(includeexcludeform) X(detailsform) \
  X(messagedialogstates) X(mail) X(stats)
KV_DECLARE_ENUM_CLASS(TIniSections, KV_LIST_TIniSections);

// Keys of "settings.dat", grouped by section. The last eleven keys of the
// "settings" group are read and written by no program; they stay members so
// that their names remain reserved.
#define KV_LIST_TIniProgramSettings(X) \
  X(language) X(savelogsfordays) X(eventloggingtype) X(ignoredrives) \
  X(shownewdrivesnotification) X(startwithwindows) X(startminimised) X(startinsilentmode) \
  X(delayprogramstart) X(waitafterstart) X(hidesysicon) X(hidetraystatusoverlayicon) \
  X(hidetaskbaroverlayicon) X(minimizetotrayonclose) X(confirmexit) X(showsplashscreen) \
  X(msgboxshowcountdown) X(msgboxcountdown) X(enablelowmemorywarning) X(runprogramasadmin) \
  X(useiocleaner) X(showtoggleprofileswitch) X(favouritesenabled) X(favouritesshowtab) \
  X(recyclebinenabled) X(showstatusiconsingroupheaders) X(showgroupsubtitles) \
  X(profilegroupwidth) X(profilegroupheight) X(profilegroupspacebetweentabs) X(iconset) \
  X(darktheme) X(usemultithreading) X(mtmaxthreadnr) X(mtmincopyvolume) X(movefilestobin) \
  X(showballoonhints) X(tempdir) X(showprogress) X(progresstype) X(detailsdialogueexpanded) \
  X(formatsettingsdefault) X(timezonecorrectioncomparisonmode) X(timezonecorrectionseconds) \
  X(autoupdaterenabled) X(autoupdatercheckinterval) X(autoupdaternextcheck) \
  X(confirmupdateinstallation) X(silentupdate) X(architecture) X(updatechannel) \
  X(profileitemheight) X(correctshutdown) X(archivcompressetmpfile) \
  X(archivecompresstmpdir) X(archivcompresslastfilename) X(logshowonlyinformations) \
  X(logshowonlyerrors) X(logshowonlyadvices) X(toolbarposition) X(showprofilegroups) \
  X(profilegroupindex) X(profilegroupposition) X(profilegroups) X(profilelistview) \
  X(showstatusbar) X(showprofilesearch) X(searchoptions) X(showprofiledetails) \
  X(showconsole) X(lastselectedprofiles) X(eventlogging) X(startminimized) X(exitonclose) \
  X(showprogressonlyinmainwindow) X(showprogressdetails) X(showtraypopupforprofiles) \
  X(usemultithreadingadvanced) X(cols) X(softwareupdated) X(disableeastereggs) \
  X(settingsconvertercount) X(colprofilename) X(collastrun) X(colnextrun) X(colmode) \
  X(colsource) X(coldest) X(colgroup) X(colsorted) X(colsorteddirection) X(colfavourite) \
  X(LC) X(LI) X(updatefilespath) X(width) X(height) X(posx) X(posy) X(notenabled) \
  X(notonlyonerrors) X(notemail) X(notsmtp) X(notport) X(notusername) X(notpassword) \
  X(notsenderemail) X(notsendername) X(notauthtype) X(notssltype) X(notloginrequired) \
  X(emailreportprofilelist) X(emailreportfilepath) X(emailreportcopycount) \
  X(emailreportcopyingerrors)
KV_DECLARE_ENUM_CLASS(TIniProgramSettings, KV_LIST_TIniProgramSettings);

// clang-format on
// Keys of "settings.dat" outside the stored vocabulary above: read by the
// programs, never written by a save (the user or an administrator sets them).
namespace ExtraSettingKeys {
// Section "update": the update service's address (https, or http on loopback).
inline constexpr QLatin1StringView UpdateUrl{"updateurl"};
// Section "settings": further accepted SHA-256 digests of 7z.so, "|"-separated.
inline constexpr QLatin1StringView Accepted7zDigests{"accepted7zdigests"};
// Section "settings": the key of the password scrambler (absent: built-in key).
inline constexpr QLatin1StringView ScramblerKey{"scramblerkey"};
} // namespace ExtraSettingKeys
// clang-format off

// Keys of a profile section, in the ordinal order of stored files.
// "includesubdirecories" and "transfersourcestructur" are spelled so.
#define KV_LIST_TIniProfileSettings(X) \
  X(setup) X(sourcedir) X(destinationdir) X(appendsourcepath) X(sourcedirobligation) \
  X(sourcedirobligationname) X(sourcedirobligationcase) X(filecomparisonmode) \
  X(filecomparisonmodesecondary) X(filecomparisonlogic) X(archivebitreset) \
  X(includesubdirecories) X(transfersourcestructur) X(datatypeallsource) \
  X(datatypealldestination) X(sourcelistoption) X(destinationlistoption) \
  X(verifyfilehashaftercopying) X(respectcasesensitivityinfilenames) \
  X(donotoverwritenewerfileswitholderfiles) X(resetarchivebit) X(destinationdirobligation) \
  X(destinationdirobligationname) X(destinationdirobligationcase) X(lastrun) X(nextrun) \
  X(dontrunbefore) X(dontrunbeforedate) X(dontrunbeforedateactive) \
  X(timeforeveryfewdaysenabled) X(runonceadaytime) X(copymode) X(savefilelisttofile) \
  X(savefilelisttofilepath) X(intervalmode) X(interval) X(profilepriority) X(onstartend) \
  X(excludedays) X(backups) X(executedcount) X(executederrorcount) X(backupdir) \
  X(backupdirtokens) X(backupdirobligation) X(backupdirobligationname) \
  X(backupdirobligationcase) X(showpreview) X(shownotifications) X(volumeshadowcopyenabled) \
  X(askmebeforerunning) X(enablelog) X(enablestatistics) X(group) X(copyfileattributes) \
  X(useunbufferedfilecopy) X(copysystemfiles) X(copyhiddenfiles) X(copyprotectedfiles) \
  X(trytooverwriteprotectedfiles) X(copyemptyfolders) X(deleteemptyfoldersfromsource) \
  X(deleteemptyfoldersfromdest) X(ignorefilesolderthan) X(ignorefilesolderthandate) \
  X(ignorefilesnewerthan) X(ignorefilesnewerthandate) X(savefilelisttofiletype) \
  X(savefilelisttofilecustomformat) X(removablemediaautoruntype) X(savereporttodisk) \
  X(savereporttodiskpath) X(archivetype) X(compressfilemode) X(archivecompressthreads) \
  X(archivecompresslevel) X(archivevolumesize) X(archivevolumesizemultiplicator) \
  X(archiveavoidhighcpuusage) X(archivecompressmethod7z) X(archivecompressmethodzip) \
  X(archiveencryptionmethod) X(archivekeeparchives) X(archivekeeparchivesofdayofweek) \
  X(archivekeeparchivesofnthday) X(archivekeeparchivesfirstdayyear) \
  X(archivekeeparchiveslastdayyear) X(archivekeeparchivesfirstdaymonth) \
  X(archivekeeparchiveslastdaymonth) X(archiveonlyfilterarchivescontainingname) \
  X(archivepassword) X(archivefilenametype) X(archivefilenamemask) \
  X(archivesavearchivefilesonly) X(archivesavearchivefilesonlylist) X(state) X(favorite) \
  X(errorflag) X(sourcedirlastcalculated) X(sourcedirsize) \
  X(forceprofileaftersecondswithoutdatachanges) X(minimumnumberofchanges) X(description) \
  X(recyclebin) X(profilenamerecycled) X(guid) X(profiletorunafterprofilefinalisationguid)
KV_DECLARE_ENUM_CLASS(TIniProfileSettings, KV_LIST_TIniProfileSettings);

// Keys of the section "stats" of "statistics.dat": 64-bit running totals.
#define KV_LIST_TIniStatistic(X) \
  X(errors) X(deleted) X(copied) X(moved) X(archived) X(dirscopied) X(dirscreated) \
  X(dirsdeleted) X(dirsmoved) X(copiedsize) X(deletedsize) X(movedsize) X(archivedsize) \
  X(backupedsize) X(wpr) X(emailssent) X(filesbackuped)
KV_DECLARE_ENUM_CLASS(TIniStatistic, KV_LIST_TIniStatistic);

// clang-format on

// The enum-to-name function of each vocabulary: readers and writers take
// every section and key name from these.
QString IniSectionName(TIniSections Section);
QString ProgramSettingKey(TIniProgramSettings Key);
QString ProfileSettingKey(TIniProfileSettings Key);
QString StatisticKey(TIniStatistic Key);
QString MessageDialogStateKey(TMessagesToReset Key);

// Member name of a 7-Zip archive method, also the profile's stored value.
QString SevenZipCompressionMethodName(T7zCompressionMethod Method);
// Member name of a file mode of archives, the profile's stored value.
QString CompressFileModeName(TCompressFileMode Mode);
