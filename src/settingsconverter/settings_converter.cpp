// The conversion opens "profiles.dat" once, changes it in memory and saves it
// once (atomically, through the INI store), so an interruption leaves the old
// file whole. New 7z values are the member names of T7zCompressionMethod,
// taken from the enumeration itself: the profile reader maps stored names
// back to members, and a name it does not know would silently turn the
// user's method into the default. A start-up the user cancelled converts
// nothing.
#include "settingsconverter/settings_converter.h"

#include "shared/diff_enums_types.h"
#include "shared/diff_variables.h"
#include "shared/files_utils.h"
#include "shared/ini_file.h"
#include "shared/logs.h"
#include "shared/paths_utils.h"
#include "shared/replace_by_index.h"
#include "shared/startup_state.h"
#include "shared/version_block.h"
#include "startup/startup_dialogs.h"
#include "startup/startup_utils.h"
#include "store/profile_file.h"
#include "store/program_settings.h"

#include <QCoreApplication>
#include <algorithm>
#include <exception>
#include <memory>

namespace {

// The key older versions kept for both archive types; no longer a member of
// the profile keys.
const QString OldMethodKey = QStringLiteral("archivecompressmethod");
const QString ZipArchiveType = QStringLiteral("zip");

QStringList OldMethodValues() {
  return {QStringLiteral("cmCopy"),  QStringLiteral("cmDeflate"), QStringLiteral("cmDeflate64"),
          QStringLiteral("cmBZip2"), QStringLiteral("cmLZMA"),    QStringLiteral("cmPPMd")};
}

// Same order as the old values.
QStringList SevenZipMethodValues() {
  return {SevenZipCompressionMethodName(m7Copy),      SevenZipCompressionMethodName(m7Deflate),
          SevenZipCompressionMethodName(m7Deflate64), SevenZipCompressionMethodName(m7BZip2),
          SevenZipCompressionMethodName(m7Lzma),      SevenZipCompressionMethodName(m7Ppmd)};
}

// Same order as the old values; the reader matches them without case, so
// "mzLZMA" reads as mzLzma.
QStringList ZipMethodValues() {
  return {QStringLiteral("mzCopy"),  QStringLiteral("mzDeflate"), QStringLiteral("mzDeflate64"),
          QStringLiteral("mzBZip2"), QStringLiteral("mzLZMA"),    QStringLiteral("mzPpmd")};
}

QString MainProgramFile() {
  QString folder = StartUpState().ProgramFolder;
  if (folder.isEmpty())
    folder = QCoreApplication::applicationDirPath();
  return WithTrailingSlash(folder) + DiffVariables::MainProgramFileName;
}

void ConvertSection(TMemIniFile &IniF, const QString &Section) {
  const QString method = IniF.ReadString(Section, OldMethodKey, QString());
  if (method.isEmpty())
    return;
  const QString archiveType =
      IniF.ReadString(Section, ProfileSettingKey(TIniProfileSettings::archivetype), QString());
  if (archiveType.isEmpty())
    return;
  IniF.WriteString(Section, ConvertedCompressMethodKey(archiveType),
                   ConvertedCompressMethod(method, archiveType));
  IniF.DeleteKey(Section, OldMethodKey);
  IniF.WriteString(Section, ProfileSettingKey(TIniProfileSettings::compressfilemode),
                   CompressFileModeName(cfmAll));
}

} // namespace

qint64 ConverterVersionNumber(const QString &FileVersion) {
  QString text = FileVersion;
  text.remove(QLatin1Char('.'));
  if (text.startsWith(QLatin1Char('0')))
    text.remove(0, 1);
  if (text.size() == 10)
    text.insert(4, QLatin1Char('0'));
  bool ok = false;
  const qint64 number = text.toLongLong(&ok, 10);
  return ok ? number : 0;
}

qint64 ConverterVersionNumberOfFile(const QString &FileName) {
  return ConverterVersionNumber(GetFileVersionValue(FileName, QStringLiteral("FileVersion")) +
                                QLatin1Char('.') +
                                GetFileVersionValue(FileName, QStringLiteral("Build")));
}

bool IsConvertibleVersion(qint64 Number) {
  return Number >= ConverterFirstVersion && Number <= ConverterLastVersion;
}

QString ConvertedCompressMethod(const QString &Method, const QString &ArchiveType) {
  const QString method = Method == QLatin1String("cmLZMA2") ? QStringLiteral("cmLZMA") : Method;
  const bool zip = ArchiveType == ZipArchiveType;
  return ReplaceByIndex(method, OldMethodValues(), zip ? ZipMethodValues() : SevenZipMethodValues(),
                        rbiReplaceAll);
}

QString ConvertedCompressMethodKey(const QString &ArchiveType) {
  return ProfileSettingKey(ArchiveType == ZipArchiveType
                               ? TIniProfileSettings::archivecompressmethodzip
                               : TIniProfileSettings::archivecompressmethod7z);
}

void ReadProfileSections(QStringList &Sections, TMemIniFile *IniF) {
  std::unique_ptr<TMemIniFile> own;
  if (IniF == nullptr) {
    own = std::make_unique<TMemIniFile>(TProfileUtilsLoad::ProfilesFilePath(),
                                        StartUpState().ReadOnlyMode);
    IniF = own.get();
  }
  // Each name as the store read it: the keys go back into the very section
  // they came from.
  Sections = IniF->ReadSections();
  std::sort(Sections.begin(), Sections.end(), [](const QString &A, const QString &B) {
    return A.compare(B, Qt::CaseInsensitive) < 0;
  });
}

void ConvertArchiveCompressMethods() {
  try {
    const QString mainProgram = MainProgramFile();
    if (!TFilesUtils::FileExists(mainProgram))
      return;
    if (!IsConvertibleVersion(ConverterVersionNumberOfFile(mainProgram)))
      return;
    const QString profileFile = TProfileUtilsLoad::ProfilesFilePath();
    if (!TFilesUtils::FileExists(profileFile))
      return;

    // A second section of a profile's name (another case of it, in a file
    // written by hand or by another tool) stays a section of its own, as
    // the main program reads it: joined to the first it would make one
    // profile of two, every key given twice.
    TMemIniFile IniF(profileFile, StartUpState().ReadOnlyMode, TSectionTwins::Keep);
    for (const QString &twin : IniF.TwinSections())
      TLogsExceptions::WriteExceptionLog(
          QStringLiteral("Settings converter: the profile section \"%1\" has the name of an "
                         "earlier one; it was left as it is.")
              .arg(twin));
    QStringList sections;
    ReadProfileSections(sections, &IniF);
    for (const QString &section : sections) {
      // The section as the store read it: a name the trimming changed (a
      // leading no-break space, say) would write the keys into a new
      // section beside the profile.
      if (section.isEmpty())
        continue;
      // One broken section must not keep the others from being converted.
      try {
        ConvertSection(IniF, section);
      } catch (const std::exception &e) {
        TLogsExceptions::WriteExceptionLog(
            QStringLiteral("Settings converter: profile \"%1\" was not converted: %2")
                .arg(section, QString::fromLocal8Bit(e.what())));
      }
    }
    IniF.UpdateFile();
  } catch (const std::exception &e) {
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("Settings converter: %1").arg(QString::fromLocal8Bit(e.what())));
  }
}

TConverterServices ConverterCoreServices(const QString &ProgramFile) {
  TConverterServices services;
  TProgramStartUpOptions &options = services.StartUp;
  options.ProgramFile = ProgramFile;
  options.Interactive = true;
  // Run by the updater, or by a user on a fresh account: there is nothing
  // to convert before the main program has made its settings, and nothing
  // to ask.
  options.FirstStartQuestion = false;
  options.FullSequence = false;
  // Its only setting: the log lines' date format.
  options.LoadSettings = ApplyStoredFormatSettings;
  options.AdminSwitch = TAdminSwitchMode::NotUsed;
  options.Language = TStartUpLanguageSource::System;
  options.EnglishTexts = true;
  return services;
}

const TCommandLineGrammar &ConverterCommandLine() {
  static const TSwitchRule switches[] = {{"noportabledialogue"}};
  static const TCommandLineGrammar grammar{switches, {QString(DiffVariables::RestartMarker)}};
  return grammar;
}

int ConverterProgramMain(const TConverterServices &Services) {
  SetStartUpDialogs(Services.StartUpDialogs);
  TStartUpUtils::DetectWindowsVersion();
  // A start that stopped (another installation that never let go of its
  // lock, a settings folder refused) converted nothing: its caller hears
  // so, as from every other program of the suite.
  if (!ProgramStartUp(Services.StartUp))
    return 1;
  ConvertArchiveCompressMethods();
  return 0;
}
