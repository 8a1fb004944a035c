// Every translation file of resources/lang/, whatever its topic: each English
// source has a finished translation that keeps the source's placeholders (in
// order), its markup tags and its name markers, and the four languages of a
// topic hold the same messages. New topics are covered by adding their files.
#include "language/text_format.h"
#include "language/text_source.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

struct TMessage {
  QString Context;
  QString Source;
  QString Field;
  QString Translation;
  bool Unfinished = false;
};

// What ReadCatalogue got out of one file. Messages read before a parse error are kept, so Error
// has to be empty before the list can count as complete.
struct TCatalogue {
  QString Language;
  QList<TMessage> Messages;
  QString Error;
};

// Messages whose translation may be empty because the text is empty in that
// language as well ("Context|Field").
const QSet<QString> AllowEmpty = {};

// File name endings as well as language codes. The first entry is the reference whose messages the
// other languages are compared with, so the order decides which file a difference is reported
// against.
const QStringList Languages = {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("it"),
                               QStringLiteral("ro")};

QString LangFolder() {
  return QStringLiteral(KOVRA_SOURCE_DIR "/resources/lang");
}

// Walks the start elements in file order and appends a message when its translation element comes.
// Source and comment must therefore stand before the translation; a message without a translation
// element is not listed.
TCatalogue ReadCatalogue(const QString &Path) {
  TCatalogue catalogue;
  QFile file(Path);
  if (!file.open(QIODevice::ReadOnly)) {
    catalogue.Error = QStringLiteral("cannot open");
    return catalogue;
  }
  QXmlStreamReader xml(&file);
  QString context;
  TMessage message;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
      continue;
    const auto name = xml.name();
    if (name == QLatin1String("TS")) {
      catalogue.Language = xml.attributes().value(QLatin1String("language")).toString();
    } else if (name == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (name == QLatin1String("message")) {
      // A fresh record, so that a message lacking a source or comment does not inherit them from
      // the one before. The context carries over until the next name element.
      message = TMessage{context, {}, {}, {}, false};
    } else if (name == QLatin1String("source")) {
      message.Source = xml.readElementText();
    } else if (name == QLatin1String("comment")) {
      message.Field = xml.readElementText();
    } else if (name == QLatin1String("translation")) {
      // The attribute has to be read first: readElementText moves the reader on to the end tag,
      // which has no attributes.
      const QString type = xml.attributes().value(QLatin1String("type")).toString();
      // Any type counts, not only "unfinished"; "obsolete" and "vanished" entries are flagged as
      // well.
      message.Unfinished = !type.isEmpty();
      message.Translation = xml.readElementText();
      catalogue.Messages << message;
    }
  }
  if (xml.hasError())
    catalogue.Error = xml.errorString();
  return catalogue;
}

// The tags of the HTML-subset label, sorted (word order may move them).
QStringList MarkupTags(const QString &Text) {
  // Short names with an optional argument after a colon. "<fc:223>" matches as a whole, so a
  // changed argument shows as another tag; "<invalid path>" does not match, since after the i
  // neither a colon nor the closing bracket follows.
  static const QRegularExpression tag(QStringLiteral("<(/?(?:b|i|u|fc|a)(?::[^<>]*)?|br ?/?)>"));
  QStringList tags;
  for (auto it = tag.globalMatch(Text); it.hasNext();)
    tags << it.next().captured(0);
  tags.sort();
  return tags;
}

// Lists a marker once for each occurrence, so a name used twice in the source must be used twice
// in the translation. Sorting lets the translation change the order.
QStringList NameMarkers(const QString &Text) {
  QStringList found;
  for (const TTextMarker &marker : TextMarkers())
    for (qsizetype at = Text.indexOf(marker.Marker); at >= 0;
         at = Text.indexOf(marker.Marker, at + 1))
      found << QString(marker.Marker);
  found.sort();
  return found;
}

std::string Joined(const QStringList &List) {
  return List.join(QLatin1Char(' ')).toStdString();
}

// Drops the last part after an underscore: "general_de.ts" gives "general", and the other
// languages of the topic fall on the same set entry.
QStringList Topics() {
  QSet<QString> topics;
  const QStringList files = QDir(LangFolder()).entryList({QStringLiteral("*.ts")}, QDir::Files);
  for (const QString &file : files)
    topics.insert(file.section(QLatin1Char('_'), 0, -2));
  QStringList sorted(topics.begin(), topics.end());
  sorted.sort();
  return sorted;
}

} // namespace

TEST(Catalogue, EveryTopicHasItsFourLanguagesWithTheSameMessages) {
  const QStringList topics = Topics();
  // With a wrong or empty folder the loops would run over nothing and pass.
  ASSERT_TRUE(topics.contains(QStringLiteral("general")));
  for (const QString &topic : topics) {
    QSet<QString> first;
    for (const QString &language : Languages) {
      const QString path = LangFolder() + QLatin1Char('/') + topic + QLatin1Char('_') + language +
                           QLatin1String(".ts");
      ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
      const TCatalogue catalogue = ReadCatalogue(path);
      ASSERT_TRUE(catalogue.Error.isEmpty())
          << path.toStdString() << ": " << catalogue.Error.toStdString();
      // A prefix is enough, because the attribute may carry a country, as in "de_DE".
      EXPECT_TRUE(catalogue.Language.startsWith(language)) << path.toStdString();
      QSet<QString> keys;
      for (const TMessage &m : catalogue.Messages) {
        // The English source is part of the key, so an English text changed in one language's file
        // only makes the key sets differ.
        const QString key = m.Context + QLatin1Char('|') + m.Field + QLatin1Char('|') + m.Source;
        EXPECT_FALSE(keys.contains(key))
            << "twice in " << path.toStdString() << ": " << key.toStdString();
        keys.insert(key);
      }
      if (language == Languages.first())
        first = keys;
      else
        EXPECT_EQ(keys, first) << topic.toStdString() << "_" << language.toStdString()
                               << " differs from " << Languages.first().toStdString();
    }
  }
}

TEST(Catalogue, EveryTranslationKeepsPlaceholdersMarkupAndNames) {
  // The word boundary keeps longer words out: "setup.EXE" matches, "a.executable" does not.
  static const QRegularExpression windowsNames(QStringLiteral("\\.(dll|exe)\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
  int checked = 0;
  for (const QString &topic : Topics()) {
    for (const QString &language : Languages) {
      const QString path = LangFolder() + QLatin1Char('/') + topic + QLatin1Char('_') + language +
                           QLatin1String(".ts");
      // Error is not looked at here: a missing or broken file yields fewer messages, and the test
      // above reports it.
      for (const TMessage &m : ReadCatalogue(path).Messages) {
        const std::string where = (topic + QLatin1Char('_') + language + QLatin1Char(' ') +
                                   m.Context + QLatin1Char('.') + m.Field)
                                      .toStdString();
        ++checked;
        EXPECT_FALSE(m.Field.isEmpty()) << where << ": every message names its field";
        // The exemption covers emptiness alone; an empty translation of a source with placeholders
        // or tags still fails below.
        const bool mayBeEmpty = AllowEmpty.contains(m.Context + QLatin1Char('|') + m.Field);
        EXPECT_FALSE(m.Unfinished) << where << ": unfinished";
        if (!mayBeEmpty) {
          EXPECT_FALSE(m.Translation.isEmpty()) << where << ": no translation";
        }
        // Compared unsorted, unlike the tags: "%d %s" as the translation of "%s %d" fails.
        EXPECT_EQ(Joined(TextPlaceholders(m.Translation)), Joined(TextPlaceholders(m.Source)))
            << where;
        QStringList tags = MarkupTags(m.Translation);
        // The Italian hint of individual archiving is too long for one line:
        // it breaks before the quoted mode name, where English needs none.
        if (topic == QLatin1String("archiveoptions") && language == QLatin1String("it") &&
            m.Field == QLatin1String("IndividualHint"))
          tags.removeOne(QStringLiteral("<br>"));
        EXPECT_EQ(Joined(tags), Joined(MarkupTags(m.Source))) << where;
        EXPECT_EQ(Joined(NameMarkers(m.Translation)), Joined(NameMarkers(m.Source))) << where;
        // Names that are the same in every language come from markers only.
        for (const TTextMarker &marker : TextMarkers()) {
          // A very short value could turn up inside ordinary words, so only values of five
          // characters or more are looked for.
          if (marker.Value.size() < 5)
            continue;
          EXPECT_FALSE(m.Translation.contains(marker.Value))
              << where << ": spells " << marker.Value.data();
          EXPECT_FALSE(m.Source.contains(marker.Value))
              << where << ": spells " << marker.Value.data();
        }
        EXPECT_FALSE(windowsNames.match(m.Source).hasMatch()) << where;
        EXPECT_FALSE(windowsNames.match(m.Translation).hasMatch()) << where;
      }
    }
  }
  EXPECT_GT(checked, 0);
}

// The checks above rest on these helpers; a few cases show they see what
// matters.
TEST(Catalogue, MarkupAndMarkersAreRecognised) {
  EXPECT_EQ(MarkupTags(QStringLiteral("<b>x</b> <fc:223>y</fc><br><invalid path>")),
            (QStringList{QStringLiteral("</b>"), QStringLiteral("</fc>"), QStringLiteral("<b>"),
                         QStringLiteral("<br>"), QStringLiteral("<fc:223>")}));
  EXPECT_EQ(MarkupTags(QStringLiteral("<a:help>Help</a><br />")).size(), 3);
  EXPECT_EQ(
      NameMarkers(QStringLiteral("{ProductTitle} and {ProductTitle}, {SevenZipLibrary}")).size(),
      3);
}
