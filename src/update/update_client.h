// The client of the product's update service: the request addresses, the
// question whether updates are open, the release version and the file list
// of the program's architecture compared with the installed files. Every
// request is one GET through the suite's HTTP object (verified TLS; plain
// http only to this machine) with a text answer; a failed request reads as
// status 0 and an empty answer. The functions run on worker threads and
// share nothing but the cached base address.
#pragma once

#include "shared/diff_enums_types.h"

#include <QString>
#include <QStringList>
#include <atomic>

class THTTPObject;

// What the requests and the comparison need, copied from the options on the
// main thread so that a worker never reads the options while they change.
struct TUpdateServiceSettings {
  // The service's address, "https://host/" (the option "updateurl").
  QString ServiceUrl;
  // "x86" or "x64".
  QString Architecture;
  TUpdateChannels Channel = ucStable;
  // The folder the listed local names are relative to, ending in "/".
  QString ProgramFolder;
  // The program's version text ("2026.12.37").
  QString ProgramVersion;

  // From the update options, the start-up state and the program's version
  // texts (main thread).
  static TUpdateServiceSettings FromOptions();
};

// One line of the service's file list, split into its seven fields (and the
// local state the comparison appends as the eighth).
struct TUpdateFileEntry {
  QString RemoteName;
  QString LocalName;
  QString Kind;       // "0" program update, "1" additional update
  QString Importance; // "s", "r", "i", "o" or empty
  qint64 Size = 0;
  qint64 ModifiedTime = 0; // seconds since 1970, 0 for none
  QString Md5;
  QString LocalState; // "modified", "missing" or empty

  // Fields of a line as the list holds it (7) or as the comparison passes
  // it on (8); false for any other number of fields.
  bool FromLine(const QString &Line);
};

class TUpdateClient {
public:
  // Abort, when given, ends a request in progress as a failure once it
  // reads true (a program that closes, a cancelled run).
  explicit TUpdateClient(TUpdateServiceSettings Settings, const std::atomic<bool> *Abort = nullptr);

  const TUpdateServiceSettings &Settings() const { return FSettings; }

  // The request address of a request type (trimmed of blanks and control
  // characters; empty becomes "none"), without and with the channel part
  // "&update-type=preview". Every request of the suite to the service is
  // built here, the contact form's too.
  QString GetRequestURL(const QString &RequestType) const;
  QString GetUpdateRequestURL(const QString &RequestType) const;
  QString GetReleaseFileExistsURL() const;
  QString GetReleaseFileContentURL() const;
  QString GetReinstallNeededURL() const;
  QString GetFileListExistsURL() const;
  QString GetFileListContentURL() const;
  QString GetCheckFileAvailableURL(const QString &RemoteName) const;
  QString GetDownloadFileURL(const QString &RemoteName) const;
  // "increment-download" with the action "update_check" or "update_count".
  QString GetIncrementDownloadURL(const QString &Action) const;

  // Sends one GET on HTTP; its answer replaces whatever HTTP held, also
  // with status 0 and an empty text when the request failed.
  void Send(THTTPObject &HTTP, const QString &URL) const;

  // "check-updates-open" answered with status 200 and exactly "0". A given
  // HTTP object keeps the status and answer of the request.
  bool CheckServerReachable(THTTPObject *HTTP = nullptr) const;
  // The open-check as every check of the suite answers it: updNone when the
  // service is open; updUpdatesClosed only when it answered (status 200,
  // IsClosedServiceAnswer) that it is not; updServerNotAvailable when it
  // could not be reached or used (nothing listening, no answer in time, a
  // refused certificate, another status, an answer that is not the
  // service's: a network's login page, an empty one). A given HTTP object
  // keeps the request's answer.
  TUpdateCheckResponse CheckServiceOpen(THTTPObject *HTTP = nullptr) const;
  // The cached base address, else the answer of "none" (cached when the
  // status was 200, cleared otherwise).
  QString GetCachedServerAnswer(THTTPObject *HTTP = nullptr) const;
  // Fills List with the listed lines (eight fields) of the files that differ
  // from the installed ones: up to date, update available, server not
  // available or updates closed (the open-check's answer, CheckServiceOpen).
  // ListRefused, when given, is set when the list itself named an impossible
  // file (logged; the answer is then "not available").
  TUpdateCheckResponse GetUpdateFileList(QStringList &List, bool *ListRefused = nullptr) const;
  // The open-check first (CheckServiceOpen), then the file list;
  // ListRefused as for GetUpdateFileList.
  TUpdateCheckResponse CheckForUpdatesAvailable(bool *ListRefused = nullptr) const;

private:
  QString Encoded(const QString &Value) const;

  TUpdateServiceSettings FSettings;
  const std::atomic<bool> *FAbort = nullptr;
};

// Whether an answer of the open-check with status 200 is the service's own
// "closed": a number other than the open "0" (blanks and line ends around
// it aside).
bool IsClosedServiceAnswer(const QString &Answer);

// The service told whether this version is current (up to date or updates
// available): such a check counts as the most recent check for updates.
bool IsAnsweredUpdateCheck(TUpdateCheckResponse Response);

// Opens the product's change-log page in the browser.
void OpenChangelog();
