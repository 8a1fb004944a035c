// Filling every registered record in every language: each field filled, each
// text found in the language's translations, each format text usable with
// the English arguments, the built fields built from their language's pieces.
#include "language/general_records.h"
#include "language/general_strings.h"
#include "language/test_seams.h"
#include "language/text_format.h"
#include "language/text_records.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Holds English too, unlike the list of translation files: English is filled through the same
// path.
const TLanguageList AllLanguages[] = {TLanguageList::DE, TLanguageList::EN, TLanguageList::FR,
                                      TLanguageList::IT, TLanguageList::RO};

// Fields a fill leaves as they are: the contact kinds belong to the contact
// window's caption table, the fourth usage caption is never written.
const QSet<QString> MayStayEmpty = {
    QStringLiteral("TGeneralStrings.ContactTypes[0]"),
    QStringLiteral("TGeneralStrings.ContactTypes[1]"),
    QStringLiteral("TGeneralStrings.ContactTypes[2]"),
    QStringLiteral("TGeneralStrings.ContactTypes[3]"),
    QStringLiteral("TGeneralStrings.UsageInfoCaptions[3]"),
};

// A snapshot by value of the texts in force, keyed by record and field name. A later switch does
// not change it, so tests take one before and one after and compare.
QHash<QString, QString> AllFields() {
  QHash<QString, QString> fields;
  VisitAllTextFields(
      [&](const QString &Name, const QString &Value) { fields.insert(Name, Value); });
  return fields;
}

struct TLookup {
  QString Context;
  QString Field;
  QString Source;
  bool Translated;
};

// Applies a language through a source that records its lookups.
std::vector<TLookup> ApplyRecorded(TLanguageList Language) {
  auto source = TTextSource::ForLanguage(int(Language));
  EXPECT_TRUE(source);
  std::vector<TLookup> lookups;
  // Has to be in place before ApplyTextSource, as the lookups happen while the records are filled.
  TTextSourceSeams::SetRecorder(
      *source, [&](const char *Context, const char *Source, const char *Field, bool Translated) {
        lookups.push_back({QString::fromUtf8(Context), QString::fromUtf8(Field),
                           QString::fromUtf8(Source), Translated});
      });
  ApplyTextSource(source);
  // The recorder holds a reference to the local vector, so it must come off the source before this
  // function returns.
  TTextSourceSeams::SetRecorder(*source, nullptr);
  return lookups;
}

// The arguments the English text of a field is formatted with.
std::vector<TFormatArg> EnglishArguments(const QString &English) {
  // Gives "arg" for a placeholder ending in s and 12 for one ending in d, in the order of the
  // text: "%s %d" yields arg, 12. A form such as %s1% ends in a percent sign, matches neither
  // branch and gets no argument; such markers are replaced by name.
  std::vector<TFormatArg> args;
  for (const QString &p : TextPlaceholders(English)) {
    if (p.endsWith(QLatin1Char('s')) && !p.endsWith(QLatin1Char('%')))
      args.emplace_back(QStringLiteral("arg"));
    else if (p.endsWith(QLatin1Char('d')))
      args.emplace_back(qint64(12));
  }
  return args;
}

class Fill : public ::testing::Test {
protected:
  // The records outlive a test, so the language has to be put back for whatever runs next in the
  // same process.
  void TearDown() override { SwitchTextLanguage(int(TLanguageList::EN)); }
};

} // namespace

// English is taken first as the yardstick; every language, English included, is then filled anew
// and compared with it field by field.
TEST_F(Fill, EveryLanguageFillsEveryFieldWithUsableTexts) {
  ASSERT_TRUE(SwitchTextLanguage(int(TLanguageList::EN)));
  const QHash<QString, QString> english = AllFields();
  // Guards against a visitor that reaches few or no fields, which would let the loop below pass on
  // next to nothing.
  ASSERT_GT(english.size(), 250);
  for (const TLanguageList language : AllLanguages) {
    const std::string code = LanguageCode(int(language)).toStdString();
    const std::vector<TLookup> lookups = ApplyRecorded(language);
    ASSERT_FALSE(lookups.empty());
    for (const TLookup &l : lookups) {
      // The English source has no topics, so its lookups cannot count as translated.
      if (language != TLanguageList::EN) {
        EXPECT_TRUE(l.Translated) << code << ": no translation of " << l.Context.toStdString()
                                  << "." << l.Field.toStdString();
      }
    }
    const QHash<QString, QString> fields = AllFields();
    // The loop goes through the English names only, so the size has to show that no further field
    // came in.
    EXPECT_EQ(fields.size(), english.size());
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
      const QString value = fields.value(it.key());
      const std::string where = code + " " + it.key().toStdString();
      if (!MayStayEmpty.contains(it.key())) {
        EXPECT_FALSE(value.isEmpty()) << where;
      }
      EXPECT_EQ(TextPlaceholders(value).join(QLatin1Char(' ')).toStdString(),
                TextPlaceholders(it.value()).join(QLatin1Char(' ')).toStdString())
          << where;
      // Name markers are written in braces; one still there was not replaced during the fill.
      EXPECT_FALSE(value.contains(QLatin1Char('{'))) << where << ": marker left";
      const std::vector<TFormatArg> args = EnglishArguments(it.value());
      if (args.empty())
        continue;
      QString formatted;
      // The arguments fit the English text, so this shows that a caller can format the translation
      // with the very same ones.
      EXPECT_TRUE(TryFormatText(value, args, formatted)) << where << ": " << value.toStdString();
    }
  }
}

TEST_F(Fill, BuiltFieldsFollowTheirLanguage) {
  for (const TLanguageList language : AllLanguages) {
    ASSERT_TRUE(SwitchTextLanguage(int(language)));
    const auto g = GeneralStrings();
    // With the pieces A and B the text has to be "A %d B %d", so the pieces and the joined text
    // must come from the same language.
    EXPECT_EQ(g->StepXOfY, g->Step + QStringLiteral(" %d ") + g->Of_ + QStringLiteral(" %d"));
    EXPECT_EQ(g->CancelHint, g->Cancel);
    EXPECT_EQ(g->OKHint, g->OK);
    // A product name, the same in every language, while the next caption is left empty by a fill.
    EXPECT_EQ(g->UsageInfoCaptions[2], QStringLiteral("Kovra Rizero"));
    EXPECT_TRUE(g->UsageInfoCaptions[3].isEmpty());
    EXPECT_TRUE(g->ReportTitle.contains(QStringLiteral("Kovra Rizero")));
    EXPECT_TRUE(g->ExitAfter.contains(QStringLiteral("Kovra Rizero")));
    EXPECT_TRUE(CleanUpFormStrings()->StoppingServer.contains(QStringLiteral("Kovra Rizero")));
    const auto r = RemovableMediaOptionStrings();
    EXPECT_EQ(r->DriveLetterDestination, r->DriveLetterSource);
    EXPECT_EQ(r->DriveLabelDestination, r->DriveLabelSource);
    // No %s may be left over: two arguments are enough for this text and three for the next.
    EXPECT_EQ(FormatText(g->UnknownError, {"Copy", "/a"}).count(QStringLiteral("%s")), 0);
    EXPECT_EQ(FormatText(g->ErrorInSectionN, {"Copy", "failed", "/a"}).count(QStringLiteral("%s")),
              0);
  }
}

TEST_F(Fill, ExplanationsCarryTheirMarkupAndMarkers) {
  ASSERT_TRUE(SwitchTextLanguage(int(TLanguageList::EN)));
  const auto english = RemovableMediaOptionStrings();
  for (const QString &text :
       {english->SourceDirConnectedExplanation, english->DestinationDirConnectedExplanation}) {
    EXPECT_EQ(text.count(QStringLiteral("<fc:223>")), 2);
    EXPECT_EQ(text.count(QStringLiteral("<fc:")), 4);
    // The numbered markers are filled in by plain replacement. The first one occurs twice in bold,
    // and no %s may remain, neither a bare one nor one with a further number.
    QString replaced = text;
    replaced.replace(QStringLiteral("%s1%"), QStringLiteral("E:"));
    replaced.replace(QStringLiteral("%s2%"), QStringLiteral("D:\\Data"));
    EXPECT_EQ(replaced.count(QStringLiteral("<b>E:</b>")), 2);
    EXPECT_FALSE(replaced.contains(QStringLiteral("%s")));
  }
  for (const TLanguageList language : {TLanguageList::IT, TLanguageList::RO}) {
    ASSERT_TRUE(SwitchTextLanguage(int(language)));
    EXPECT_EQ(RemovableMediaOptionStrings()->SourceDirConnectedExplanation,
              english->SourceDirConnectedExplanation);
    EXPECT_EQ(RemovableMediaOptionStrings()->DestinationDirConnectedExplanation,
              english->DestinationDirConnectedExplanation);
  }
}

// Filling German twice has to give the same snapshot, the contact kinds set by hand included.
// After the switch to English those still read German, while Cancel has changed: a fill writes
// over its own fields and leaves the rest.
TEST_F(Fill, RefillIsStableAndKeepsWhatAFillDoesNotWrite) {
  ASSERT_TRUE(SwitchTextLanguage(int(TLanguageList::DE)));
  // These values stay in the record after the test, because TearDown only fills again.
  // MayStayEmpty can therefore permit an empty field but not demand one.
  TTextRecordHolder<TGeneralStrings>::Update([](TGeneralStrings &g) {
    g.ContactTypes = {QStringLiteral("Frage"), QStringLiteral("Fehler"), QStringLiteral("Idee"),
                      QStringLiteral("Sonstiges")};
  });
  const QHash<QString, QString> once = AllFields();
  ASSERT_TRUE(SwitchTextLanguage(int(TLanguageList::DE)));
  EXPECT_EQ(AllFields(), once);
  ASSERT_TRUE(SwitchTextLanguage(int(TLanguageList::EN)));
  EXPECT_EQ(GeneralStrings()->ContactTypes[0], QStringLiteral("Frage"));
  EXPECT_EQ(GeneralStrings()->Cancel, QStringLiteral("Cancel"));
}

TEST_F(Fill, AnIndexThatIsNoLanguageChangesNothing) {
  ASSERT_TRUE(SwitchTextLanguage(int(TLanguageList::FR)));
  const auto before = GeneralStrings();
  const QHash<QString, QString> fields = AllFields();
  // The languages have the indexes 0 to 4; tried are the first one beyond, a large one and a
  // negative one.
  for (const int index : {5, 255, -1}) {
    EXPECT_FALSE(SwitchTextLanguage(index)) << index;
    // Compares the handles; the snapshot check after the loop compares the texts.
    EXPECT_EQ(GeneralStrings(), before);
  }
  EXPECT_EQ(AllFields(), fields);
}

TEST_F(Fill, EveryLanguageLoadsItsTopicsAndTheSwitchFillsTheRecordsFromThem) {
  for (const TLanguageList language :
       {TLanguageList::DE, TLanguageList::FR, TLanguageList::IT, TLanguageList::RO})
    EXPECT_TRUE(
        TTextSource::ForLanguage(int(language))->Topics().contains(QStringLiteral("general")));
  // English needs no topics, since the texts in the code are English already.
  EXPECT_TRUE(TTextSource::ForLanguage(int(TLanguageList::EN))->Topics().isEmpty());
  ASSERT_TRUE(SwitchTextLanguage(int(TLanguageList::DE)));
  EXPECT_EQ(FileComparisonStrings()->SourceArchiveBitSet,
            QString::fromUtf8("Quelldatei hat Archivbit gesetzt"));
  // A text no topic knows stays English.
  EXPECT_EQ(
      TTextSource::ForLanguage(int(TLanguageList::DE))->Text("TNoSuchRecord", "Field", "Some text"),
      QStringLiteral("Some text"));
}

// Every translation file entry of a context the records read is still read
// by them: an English text changed in the code without its translations
// would leave a stale entry here (and a missing one in the test above).
TEST_F(Fill, NoTranslationIsLeftOverFromAnOldEnglishText) {
  // One language is enough: the catalogue test holds the four languages of a topic to the same
  // messages.
  const std::vector<TLookup> lookups = ApplyRecorded(TLanguageList::DE);
  QSet<QString> contexts;
  QSet<QString> read;
  for (const TLookup &l : lookups) {
    // Contexts that no record asked for are passed over below, so only entries of the filled
    // records are judged.
    contexts.insert(l.Context);
    read.insert(l.Context + QLatin1Char('|') + l.Field + QLatin1Char('|') + l.Source);
  }
  const QString folder = QStringLiteral(KOVRA_SOURCE_DIR "/resources/lang");
  for (const QString &name : QDir(folder).entryList({QStringLiteral("*_de.ts")}, QDir::Files)) {
    QFile file(folder + QLatin1Char('/') + name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString context, source, field;
    while (!xml.atEnd()) {
      // Returns false at an end tag as well, so false means going on; atEnd alone ends the loop.
      if (!xml.readNextStartElement())
        continue;
      if (xml.name() == QLatin1String("name"))
        context = xml.readElementText();
      else if (xml.name() == QLatin1String("source"))
        source = xml.readElementText();
      else if (xml.name() == QLatin1String("comment"))
        field = xml.readElementText();
      else if (xml.name() == QLatin1String("translation") && contexts.contains(context)) {
        // Checked at the translation element, when the source and the field of the message have
        // been read; the key has the same order as above.
        EXPECT_TRUE(read.contains(context + QLatin1Char('|') + field + QLatin1Char('|') + source))
            << name.toStdString() << ": " << context.toStdString() << "." << field.toStdString()
            << " is read by no record";
      }
    }
  }
}

// Words from another system and slips a reader stumbles on stay out of every
// text in every language: autostart is a log-in, the temporary folder the
// system's, a removable disk has a mount point; the shortcut is Ctrl (Strg
// in German).
TEST_F(Fill, NoTextNamesWindowsOnlyThingsOrKnownSlips) {
  // Matched with upper and lower case told apart. English phrases are looked for in the
  // translations too, which catches a text left in English.
  const char *slips[] = {"this program with Windows",
                         "Windows temporary",
                         "Drive letter of the removable",
                         "ignored processed",
                         "ignored ignored",
                         "indentical",
                         "This windows",
                         "for with this",
                         "Windows Server",
                         "STRG + F",
                         "Programm mit Windows",
                         "programme avec Windows",
                         "programma con Windows",
                         "program odată cu Windows",
                         "Temporäre-Dateien-Verzeichnis",
                         "Dossier temporaire Windows",
                         "Dosarul temporar Windows",
                         "Laufwerksbuchstabe des Wechsel",
                         "Lettre de lecteur du disque",
                         "La lettera del disco",
                         "Litera unității de stocare amovibile"};
  for (const TLanguageList language : {TLanguageList::DE, TLanguageList::EN, TLanguageList::FR,
                                       TLanguageList::IT, TLanguageList::RO}) {
    ASSERT_TRUE(SwitchTextLanguage(int(language)));
    VisitAllTextFields([&](const QString &Name, const QString &Value) {
      for (const char *slip : slips)
        EXPECT_FALSE(Value.contains(QLatin1String(slip)))
            << int(language) << " " << Name.toStdString() << ": " << Value.toStdString();
    });
  }
  SwitchTextLanguage(int(TLanguageList::EN));
}
