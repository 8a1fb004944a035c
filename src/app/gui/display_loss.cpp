// The watch of the program's X display, what the program stops doing once
// its connection has ended, and the toolkit's own report of a broken
// connection, which the toolkit follows with the end of the process.
#include "app/gui/display_loss.h"

#include "app/run_requests.h"
#include "language/listing_strings.h"
#include "language/text_format.h"
#include "platform/display_connection.h"
#include "shared/logs.h"
#include "shared/main_thread.h"
#include "shared/startup_state.h"
#include "startup/unattended.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <atomic>
#include <cstdio>
#include <unistd.h>

#include <xcb/xcb.h>

namespace {

std::atomic<bool> gLost{false};
QString gDisplayName;
std::function<int()> gEmergency;
QtMessageHandler gPrevious = nullptr;

// Nothing is painted any more: a paint would go to the dead connection.
class TNoPainting : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject *, QEvent *Event) override {
    switch (Event->type()) {
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::Paint:
      return true;
    default:
      return false;
    }
  }
};

// From now on the program shows nothing: no window is painted, a question
// takes its default answer as without a display, and nothing new is shown
// (no preview, progress window, notice or status window), as in silent
// mode. Said once, in the system log and on the error output.
void ShowNothingMore() {
  if (gLost.exchange(true))
    return;
  SetRunsWithoutDisplay(true);
  StartUpState().Silent = true;
  if (qApp) {
    for (QWidget *window : QApplication::topLevelWidgets())
      window->setUpdatesEnabled(false);
    qApp->installEventFilter(new TNoPainting(qApp));
  }
  TLogsSystem::WriteSystemLog(QStringLiteral("The connection to the display \"%1\" ended; the "
                                             "program closes as at the end of the session")
                                  .arg(gDisplayName));
  ReportUnattendedMessage(QString(), FormatText(ListingStrings()->DisplayLost, {gDisplayName}));
}

// The toolkit's report that its connection to the X server broke, which it
// follows with the end of the process (from its event source, or from the
// X library's handler of a failed call).
bool ToolkitConnectionBroken(QtMsgType Type, const QString &Message) {
  return Type == QtWarningMsg && Message.startsWith(QLatin1String("The X11 connection broke"));
}

void WatchToolkitReports(QtMsgType Type, const QMessageLogContext &Context,
                         const QString &Message) {
  if (ToolkitConnectionBroken(Type, Message)) {
    // The watch did not see the end first. Where the report comes from
    // the main thread, what the close saves is saved now; from another
    // thread nothing of the program can be reached. Either way the process
    // ends here, before the toolkit ends it.
    static std::atomic<bool> ending{false};
    int code = ProgramExitCodeRunErrors;
    if (!ending.exchange(true) && IsMainThread()) {
      ShowNothingMore();
      if (gEmergency)
        code = gEmergency();
    }
    EndAfterDisplayLoss(code);
  }
  // Without its display the platform's complaints about it say nothing.
  if (gLost.load() && Type != QtCriticalMsg && Type != QtFatalMsg && Context.category &&
      qstrncmp(Context.category, "qt.qpa", 6) == 0)
    return;
  if (gPrevious)
    gPrevious(Type, Context, Message);
  else
    std::fputs(qPrintable(qFormatLogMessage(Type, Context, Message) + QLatin1Char('\n')), stderr);
}

} // namespace

TDisplayLossWatch::TDisplayLossWatch(std::function<void()> Lost) {
  auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection())
    return;
  gDisplayName = qEnvironmentVariable("DISPLAY");
  gPrevious = qInstallMessageHandler(WatchToolkitReports);
  xcb_connection_t *connection = x11->connection();
  FWatch = std::make_unique<platform::TDisplayConnectionWatch>(
      xcb_get_file_descriptor(connection),
      [connection] { return xcb_connection_has_error(connection) != 0; },
      [Lost = std::move(Lost)] {
        ShowNothingMore();
        if (Lost)
          Lost();
      });
}

TDisplayLossWatch::~TDisplayLossWatch() = default;

void TDisplayLossWatch::SetEmergency(std::function<int()> Emergency) {
  gEmergency = std::move(Emergency);
}

bool DisplayLost() {
  return gLost.load();
}

void EndAfterDisplayLoss(int ExitCode) {
  std::fflush(nullptr);
  ::_exit(ExitCode);
}
