// Loading a language's translators and looking texts up in them.
#include "language/text_source.h"

#include <QDirIterator>
#include <QTranslator>

// Builds the translation source of one language and answers the lookups made while records are
// filled. ForLanguage() loads the embedded translator files in a fixed order, and Text() asks them
// in that order until one has the text. Without a hit the English source is used, and in both
// cases the markers are replaced last.
TTextSource::TTextSource() = default;
// Defined here because the header only declares QTranslator, and destroying the unique_ptr members
// needs the complete type.
TTextSource::~TTextSource() = default;

std::shared_ptr<TTextSource> TTextSource::ForLanguage(int LanguageIndex) {
  const QString code = LanguageCode(LanguageIndex).toLower();
  if (code.isEmpty())
    return nullptr;
  auto source = std::make_shared<TTextSource>();
  source->FLanguage = LanguageIndex;
  // With no translators, every lookup falls through to its English source.
  if (LanguageIndex == int(TLanguageList::EN))
    return source;
  const QString suffix = QLatin1Char('_') + code + QLatin1String(".qm");
  QStringList files;
  QDirIterator it(QStringLiteral(":/lang"), {QLatin1Char('*') + suffix}, QDir::Files);
  while (it.hasNext())
    files << it.next();
  // Directory iteration promises no order; sorting fixes which translator Text() asks first.
  files.sort();
  for (const QString &file : files) {
    auto translator = std::make_unique<QTranslator>();
    // A file that does not load is skipped and missing from Topics(); the rest of the language
    // still applies.
    if (!translator->load(file))
      continue;
    const QString name = file.section(QLatin1Char('/'), -1);
    // For "general_de.qm" the suffix "_de.qm" takes 6 of 13 characters, which leaves the topic
    // "general".
    source->FTopics << name.left(name.size() - suffix.size());
    source->FTranslators.push_back(std::move(translator));
  }
  return source;
}

QString TTextSource::Code() const {
  return LanguageCode(FLanguage).toLower();
}

QString TTextSource::Text(const char *Context, const char *Field, const char *Source) const {
  QString text;
  for (const auto &translator : FTranslators) {
    text = translator->translate(Context, Source, Field);
    if (!text.isEmpty())
      break;
  }
  const bool translated = !text.isEmpty();
  // The recorder gets the untouched English source, with its markers still in place.
  if (FRecorder)
    FRecorder(Context, Source, Field, translated);
  if (!translated)
    text = QString::fromUtf8(Source);
  return ReplaceTextMarkers(std::move(text));
}

const std::vector<TTextMarker> &TextMarkers() {
  using namespace DiffVariables;
  static const std::vector<TTextMarker> markers = {
      {QLatin1StringView("{ProductTitle}"), ProductTitle},
      {QLatin1StringView("{SevenZipLibrary}"), SevenZipLibraryFileName},
      {QLatin1StringView("{MainProgram}"), MainProgramFileName},
      {QLatin1StringView("{SendMailProgram}"), SendMailProgramFileName},
      {QLatin1StringView("{UpdaterProgram}"), UpdaterProgramFileName},
      {QLatin1StringView("{ConverterProgram}"), SettingsConverterProgramFileName},
      {QLatin1StringView("{HelpProgram}"), HelpProgramFileName},
      {QLatin1StringView("{CommandClientProgram}"), CommandClientProgramFileName},
  };
  return markers;
}

QString ReplaceTextMarkers(QString Text) {
  // Every marker starts with a brace, so a text without one skips the table.
  if (!Text.contains(QLatin1Char('{')))
    return Text;
  for (const TTextMarker &marker : TextMarkers())
    Text.replace(marker.Marker, marker.Value);
  return Text;
}
