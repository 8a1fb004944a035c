// The version is the one of the program's own file, read from its version
// block as the help viewer and the update window read it.
#include "startup/usage_answer.h"

#include "language/text_format.h"
#include "platform/last_error.h"
#include "shared/version_block.h"
#include "startup/startup_strings.h"
#include "startup/startup_utils.h"

#include <QFileInfo>

#include <cerrno>
#include <cstdio>

namespace {

// Writes Text to the standard output; 0, or 1 with one line on the error
// output when it could not be written whole (a full disk, say):
// a caller that reads the answer must not take a missing one for given.
int Print(const QString &Text) {
  QByteArray text = Text.toUtf8();
  if (!text.endsWith('\n'))
    text += '\n';
  errno = 0;
  const bool written =
      std::fwrite(text.constData(), 1, size_t(text.size()), stdout) == size_t(text.size()) &&
      std::fflush(stdout) == 0;
  if (written)
    return 0;
  const int error = errno != 0 ? errno : EIO;
  const QByteArray line = FormatText(SharedLanguage::GeneralStrings().OutputNotWritten,
                                     {platform::SystemErrorText(error)})
                              .toLocal8Bit() +
                          '\n';
  std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
  std::fflush(stderr);
  return 1;
}

} // namespace

int AnswerUsageOrVersion(int argc, const char *const *argv, TUsageText Usage) {
  if (argc < 2 || argv[1] == nullptr)
    return -1;
  const QString first = QString::fromLocal8Bit(argv[1]).trimmed().toLower();
  const bool usage = first == QLatin1String("--help") || first == QLatin1String("-help") ||
                     first == QLatin1String("-h") || first == QLatin1String("-?");
  if (!usage && first != QLatin1String("--version"))
    return -1;
  TStartUpUtils::LoadStartUpStrings();
  const SharedLanguage::TGeneralStrings &texts = SharedLanguage::GeneralStrings();
  if (usage)
    return Print(texts.*Usage);
  // The link of this process leads to its file, wherever it was started
  // from.
  const QString self = QStringLiteral("/proc/self/exe");
  QString line = FormatText(texts.ProgramVersion,
                            {QFileInfo(QString::fromLocal8Bit(argv[0])).fileName(),
                             GetFileVersionValue(self, QStringLiteral("FileVersion"), true)});
  const QString copyright = GetFileVersionValue(self, QStringLiteral("LegalCopyright"), true);
  if (!copyright.isEmpty())
    line += QLatin1Char('\n') + copyright;
  return Print(line);
}
