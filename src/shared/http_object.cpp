// libcurl behind THTTPObject. The update list, its digests and the programs
// downloaded with it all come through here, so TLS always checks the peer's
// certificate and host name, and clear-text HTTP is kept to this machine
// (which is how tests serve a fake update service).
#include "shared/http_object.h"

#include <curl/curl.h>

#include <algorithm>
#include <arpa/inet.h>
#include <memory>
#include <mutex>
#include <netinet/in.h>

namespace {

// Read by Get: an extra CA file (a test CA) trusted beside the system store.
constexpr const char *kCaBundleVariable = "KOVRA_CA_BUNDLE";
constexpr const char *kSystemCaPath = "/etc/ssl/certs";

// One parsed URL, freed on every path.
struct TCurlUrl {
  CURLU *Handle = curl_url();
  ~TCurlUrl() { curl_url_cleanup(Handle); }

  QString Part(CURLUPart What) const {
    char *text = nullptr;
    if (curl_url_get(Handle, What, &text, 0) != CURLUE_OK || text == nullptr)
      return {};
    const QString result = QString::fromUtf8(text);
    curl_free(text);
    return result;
  }
};

} // namespace

void EnsureCurlInitialised() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool IsLoopbackHostName(const QString &HostName) {
  QString Host = HostName;
  if (Host.startsWith(u'[') && Host.endsWith(u']'))
    Host = Host.mid(1, Host.size() - 2);
  if (Host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
    return true;
  const QByteArray bytes = Host.toLatin1();
  in_addr v4{};
  if (inet_pton(AF_INET, bytes.constData(), &v4) == 1)
    return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  if (inet_pton(AF_INET6, bytes.constData(), &v6) == 1) {
    if (IN6_IS_ADDR_LOOPBACK(&v6))
      return true;
    return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
  }
  return false;
}

void ApplyCurlPeerVerification(void *Handle) {
  CURL *curl = static_cast<CURL *>(Handle);
  curl_easy_setopt(curl, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  const QByteArray caBundle = qgetenv(kCaBundleVariable);
  if (!caBundle.isEmpty()) {
    curl_easy_setopt(curl, CURLOPT_CAINFO, caBundle.constData());
    curl_easy_setopt(curl, CURLOPT_CAPATH, kSystemCaPath);
  }
}

namespace {

// Parses with curl's own parser, so the host checked is the host contacted.
bool ParseAllowedUrl(const QString &AURL, TCurlUrl &Url, bool &Loopback) {
  if (Url.Handle == nullptr)
    return false;
  if (curl_url_set(Url.Handle, CURLUPART_URL, AURL.toUtf8().constData(), 0) != CURLUE_OK)
    return false;
  const QString scheme = Url.Part(CURLUPART_SCHEME).toLower();
  const QString host = Url.Part(CURLUPART_HOST);
  if (host.isEmpty())
    return false;
  Loopback = IsLoopbackHostName(host);
  if (scheme == QLatin1String("https"))
    return true;
  return scheme == QLatin1String("http") && Loopback;
}

// libcurl asks this about once a second and after every block: a non-zero
// answer ends the transfer.
int AbortRequested(void *Flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const std::atomic<bool> *>(Flag)->load() ? 1 : 0;
}

} // namespace

THTTPObject::THTTPObject() {
  EnsureCurlInitialised();
}

THTTPObject::~THTTPObject() = default;

bool THTTPObject::IsAllowedUrl(const QString &AURL) {
  TCurlUrl url;
  bool loopback = false;
  return ParseAllowedUrl(AURL, url, loopback);
}

size_t THTTPObject::WriteBody(char *Data, size_t Size, size_t Count, void *Self) {
  auto *object = static_cast<THTTPObject *>(Self);
  const qint64 bytes = static_cast<qint64>(Size * Count);
  try {
    object->FReceived += bytes;
    if (object->FSink) {
      if (object->FSinkLimit > 0 && object->FReceived > object->FSinkLimit)
        return 0;
      return object->FSink(Data, bytes) ? static_cast<size_t>(bytes) : 0;
    }
    if (object->FMaxContentBytes > 0 && object->FReceived > object->FMaxContentBytes)
      return 0;
    object->ResponseContent.append(Data, static_cast<qsizetype>(bytes));
  } catch (...) {
    // No exception may cross libcurl; a short count makes it stop the transfer.
    return 0;
  }
  return static_cast<size_t>(bytes);
}

void THTTPObject::Get(const QString &AURL) {
  Perform(AURL, false);
}

bool THTTPObject::Download(const QString &AURL,
                           const std::function<bool(const char *, qint64)> &Sink, qint64 MaxBytes) {
  Response = TResponse();
  FSink = Sink;
  FSinkLimit = MaxBytes;
  const bool done = Perform(AURL, true);
  FSink = nullptr;
  if (!done)
    Response = TResponse();
  return done && Response.StatusCode == 200;
}

bool THTTPObject::Perform(const QString &AURL, bool Download) {
  bool done = false;
  FReceived = 0;
  try {
    TCurlUrl url;
    bool loopback = false;
    if (!ParseAllowedUrl(AURL, url, loopback))
      return false;

    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(),
                                                                     &curl_easy_cleanup);
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(
        curl_slist_append(nullptr, Download ? "Accept: */*" : "Accept: text/plain"),
        &curl_slist_free_all);
    if (!handle || !headerList)
      return false;
    CURL *curl = handle.get();

    ResponseContent.clear();
    curl_easy_setopt(curl, CURLOPT_CURLU, url.Handle);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    ApplyCurlPeerVerification(curl);
    // A proxy from the environment would carry loopback traffic off this machine.
    if (loopback)
      curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerList.get());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    if (Download) {
      // A file of many megabytes may take longer than any fixed limit; a
      // transfer that stops moving for as long as the limit is given up.
      curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(FTimeoutMs));
      curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
      curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME,
                       static_cast<long>(std::max(1, (FTimeoutMs + 999) / 1000)));
    } else {
      curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
      curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(FTimeoutMs));
    }
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &THTTPObject::WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    if (FAbort != nullptr) {
      curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &AbortRequested);
      curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool> *>(FAbort));
      curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    }

    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    if (result == CURLE_OK)
      curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);

    if (result == CURLE_OK) {
      Response.StatusCode = static_cast<qint32>(status);
      Response.Content = Download ? QString() : QString::fromUtf8(ResponseContent);
      done = true;
    }
    ResponseContent.clear();
  } catch (...) {
    // A failed request only leaves the previous answer in place.
  }
  return done;
}
