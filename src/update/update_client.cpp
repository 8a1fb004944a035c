// Request addresses put every value in percent-encoded form, so a file name
// with "&", "#" or a blank can never add or cut a query part. Text answers
// are limited in size: the service answers a few lines, never megabytes.
#include "update/update_client.h"

#include "language/message_dialogs.h"
#include "shared/desktop_services.h"
#include "shared/diff_variables.h"
#include "shared/hashing_utils.h"
#include "shared/http_object.h"
#include "shared/logs.h"
#include "shared/startup_state.h"
#include "shared/update_staging.h"
#include "store/option_records.h"
#include "update/test_seams.h"
#include "update/update_versions.h"

#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <exception>
#include <mutex>

namespace {

constexpr qint64 kMaxTextAnswerBytes = 4 * 1024 * 1024;

// Shared by all clients of the program and used from several threads, hence the mutex. An empty
// Text means that nothing is cached.
struct TCachedAnswer {
  std::mutex Mutex;
  QString Text;
};

TCachedAnswer &CachedAnswer() {
  static TCachedAnswer cache;
  return cache;
}

QString Answer(const THTTPObject &HTTP) {
  return HTTP.Response.Content.trimmed();
}

// Blanks and control characters at both ends of a request type: a pasted
// tab or a stray control character never lands in the query.
QString TrimBlanksAndControls(const QString &Text) {
  const auto trimmed = [](QChar C) { return C.isSpace() || C.category() == QChar::Other_Control; };
  qsizetype from = 0;
  qsizetype to = Text.size();
  while (from < to && trimmed(Text.at(from)))
    ++from;
  while (to > from && trimmed(Text.at(to - 1)))
    --to;
  return Text.mid(from, to - from);
}

// An exception of a step is logged with its message; nothing leaves the client.
void LogStepFailure(const QString &Text) {
  TLogsExceptions::WriteExceptionLog(Text, true);
}

} // namespace

// Copies the options into a value of its own, so that a worker thread can use the settings without
// reading the options.
TUpdateServiceSettings TUpdateServiceSettings::FromOptions() {
  TUpdateServiceSettings settings;
  settings.ServiceUrl =
      UpdateOptions.FUpdateUrl.isEmpty() ? DefaultUpdateUrl() : UpdateOptions.FUpdateUrl;
  // GetRequestURL appends the request path directly, so the slash must be there.
  if (!settings.ServiceUrl.endsWith(QLatin1Char('/')))
    settings.ServiceUrl += QLatin1Char('/');
  settings.Architecture = UpdateOptions.FAppArchitecture;
  settings.Channel = UpdateOptions.FAppUpdateChannel;
  settings.ProgramFolder = StartUpState().ProgramFolder;
  settings.ProgramVersion = AppVersionInfo().sVersionClean;
  return settings;
}

// Takes the service's line of seven fields or the one of eight that GetUpdateFileList makes by
// appending the local state. The fields are not quoted, so a comma in a name makes the count
// wrong. A line with another count returns false and leaves the entry as it was.
bool TUpdateFileEntry::FromLine(const QString &Line) {
  const QStringList fields = Line.split(QLatin1Char(','));
  if (fields.size() != 7 && fields.size() != 8)
    return false;
  RemoteName = fields[0];
  LocalName = fields[1];
  Kind = fields[2];
  Importance = fields[3];
  bool ok = false;
  Size = fields[4].trimmed().toLongLong(&ok);
  // An unreadable size becomes 0, which GetUpdateFileList refuses; an unreadable or negative time
  // also becomes 0 but does not refuse the file.
  if (!ok)
    Size = 0;
  ModifiedTime = fields[5].trimmed().toLongLong(&ok);
  if (!ok || ModifiedTime < 0)
    ModifiedTime = 0;
  Md5 = fields[6];
  LocalState = fields.size() == 8 ? fields[7] : QString();
  return true;
}

void ClearCachedServerAnswer() {
  TCachedAnswer &cache = CachedAnswer();
  const std::lock_guard<std::mutex> lock(cache.Mutex);
  cache.Text.clear();
}

// Only the pointer to the abort flag is kept, so the flag must outlive the client. The checker
// passes its own member to a client that lives for one check.
TUpdateClient::TUpdateClient(TUpdateServiceSettings Settings, const std::atomic<bool> *Abort)
    : FSettings(std::move(Settings)), FAbort(Abort) {}

// For example, "a&b #1.dll" becomes "a%26b%20%231.dll". The result is plain ASCII, so the
// conversion from Latin-1 loses nothing.
QString TUpdateClient::Encoded(const QString &Value) const {
  return QString::fromLatin1(QUrl::toPercentEncoding(Value));
}

// The type is inserted as it is, because callers pass it with further query parts attached, and
// encoding it here would destroy their "&" and "=". Values have to go through Encoded first.
// Insert everything with this single arg call: a second one would take a "%26" in the text for a
// place marker.
QString TUpdateClient::GetRequestURL(const QString &RequestType) const {
  QString type = TrimBlanksAndControls(RequestType);
  if (type.isEmpty())
    type = DiffVariables::UpdateRequestNone;
  return FSettings.ServiceUrl + QString(DiffVariables::UpdateRequestPathFormat).arg(type);
}

// Only the preview channel is named in the query; for another channel the address stays without
// the parameter.
QString TUpdateClient::GetUpdateRequestURL(const QString &RequestType) const {
  QString url = GetRequestURL(RequestType);
  if (FSettings.Channel == ucPreview)
    url += QStringLiteral("&update-type=preview");
  return url;
}

QString TUpdateClient::GetReleaseFileExistsURL() const {
  return GetUpdateRequestURL(DiffVariables::UpdateRequestCheckReleaseFileExists);
}

QString TUpdateClient::GetReleaseFileContentURL() const {
  return GetUpdateRequestURL(DiffVariables::UpdateRequestReleaseFileContent);
}

QString TUpdateClient::GetReinstallNeededURL() const {
  return GetUpdateRequestURL(DiffVariables::UpdateRequestReinstallNeededFileContent);
}

QString TUpdateClient::GetFileListExistsURL() const {
  return GetUpdateRequestURL(QString(DiffVariables::UpdateRequestFileListFileExists) +
                             QStringLiteral("&architecture=") + Encoded(FSettings.Architecture));
}

QString TUpdateClient::GetFileListContentURL() const {
  return GetUpdateRequestURL(QString(DiffVariables::UpdateRequestFileListFileContent) +
                             QStringLiteral("&architecture=") + Encoded(FSettings.Architecture));
}

QString TUpdateClient::GetCheckFileAvailableURL(const QString &RemoteName) const {
  return GetUpdateRequestURL(QString(DiffVariables::UpdateRequestCheckFileAvailable) +
                             QStringLiteral("&architecture=") + Encoded(FSettings.Architecture) +
                             QStringLiteral("&file=") + Encoded(RemoteName));
}

QString TUpdateClient::GetDownloadFileURL(const QString &RemoteName) const {
  return GetUpdateRequestURL(QString(DiffVariables::UpdateRequestDownloadFile) +
                             QStringLiteral("&file=") + Encoded(RemoteName) +
                             QStringLiteral("&architecture=") + Encoded(FSettings.Architecture));
}

// Built on GetRequestURL, so the channel is not sent with the count.
QString TUpdateClient::GetIncrementDownloadURL(const QString &Action) const {
  return GetRequestURL(QString(DiffVariables::UpdateRequestIncrementDownload) +
                       QStringLiteral("&action=") + Encoded(Action));
}

// Clears the old answer first. GetUpdateFileList uses one HTTP object for several requests, and a
// request that fails must not leave the previous answer to be read as its own.
void TUpdateClient::Send(THTTPObject &HTTP, const QString &URL) const {
  HTTP.Response = THTTPObject::TResponse();
  HTTP.SetMaxContentBytes(kMaxTextAnswerBytes);
  HTTP.SetAbortFlag(FAbort);
  HTTP.Get(URL);
}

bool TUpdateClient::CheckServerReachable(THTTPObject *HTTP) const {
  THTTPObject own;
  THTTPObject &http = HTTP != nullptr ? *HTTP : own;
  Send(http, GetRequestURL(DiffVariables::UpdateRequestCheckUpdatesOpen));
  return http.Response.StatusCode == 200 && http.Response.Content == QLatin1String("0");
}

// Passes its own object on even when the caller gave none, because the answer is needed again
// below to tell a closed service from an unreachable one.
TUpdateCheckResponse TUpdateClient::CheckServiceOpen(THTTPObject *HTTP) const {
  THTTPObject own;
  THTTPObject &http = HTTP != nullptr ? *HTTP : own;
  if (CheckServerReachable(&http))
    return updNone;
  // Only the service's own answer says that it is closed: a user without
  // a network, or behind a network's login page (which answers every
  // address with a page of its own), is not told that it is being
  // maintained.
  return http.Response.StatusCode == 200 && IsClosedServiceAnswer(http.Response.Content)
             ? updUpdatesClosed
             : updServerNotAvailable;
}

// "0" passes this test as well, so the open answer has to be ruled out first, as CheckServiceOpen
// does. "1" is a closed service; "<html>" and an empty answer are not.
bool IsClosedServiceAnswer(const QString &Answer) {
  // The service answers the open-check with a number: "0" while it takes
  // requests, another one while it is closed. Anything else (a page, an
  // empty answer) came from somebody else.
  const QString text = Answer.trimmed();
  // Nine digits always fit a 32-bit integer.
  constexpr qsizetype kLongestNumber = 9;
  // Compares with the ASCII digits, since QChar::isDigit would also accept digits of other
  // scripts.
  return !text.isEmpty() && text.size() <= kLongestNumber &&
         std::all_of(text.cbegin(), text.cend(), [](QChar C) { return C >= u'0' && C <= u'9'; });
}

// The lock is not held during the request, so a slow service does not block other callers. Two
// threads that find the cache empty may therefore both ask, and the later answer stays.
QString TUpdateClient::GetCachedServerAnswer(THTTPObject *HTTP) const {
  TCachedAnswer &cache = CachedAnswer();
  {
    const std::lock_guard<std::mutex> lock(cache.Mutex);
    if (!cache.Text.isEmpty())
      return cache.Text;
  }
  THTTPObject own;
  THTTPObject &http = HTTP != nullptr ? *HTTP : own;
  Send(http, GetUpdateRequestURL(QString()));
  const QString answer = http.Response.Content;
  const std::lock_guard<std::mutex> lock(cache.Mutex);
  // An answer with another status goes to this caller but is not kept, so the next call asks
  // again.
  cache.Text = http.Response.StatusCode == 200 ? answer : QString();
  return answer;
}

// List must come in empty: entries are only appended, and whether it is empty at the end decides
// between up to date and available. The steps run inside a lambda so that each early return still
// reaches the count at the end. Until a step says otherwise, the result is updServerNotAvailable.
TUpdateCheckResponse TUpdateClient::GetUpdateFileList(QStringList &List, bool *ListRefused) const {
  TUpdateCheckResponse result = updServerNotAvailable;
  THTTPObject http;
  [&] {
    // 1. Open?
    if (const TUpdateCheckResponse open = CheckServiceOpen(&http); open != updNone) {
      result = open;
      return;
    }
    // 2. A release description?
    int releaseExists = 1;
    try {
      Send(http, GetReleaseFileExistsURL());
      bool ok = false;
      const int value = Answer(http).toInt(&ok);
      // The service answers 0 when the description exists. Text that is not a number counts as 1,
      // so a foreign page ends the check here.
      releaseExists = ok ? value : 1;
    } catch (const std::exception &) {
      LogStepFailure(QStringLiteral("Update error: could not contact update server at \"%1\". "
                                    "Response code: %2")
                         .arg(FSettings.ServiceUrl)
                         .arg(http.Response.StatusCode > 0 ? http.Response.StatusCode : -1));
    }
    if (releaseExists != 0)
      return;
    try {
      // 3. The two versions.
      Send(http, GetReleaseFileContentURL());
      // Copied out of the response before the next request clears it.
      const QString releaseVersion = Answer(http);
      const QString programVersion = FSettings.ProgramVersion;
      // 4. A file list?
      Send(http, GetFileListExistsURL());
      if (releaseVersion.isEmpty() || programVersion.isEmpty() ||
          http.Response.Content != QLatin1String("0"))
        return;
      // 5. Both are versions.
      if (!IsUpdateVersion(releaseVersion) || !IsUpdateVersion(programVersion))
        return;
      // An older release is still offered; the flag only changes the state given to files that
      // differ.
      const bool releaseOlder = CompareUpdateVersions(releaseVersion, programVersion) < 0;
      // 6. The list.
      QStringList lines;
      try {
        Send(http, GetFileListContentURL());
        const QString text = Answer(http);
        if (!text.isEmpty())
          lines = text.split(QLatin1Char('\n'));
      } catch (const std::exception &) {
        List.clear();
        LogStepFailure(QStringLiteral("Update error: could not get update file list"));
        return;
      }
      if (lines.isEmpty())
        return;
      // 7. Each listed file against the installed one.
      bool listError = false;
      for (QString line : lines) {
        // Lists with Windows line ends keep a "\r" after the split. It would stick to the digest,
        // the last field, and no installed file would ever match.
        if (line.endsWith(QLatin1Char('\r')))
          line.chop(1);
        // Blank lines and lines of another format are skipped and do not refuse the list. Seven
        // fields are also what FromLine needs, so its result is not tested below.
        if (line.split(QLatin1Char(',')).size() != 7)
          continue;
        TUpdateFileEntry entry;
        entry.FromLine(line);
        const QString localName = UpdateStaging::SafeRelativeName(entry.LocalName);
        // A name that would reach outside the program folder makes the
        // whole list unusable, like a size or digest that cannot be true.
        QString refusal;
        if (entry.Size < 1)
          refusal = QStringLiteral("its size is not a positive number");
        else if (entry.Md5.isEmpty())
          refusal = QStringLiteral("it has no digest");
        else if (localName.isEmpty())
          refusal = QStringLiteral("its name lies outside the program folder");
        if (!refusal.isEmpty()) {
          TLogsExceptions::WriteExceptionLog(
              QStringLiteral("Update error: the file list was refused at \"%1\" (\"%2\"): %3")
                  .arg(entry.LocalName, entry.RemoteName, refusal));
          // Entries found before this one stay in List, so the caller must go by the result and
          // not by what the list holds.
          listError = true;
          break;
        }
        const QString localFile = FSettings.ProgramFolder + localName;
        const QFileInfo local(localFile);
        QString state;
        // QFileInfo::exists follows links and is false for a link whose target is gone. Such a
        // link still occupies the name, so it does not count as missing.
        if (!local.exists() && !local.isSymLink()) {
          state = QStringLiteral("missing");
        } else {
          // A matching file needs no update and is left out of the list. A folder with the file's
          // name is not hashed and counts as different.
          if (local.isFile() && THashingUtils::GetFileMD5(localFile).trimmed() == entry.Md5)
            continue;
          state = releaseOlder ? QString() : QStringLiteral("modified");
        }
        // Makes the eighth field that FromLine reads as LocalState: a line ending in ",modified"
        // for a changed file, or in a bare comma when the release is older.
        List.append(line + QLatin1Char(',') + state);
      }
      // 8. The outcome.
      if (listError) {
        result = updServerNotAvailable;
        // Only ever set to true here, so the caller has to start it at false.
        if (ListRefused != nullptr)
          *ListRefused = true;
      } else
        result = List.isEmpty() ? updIsUpToDate : updUpdateAvailable;
    } catch (const std::exception &) {
      LogStepFailure(QStringLiteral("Update error: unknown error while preparing update check"));
    }
  }();
  // 9. Counted in every case; the answer does not matter.
  Send(http, GetIncrementDownloadURL(QStringLiteral("update_check")));
  return result;
}

// Asks first whether the service is open, because the switch below has no case for
// updUpdatesClosed. If the service closes between the two requests, the answer is updUnknownError.
TUpdateCheckResponse TUpdateClient::CheckForUpdatesAvailable(bool *ListRefused) const {
  if (const TUpdateCheckResponse open = CheckServiceOpen(); open != updNone)
    return open;
  QStringList list;
  switch (GetUpdateFileList(list, ListRefused)) {
  case updIsUpToDate:
    return updIsUpToDate;
  case updUpdateAvailable:
    return list.isEmpty() ? updUnknownError : updUpdateAvailable;
  case updServerNotAvailable:
    return updServerNotAvailable;
  default:
    return updUnknownError;
  }
}

// A closed service did reply, but it said nothing about updates, so it does not count as an
// answered check.
bool IsAnsweredUpdateCheck(TUpdateCheckResponse Response) {
  return Response == updIsUpToDate || Response == updUpdateAvailable;
}

void OpenChangelog() {
  OpenUrlOnDesktop(QUrl(ProductWebAddress() + QString(DiffVariables::ChangelogPath)));
}
