// The version is the one of the program's own file, read from its version
// block as the help viewer and the update window read it.
#include "startup/usage_answer.h"

#include "language/text_format.h"
#include "shared/version_block.h"
#include "startup/startup_strings.h"
#include "startup/startup_utils.h"

#include <QFileInfo>

#include <cstdio>

namespace {

void Print(const QString &Text) {
  QByteArray text = Text.toUtf8();
  if (!text.endsWith('\n'))
    text += '\n';
  std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
  std::fflush(stdout);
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
  if (usage) {
    Print(texts.*Usage);
    return 0;
  }
  // The link of this process leads to its file, wherever it was started
  // from.
  const QString self = QStringLiteral("/proc/self/exe");
  QString line = FormatText(texts.ProgramVersion,
                            {QFileInfo(QString::fromLocal8Bit(argv[0])).fileName(),
                             GetFileVersionValue(self, QStringLiteral("FileVersion"), true)});
  const QString copyright = GetFileVersionValue(self, QStringLiteral("LegalCopyright"), true);
  if (!copyright.isEmpty())
    line += QLatin1Char('\n') + copyright;
  Print(line);
  return 0;
}
