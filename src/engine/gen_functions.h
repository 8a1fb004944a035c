// Small services of the main program that the engine and the windows call:
// percentages and rounding, disk and memory figures, user and computer names,
// processes, the 7-Zip library's path, archive names, attribute transfer,
// empty-folder walks, unique profile names, the removal of a profile's
// run-log blocks, the profile report and the statistics file. None keeps
// state of its own except where it says so.
#pragma once

#include "shared/date_time_value.h"
#include "shared/diff_enums_types.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class TMemIniFile;
class TProfileData;
class TRunSession;
struct stat;

class TGenFunctions {
public:
  // --- Numbers
  // Part / Total * 100 rounded half up; 0 when either is not above 0.
  static int Percentage(double Total, double Part);
  // RoundTo(Part / Total * 100, Digits); 0 when either is not above 0.
  static double PercentageRounded(double Total, double Part, quint8 Digits);
  // Rounded to Digits decimals, ties to the even neighbour.
  static double RoundTo(double Value, int Digits);
  // Part of Total in percent, computed in 64 bits and clamped to 0..100.
  static int PercentClamped(qint64 Total, qint64 Part);

  // --- System
  // Kind 0: bytes free for the caller; 1: the volume's size; other: 0. Read
  // on the nearest folder of Path that exists; 0 when none can be read.
  static qint64 GetDiskFreeSpace(const QString &Path, quint8 Kind);
  // "7z.so" of the program folder, else the system's; empty when neither exists.
  static QString Get7zDllPath();
  static bool Is7zDllPresent();

  // --- Files
  // Creates each missing folder with its parents; with Report and outside
  // silent mode tells the user when something was created.
  static void CreateProfileDirectories(const QString &Source, const QString &Destination,
                                       bool Report);

  // --- Run control
  // Asks the run under way (the active run session) to stop; main thread.
  static void RequestStop();

  // --- Profile names
  // Name with " (copy N)" for the first N no profile or preset uses, kept
  // within 64 characters.
  static QString GetUniqueProfileName(const QString &Name);

  // --- Window captions (the windows apply them)
  // " (Portable mode, Silent mode, debug logs)" with the parts that apply;
  // empty when none does.
  static QString ProgramCaptionSuffix(bool Silent);
  // The silent-mode menu items' caption: activate, or deactivate when Silent.
  static QString SilentModeCaption(bool Silent);
  // The tray hint and application title: the product name and the suffix.
  static QString ProgramTitle(bool Silent);

  // --- Archive names, attributes, empty folders
  static QString BuildArchiveFileName(const TProfileData *Profile, quint8 NameType,
                                      const QString &Format, const QString &Extension,
                                      const QString &ProfileName);
  static QString GetLastFolderName(const QString &Path);
  // The source folder's times and mode (or the times and attributes given)
  // onto the folder held open as DestFd (the run's own folder, never
  // reached through a link). Source, null when the source folder is gone,
  // is read through the folders the run holds, as DestFd is.
  static void TransferDirectoryAttributesAt(const struct stat *Source, int DestFd,
                                            TCopyModes CopyMode, int Attributes, TDateTime Creation,
                                            TDateTime LastAccess, TDateTime LastWrite);
  static void ListEmptyDirectories(const QString &Folder, QStringList &List);

  // --- Run logs and reports
  // Removes the profile's run blocks from every run log on a worker, one
  // removal at a time (a request while one runs is dropped). False when dropped
  // (also when the system gave no thread: nothing was removed).
  static bool DeleteLogForProfile(const TProfileData &Profile);
  // The same for the profile of GUID, from Files only when given; Done runs
  // on the main thread once the removal has ended.
  static bool DeleteLogForProfile(const QString &GUID, const QString &ProfileName,
                                  const QStringList &Files = {}, std::function<void()> Done = {});
  // The removal itself, on the calling thread: from every run log, or from
  // the given run-log files only (one day's log in the log viewer).
  static void DeleteLogBlocksForProfile(const QString &GUID, const QString &ProfileName,
                                        const QStringList &Files = {});
  // The file of a profile's report for the mail in Folder: its base name
  // (MailReportBaseName, which the mail sender checks the name by), numbered
  // " (2)", " (3)", ... when Taken (the list so far) or the folder already
  // holds that name, so two profiles of one queue never share a report.
  static QString MailReportFileName(const TProfileData &Profile, const QString &Folder,
                                    const QString &Taken);
  // Writes the run's report page; true when the target exists afterwards.
  static bool SaveProfileReport(const TProfileData &Profile, const QString &LogText,
                                qint64 CopiedCount, qint64 ErrorCount, QString ProfileList,
                                bool ForMail);

  // --- Statistics
  // Adds Session's counters to the stored totals and sets them to zero.
  static void SaveStatistics(TRunSession &Session);
  static void ResetStatistics();
};
