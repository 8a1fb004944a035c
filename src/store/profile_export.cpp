// The export writes into one in-memory store and replaces the chosen file in
// one atomic step: a crash leaves the old export or the new one. Sections of
// a profile exported again are erased before they are written, because an
// old meta section with more lines, or of a list that no longer exists,
// would otherwise be restored by the import as if it were current.
#include "store/profile_export.h"

#include "platform/atomic_file.h"
#include "platform/last_error.h"
#include "platform/raw_names.h"
#include "shared/clock.h"
#include "shared/command_words.h"
#include "shared/date_format.h"
#include "shared/diff_variables.h"
#include "shared/file_errors.h"
#include "shared/files_utils.h"
#include "shared/ini_file.h"
#include "shared/logs.h"
#include "shared/paths_utils.h"
#include "shared/startup_state.h"
#include "shared/strings_utils.h"
#include "shared/text_encoding.h"
#include "store/cleanup_path.h"
#include "store/profile_file.h"
#include "store/profile_list.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <sys/stat.h>

namespace {

// Leading and trailing blanks and control characters removed.
QString TrimBlanksAndControls(const QString &Text) {
  const auto drop = [](QChar C) {
    return C.unicode() <= 0x20 || C.category() == QChar::Other_Control;
  };
  qsizetype begin = 0;
  qsizetype end = Text.size();
  while (begin < end && drop(Text[begin]))
    ++begin;
  while (end > begin && drop(Text[end - 1]))
    --end;
  return Text.mid(begin, end - begin);
}

bool HasAnyList(const TProfileData &P) {
  return !(P.IncludeListEmptySource() && P.ExcludeListEmptySource() &&
           P.IncludeListEmptyDestination() && P.ExcludeListEmptyDestination() &&
           P.RunAppBeforeAfterListEmpty());
}

bool SetMode(const QString &FileName, mode_t Mode) {
  const QByteArray native = StringToRawName(FileName);
  if (::chmod(native.constData(), Mode) == 0)
    return true;
  platform::SetLastErrorFromErrno();
  return false;
}

} // namespace

const std::vector<TExportListKind> &ExportListKinds() {
  using namespace DiffVariables;
  static const std::vector<TExportListKind> kinds = {
      {ExportSuffixSourceInclude, QString(SourceIncludeListBaseName) + IncludeListExtension},
      {ExportSuffixSourceExclude, QString(SourceExcludeListBaseName) + ExcludeListExtension},
      {ExportSuffixDestinationInclude,
       QString(DestinationIncludeListBaseName) + IncludeListExtension},
      {ExportSuffixDestinationExclude,
       QString(DestinationExcludeListBaseName) + ExcludeListExtension},
      {ExportSuffixRunBefore, QString(RunBeforeListBaseName) + RunBeforeListExtension},
      {ExportSuffixRunAfter, QString(RunAfterListBaseName) + RunAfterListExtension},
  };
  return kinds;
}

QString ProfileListFile(const TProfileData &Profile, int Index) {
  switch (Index) {
  case 0:
    return Profile.IncludeListFileSource;
  case 1:
    return Profile.ExcludeListFileSource;
  case 2:
    return Profile.IncludeListFileDestination;
  case 3:
    return Profile.ExcludeListFileDestination;
  case 4:
    return Profile.RunBeforeListFile;
  case 5:
    return Profile.RunAfterListFile;
  default:
    return {};
  }
}

QString ExportMetaSectionName(const QString &ProfileName, const QString &Suffix,
                              const QString &GUID) {
  return ProfileName + Suffix + QLatin1Char('-') + GUID + DiffVariables::ExportMetaMarker;
}

std::vector<TProfileImportExportData> TProfileExport::LoadExportRows() {
  std::vector<TProfileImportExportData> rows;
  if (!ProfileListExists())
    return rows;
  ProfileList().ForEachProfile([&rows](TProfileData *P) {
    if (!P->RecycleBin() && !P->IsQuickCopyProfile) {
      TProfileImportExportData row;
      row.ProfileName = P->ProfileName();
      row.SourceDirectory = P->SourceDirectory_RAW();
      row.DestinationDirectory = P->DestinationDirectory_RAW();
      rows.push_back(row);
    }
    return true;
  });
  return rows;
}

QString TProfileExport::ProposedFileName(bool FromProfileNames, const QStringList &Names) {
  QString name;
  if (FromProfileNames && !Names.isEmpty())
    name = TStringsUtils::NormalizeCommaList(Names.mid(0, 5).join(QLatin1Char(',')));
  else
    name = QStringLiteral("%1 profiles %2")
               .arg(QString(DiffVariables::ProductTitle),
                    FormatDateTime(QStringLiteral("yyyy-mm-dd_hh-nn-ss"), Clock::Now()));
  // A profile name may hold "/" or other characters no file name can.
  return TCleanupPathFunctions::ReplaceInvalidChars(TCleanupPathFunctions::RemoveControlChars(name),
                                                    true);
}

QList<QPair<int, QString>> TProfileExport::ListFileMetaLines(const QString &FileName) {
  QList<QPair<int, QString>> result;
  QString text;
  try {
    text = TFilesUtils::ReadTextFromFile(FileName);
  } catch (const EFileError &e) {
    TLogsExceptions::LogException(e);
    return result;
  }
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  const QStringList lines = text.split(QLatin1Char('\n'));
  for (int i = 0; i < lines.size(); ++i) {
    const QString value = TrimBlanksAndControls(lines[i]);
    if (!value.isEmpty())
      result.append({i + 1, value});
  }
  return result;
}

bool TProfileExport::WriteExportFile(const QList<TProfileData *> &Profiles,
                                     const QString &FileName) {
  std::unique_ptr<TMemIniFile> ini;
  try {
    ini = std::make_unique<TMemIniFile>(FileName, false);
  } catch (const EFileError &e) {
    TLogsExceptions::LogException(e);
    return false;
  }
  // Saved explicitly below; the store must not save again when freed.
  const auto discard = qScopeGuard([&ini] { ini->SetModified(false); });
  const auto &kinds = ExportListKinds();
  for (TProfileData *p : Profiles) {
    if (!p || p->RecycleBin() || p->IsQuickCopyProfile)
      continue;
    ini->EraseSection(p->ProfileName());
    for (const TExportListKind &kind : kinds)
      ini->EraseSection(ExportMetaSectionName(p->ProfileName(), kind.Suffix, p->GUID));
    // The list files are saved with the section, so the meta sections below
    // read what the profile holds now.
    TProfileUtilsSave::WriteProfileSection(p, *ini, !StartUpState().ReadOnlyMode);
    if (!HasAnyList(*p))
      continue;
    for (int i = 0; i < static_cast<int>(kinds.size()); ++i) {
      const QString file = ProfileListFile(*p, i);
      if (file.isEmpty() || !QFileInfo(file).isFile())
        continue;
      const QString section = ExportMetaSectionName(p->ProfileName(), kinds[i].Suffix, p->GUID);
      ini->WriteString(section, QStringLiteral("0"), QFileInfo(file).fileName());
      for (const auto &[number, line] : ListFileMetaLines(file))
        ini->WriteString(section, QString::number(number), line);
    }
  }
  // A reused file in the legacy code page keeps it only while it can hold
  // every character; a profile name outside it would otherwise turn into "?".
  TEncoding encoding = ini->Encoding();
  const QByteArray bytes = ini->ToBytes(encoding);
  // Scrambled passwords can be unscrambled anywhere: only the owner may read
  // the file, also when an existing file is reused.
  if (!platform::AtomicWriteFile(ini->FileName(), bytes, platform::TFileAccess::OwnerOnly)) {
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("Could not write the export file \"%1\".").arg(FileName), true);
    return false;
  }
  return true;
}

QString TProfileExport::ShellQuote(const QString &Text) {
  QString quoted = Text;
  quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
  return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString TProfileExport::BuildBatchScript(const QStringList &Names, const TBatchOptions &Options) {
  using namespace DiffVariables;
  QString program;
  QString head = QStringLiteral("#!/bin/sh\n");
  if (Options.RelativeProgramPath) {
    // The program beside the script when there is one, else the installed
    // one found on PATH, so the script works wherever it is kept.
    head += QStringLiteral("program=\"$(dirname -- \"$0\")\"/") + ShellQuote(MainProgramFileName) +
            QStringLiteral("\n[ -x \"$program\" ] || program=") + ShellQuote(MainProgramFileName) +
            QLatin1Char('\n');
    program = QStringLiteral("\"$program\"");
  } else {
    program = ShellQuote(WithTrailingSlash(StartUpState().ProgramFolder) + MainProgramFileName);
  }
  QStringList words{program, ShellQuote(SwitchPrefix + QStringLiteral("runprofile")),
                    ShellQuote(RunProfileValue(Names))};
  if (Options.Silent)
    words << ShellQuote(SwitchPrefix + QStringLiteral("silent"));
  else if (Options.NoPreview)
    words << ShellQuote(SwitchPrefix + QStringLiteral("nopreview"));
  if (Options.Exit)
    words << ShellQuote(SwitchPrefix + QStringLiteral("exit"));
  return head + words.join(QLatin1Char(' ')) + QLatin1Char('\n');
}

bool TProfileExport::WriteBatchFile(const QStringList &Names, const TBatchOptions &Options,
                                    const QString &FileName) {
  const QByteArray bytes = BuildBatchScript(Names, Options).toUtf8();
  if (!platform::AtomicWriteFile(FileName, bytes) || !SetMode(FileName, 0755)) {
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("Could not write the start script \"%1\".").arg(FileName), true);
    return false;
  }
  return true;
}
