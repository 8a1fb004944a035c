// The display test reads the environment only: it must run before the
// application object, which is what aborts without a display.
#include "startup/unattended.h"

#include "startup/startup_utils.h"
#include "store/option_records.h"

#include <cstdio>

namespace {

bool gWithoutDisplay = false;

bool IsSet(const char *Name) {
  return !qEnvironmentVariableIsEmpty(Name);
}

} // namespace

void ChooseOffscreenPlatformWithoutDisplay() {
  if (!IsSet("QT_QPA_PLATFORM") && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM").section(QLatin1Char(':'), 0, 0);
  gWithoutDisplay = platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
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
