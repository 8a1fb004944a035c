// The display test reads the environment and asks the X server to take a
// client (the protocol's connection set-up, within a time limit): it must
// run before the application object, whose own connection aborts the
// program where the server refuses and hangs it where the server never
// answers.
#include "startup/unattended.h"

#include "language/listing_strings.h"
#include "language/message_dialogs.h"
#include "language/text_format.h"
#include "platform/last_error.h"
#include "platform/session_bus.h"
#include "platform/x_server.h"
#include "shared/logs.h"
#include "shared/strings_utils.h"
#include "startup/startup_strings.h"
#include "startup/startup_utils.h"
#include "startup/test_seams.h"
#include "store/option_records.h"

#include <QCoreApplication>
#include <QVariant>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

// A server that takes clients answers the set-up at once, also through an
// ssh forwarding; one that has not answered by then is taken as gone.
constexpr int kXServerAnswerLimitMs = 5000;

bool gWithoutDisplay = false;
// The connection that found the X server, held until the application
// object has its own: an X server whose last client leaves resets, and a
// server nobody else uses (a bare Xvfb) would otherwise reset between the
// test and the program's connection, which it then drops.
int gHeldConnection = -1;
// The entry named the platforms for the application object to try, the X
// server's first and the offscreen one after it, for a server that takes
// the test's connection but not the toolkit's a moment later; the
// variable is taken back once the object stands, so the programs this one
// starts test their display themselves. (The client library writes a
// server's refusal to the error output itself, before the program's line,
// in that rare case.)
bool gPlatformListSet = false;
// The entry chose the offscreen platform itself for the application
// object; the variable is taken back once the object stands, so the
// programs this one starts decide for themselves, and find no display.
bool gOffscreenChosen = false;
// Why a DISPLAY that is set cannot be used, for the one line that says so.
struct TUnusableDisplay {
  bool Pending = false;
  QString Display;
  platform::TXServerOutcome Outcome = platform::TXServerOutcome::Refused;
  QString Reason;
};
TUnusableDisplay gUnusable;
QtMessageHandler gPreviousHandler = nullptr;
// While the toolkit connects: a server that drops the connection before
// the toolkit has written its set-up would end the program with SIGPIPE
// (the client library writes without asking the kernel not to raise it);
// the write fails instead and the offscreen platform behind the X one
// takes over. Taken back once the object stands, so the programs this one
// starts get the signal as usual.
bool gBrokenPipeIgnored = false;
struct sigaction gBrokenPipeBefore {};

void IgnoreBrokenPipeWhileConnecting() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  gBrokenPipeIgnored = ::sigaction(SIGPIPE, &ignore, &gBrokenPipeBefore) == 0;
}

void RestoreBrokenPipe() {
  if (gBrokenPipeIgnored)
    ::sigaction(SIGPIPE, &gBrokenPipeBefore, nullptr);
  gBrokenPipeIgnored = false;
}

void ReleaseHeldConnection() {
  if (gHeldConnection >= 0)
    ::close(gHeldConnection);
  gHeldConnection = -1;
}

// A program without a display uses none, and neither do the programs it
// starts: the X server it gave up on stays out of reach of everything that
// would connect to it on its own (the bus library's autolaunch, which asks
// the X server of DISPLAY for a bus and waits for ever on a silent one; a
// program run before or after a backup). A platform theme the environment
// names is a desktop's, reached through the display or the session bus.
void ForgetDisplay() {
  qunsetenv("DISPLAY");
  qunsetenv("XAUTHORITY");
  qunsetenv("QT_QPA_PLATFORMTHEME");
}

// Runs once the application object stands, with its platform connected.
void AfterApplicationObject() {
  ReleaseHeldConnection();
  RestoreBrokenPipe();
  if (gOffscreenChosen) {
    gOffscreenChosen = false;
    qunsetenv("QT_QPA_PLATFORM");
  }
  if (!gPlatformListSet)
    return;
  gPlatformListSet = false;
  qunsetenv("QT_QPA_PLATFORM");
  if (QCoreApplication::instance()->property("platformName").toString() !=
      QLatin1String("offscreen"))
    return;
  gWithoutDisplay = true;
  gUnusable = {true, qEnvironmentVariable("DISPLAY"), platform::TXServerOutcome::Refused,
               platform::SystemErrorText(ECONNREFUSED)};
  ForgetDisplay();
}
Q_COREAPP_STARTUP_FUNCTION(AfterApplicationObject)

// The offscreen platform's notices that a window operation needs a screen
// (raising a window, its size hints, its opacity, its mask, a grab).
bool IsOffscreenNotice(QtMsgType Type, const QString &Message) {
  return Type == QtWarningMsg && Message.startsWith(QLatin1String("This plugin does not support "));
}

// The X platform's warnings that it could not connect and so was not
// loaded, while the offscreen platform stands behind it: the program's own
// line says so instead.
bool IsToolkitRefusal(QtMsgType Type, const QMessageLogContext &Context, const QString &Message) {
  if (!gPlatformListSet || (Type != QtWarningMsg && Type != QtInfoMsg) ||
      Context.category == nullptr)
    return false;
  return (qstrcmp(Context.category, "qt.qpa.xcb") == 0 &&
          Message.startsWith(QLatin1String("could not connect to display"))) ||
         (qstrcmp(Context.category, "qt.qpa.plugin") == 0 &&
          Message.startsWith(QLatin1String("Could not load the Qt platform plugin \"xcb\"")));
}

// The toolkit's notice that the user's runtime folder is not set (a start
// from a scheduler, a service): it takes a folder of its own then, and the
// program chooses its own for what it keeps there. A scheduler mails
// whatever reaches the error output, so the notice would reach the user
// at every start.
bool IsRuntimeFolderNotice(QtMsgType Type, const QString &Message) {
  return Type == QtWarningMsg &&
         Message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"));
}

void FilterNotices(QtMsgType Type, const QMessageLogContext &Context, const QString &Message) {
  if (gWithoutDisplay && IsOffscreenNotice(Type, Message))
    return;
  if (IsRuntimeFolderNotice(Type, Message))
    return;
  if (IsToolkitRefusal(Type, Context, Message))
    return;
  if (gPreviousHandler) {
    gPreviousHandler(Type, Context, Message);
    return;
  }
  const QByteArray line = qFormatLogMessage(Type, Context, Message).toLocal8Bit() + '\n';
  std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
}

void InstallNoticeFilter() {
  static bool installed = false;
  if (installed)
    return;
  installed = true;
  gPreviousHandler = qInstallMessageHandler(FilterNotices);
}

bool IsSet(const char *Name) {
  return !qEnvironmentVariableIsEmpty(Name);
}

// Asks the X server of DISPLAY; true when it took the program. The
// connection is held when no application object has one yet.
bool DisplayTakesProgram(bool Hold) {
  const QString display = qEnvironmentVariable("DISPLAY");
  platform::TXServerAnswer answer = platform::AskXServer(display, kXServerAnswerLimitMs, Hold);
  switch (answer.Outcome) {
  case platform::TXServerOutcome::Accepted:
    gHeldConnection = answer.Connection;
    return true;
  case platform::TXServerOutcome::NotADisplay:
    // Not ours to judge (another platform's name): the toolkit decides.
    return true;
  default:
    gUnusable = {true, display, answer.Outcome, answer.Reason};
    return false;
  }
}

} // namespace

void ChooseOffscreenPlatformWithoutDisplay() {
  ReleaseHeldConnection();
  gUnusable = {};
  gPlatformListSet = false;
  gOffscreenChosen = false;
  // An application object that stands already has its connection.
  const bool beforeApplication = QCoreApplication::instance() == nullptr;
  if (!IsSet("QT_QPA_PLATFORM") && !IsSet("WAYLAND_DISPLAY")) {
    if (!IsSet("DISPLAY") || !DisplayTakesProgram(beforeApplication)) {
      qputenv("QT_QPA_PLATFORM", "offscreen");
      gOffscreenChosen = beforeApplication;
      ForgetDisplay();
    } else if (beforeApplication) {
      qputenv("QT_QPA_PLATFORM", "xcb;offscreen");
      gPlatformListSet = true;
      if (!gBrokenPipeIgnored)
        IgnoreBrokenPipeWhileConnecting();
    }
  }
  const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM").section(QLatin1Char(':'), 0, 0);
  gWithoutDisplay = platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
  // On a display the toolkit reaches for the session bus by itself, on a
  // thread of its own that waits without a limit: the bus is settled now,
  // while no thread exists to read the environment it sets.
  if (beforeApplication && !gWithoutDisplay)
    platform::SettleSessionBusAddress(platform::kSessionBusAnswerLimitMs);
  InstallNoticeFilter();
}

void ReportUnusableDisplay() {
  if (!gUnusable.Pending)
    return;
  gUnusable.Pending = false;
  const SharedLanguage::TGeneralStrings &texts = SharedLanguage::GeneralStrings();
  QString line;
  switch (gUnusable.Outcome) {
  case platform::TXServerOutcome::Silent:
    line = FormatText(texts.DisplaySilent, {gUnusable.Display, kXServerAnswerLimitMs / 1000});
    break;
  case platform::TXServerOutcome::NotReached:
    line = FormatText(texts.DisplayNotReached, {gUnusable.Display, gUnusable.Reason});
    break;
  case platform::TXServerOutcome::AuthorityUnusable:
    line = FormatText(texts.DisplayAuthorityUnusable, {gUnusable.Reason, gUnusable.Display});
    break;
  default:
    line = FormatText(texts.DisplayRefused, {gUnusable.Display, gUnusable.Reason});
    break;
  }
  ReportUnattendedMessage(QString(), line);
}

bool RunsWithoutDisplay() {
  return gWithoutDisplay;
}

void SetRunsWithoutDisplay(bool Value) {
  gWithoutDisplay = Value;
}

bool StartUpUnattended() {
  return gWithoutDisplay || TStartUpUtils::HasSwitch(
                                QStringList{QStringLiteral("exit"), QStringLiteral("sendreport")});
}

int UnattendedAnswerSeconds() {
  if (!StartUpUnattended())
    return -1;
  if (gWithoutDisplay)
    return 0;
  return ProgramOptions.FMsgBoxCountdown > 0 ? ProgramOptions.FMsgBoxCountdown : 30;
}

void ReportUnattendedMessage(const QString &Caption, const QString &Text) {
  QString text = Text;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  const QByteArray line =
      (Caption.isEmpty() ? text : Caption + QStringLiteral(": ") + text).toLocal8Bit() + '\n';
  std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
  std::fflush(stderr);
}

bool ReportUnwrittenFiles() {
  const std::vector<TLogWriteFailure> failures = TLogWriteFailures::Take();
  for (const TLogWriteFailure &failure : failures) {
    platform::SetLastError(failure.Error);
    ReportUnattendedMessage(
        QString(),
        FormatText(failure.Saved ? ListingStrings()->FileNotSaved : ListingStrings()->LogNotWritten,
                   {failure.File, TStringsUtils::LastErrorText(MessageDialogs()->ErrorCode)}));
  }
  return !failures.empty();
}
