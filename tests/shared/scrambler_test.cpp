// The password scrambler: its stored form (a known code sequence pins the
// algorithm, so stored files stay readable), rejects, round trips and the
// failure mark, and the key setting.
#include "shared/scrambler.h"
#include "shared/startup_scope.h"
#include "support/temp_tree.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Pins how text is scrambled under a key and read back, and how the key setting is stored. Filler
// bounds of 0 and 0 leave one lead character plus two key characters per Base64 character, which
// makes lengths and codes exact. With wider bounds the filler varies, so KeyCharactersOf strips it
// before codes are compared. The last test works on the process-wide key setting, inside a
// temporary settings folder.
const QString kKey = QStringLiteral("qT7mZ4cXwN2bVh9L");
// Every scrambled character is one of Base64's 64.
const QString kBase64 =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
// UnscrambleText reports failure in-band with this one character, while TryUnscrambleText returns
// nullopt for it.
const QString kFailure = QString(QChar(0x0001));

// Keeps only the characters that belong to the key, in order. Lead and filler characters come from
// outside the key, so what remains is the code sequence.
QString KeyCharactersOf(const QString &scrambled, const QString &key) {
  QString kept;
  for (const QChar c : scrambled)
    if (key.contains(c))
      kept += c;
  return kept;
}

} // namespace

TEST(Scrambler, StoredFormIsTheKnownCodeSequence) {
  // Computed independently: Base64 "UGE1NXfDtnJkIQ==" through the rotating key.
  const QString scrambled = ScrambleText(QString::fromUtf8("Pa55w\u00f6rd!"), kKey, 0, 0);
  // The ten UTF-8 bytes of the text give 16 Base64 characters, hence 32 codes behind the lead
  // character.
  ASSERT_EQ(1 + 2 * 16, scrambled.size());
  EXPECT_FALSE(kKey.contains(scrambled[0]));
  // The lead character is skipped because only the codes are fixed; the line below reads the same
  // codes behind an arbitrary "x".
  EXPECT_EQ("4Z4TTLbVcb922Nc4ZcVmcL4LTbX2TcLZ", scrambled.mid(1));
  EXPECT_EQ(QString::fromUtf8("Pa55w\u00f6rd!"),
            UnscrambleText("x4Z4TTLbVcb922Nc4ZcVmcL4LTbX2TcLZ", kKey));
}

TEST(Scrambler, Rejects) {
  const QString shortKey = kKey.left(15);
  const QString repeated = kKey.left(15) + kKey[0];
  const QString foreign = kKey.left(15) + "-";
  struct Case {
    const char *what;
    QString scrambled;
    QString unscrambled;
  };
  // A blank text or a key that is too short unscrambles to an empty string, but a key with a
  // repeated or foreign character gives the failure mark. Those two rows turn the mark into an
  // empty string so that one loop can check every row.
  const Case cases[] = {
      {"blank text", ScrambleText(" \t ", kKey, 0, 5), UnscrambleText("  ", kKey)},
      {"15-character key", ScrambleText("secret", shortKey, 0, 5),
       UnscrambleText("abcdef", shortKey)},
      {"repeated key character", ScrambleText("secret", repeated, 0, 5),
       UnscrambleText("abcdef", repeated) == kFailure ? QString() : "no mark"},
      {"character outside alphabet", ScrambleText("secret", foreign, 0, 5),
       UnscrambleText("abcdef", foreign) == kFailure ? QString() : "no mark"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(QString(), c.scrambled);
    EXPECT_EQ(QString(), c.unscrambled);
  }
  // One key character too many, or characters that decode outside the key.
  EXPECT_EQ(kFailure, UnscrambleText(QString(kKey[0]), kKey));
  // Codes come in pairs, so a single extra key character leaves half a pair and the whole text is
  // refused.
  EXPECT_EQ(kFailure, UnscrambleText(ScrambleText("secret", kKey, 0, 0) + kKey[3], kKey));
  EXPECT_EQ(std::nullopt, TryUnscrambleText("q", kKey));
  // Empty input counts as success with an empty result, not as a failure.
  EXPECT_EQ(QString(), TryUnscrambleText("", kKey).value());
}

TEST(Scrambler, LengthWithoutFillerIsOnePlusTwoPerBase64Character) {
  const QString plain(60, 'x'); // more than 57 bytes: the Base64 form wraps
  const QString scrambled = ScrambleText(plain, kKey, 0, 0);
  // 60 bytes make 80 Base64 characters: a full line of 76, a two-character line break and the last
  // 4. The break is scrambled like the rest, so 82 characters give 164 codes.
  EXPECT_EQ(1 + 2 * (76 + 2 + 4), scrambled.size());
  EXPECT_EQ(164, KeyCharactersOf(scrambled, kKey).size());
  EXPECT_EQ(plain, UnscrambleText(scrambled, kKey));
}

TEST(Scrambler, RoundTrips) {
  const QString texts[] = {
      "a",
      "correct horse battery staple",
      QString::fromUtf8("P\u00e4ssw\u00f6rt \u00df\u00dc"),
      QString::fromUtf8("\U0001F600 emoji \U0001F511"),
      QString(300, QChar(0x00E9)) + "end",
      " leading and trailing blanks ",
  };
  // Reversed, negative and very large bounds must still produce text that reads back.
  const std::pair<int, int> bounds[] = {{0, 5}, {5, 0}, {3, 3}, {-10, 1000}, {0, 0}};
  for (const QString &text : texts)
    for (const auto &[minFiller, maxFiller] : bounds) {
      SCOPED_TRACE(text.left(20).toStdString());
      const QString scrambled = ScrambleText(text, kKey, minFiller, maxFiller);
      for (const QChar c : scrambled)
        ASSERT_TRUE(kBase64.contains(c));
      EXPECT_EQ(text, UnscrambleText(scrambled, kKey));
      EXPECT_EQ(text, TryUnscrambleText(scrambled, kKey).value());
    }
}

TEST(Scrambler, FillerDiffersBetweenScramblingsButCodesDoNot) {
  QSet<QString> seen;
  const QString codes = KeyCharactersOf(ScrambleText("same text", kKey, 0, 0), kKey);
  for (int i = 0; i < 20; ++i) {
    const QString scrambled = ScrambleText("same text", kKey, 0, 5);
    EXPECT_EQ(codes, KeyCharactersOf(scrambled, kKey));
    seen.insert(scrambled);
  }
  // Random filler may repeat by chance, so up to four of the 20 results may be duplicates.
  EXPECT_GT(seen.size(), 15);
}

TEST(Scrambler, KeySettingFallsBackToDefault) {
  TempTree tree;
  // Must come before the first use of the key setting, so that settings and log land in the
  // temporary tree. Declared after the tree, it restores the old state before the tree goes away.
  StartUpScope scope(tree.path("settings"), tree.path("program"));
  EXPECT_TRUE(IsValidScramblerKey(DefaultScramblerKey()));
  EXPECT_EQ(DefaultScramblerKey(), ScramblerKey());

  // 19 distinct characters: a key may be longer than 16.
  const QString other = "ABCDEFGHIJKLMNOPQRS";
  EXPECT_TRUE(SetScramblerKey(other));
  EXPECT_EQ(other, ScramblerKey());
  const QString scrambled = ScrambleText("pw", ScramblerKey(), 0, 5);
  EXPECT_EQ("pw", UnscrambleText(scrambled, other));

  // Long enough at 17 characters, but "A" occurs twice.
  const QString invalid = "ABCDEFGHIJKLMNOPA";
  EXPECT_FALSE(SetScramblerKey(invalid));
  // A refused key does not leave the earlier one in force; the setting drops back to the default.
  EXPECT_EQ(DefaultScramblerKey(), ScramblerKey());
  const QByteArray log = tree.read("settings/logs/system/exceptions.log");
  EXPECT_EQ(0, log.count("\r\n"));
  EXPECT_TRUE(log.contains("scrambler key"));
  // The log names the setting but must not reveal the rejected key.
  EXPECT_FALSE(log.contains(invalid.toUtf8()));

  EXPECT_TRUE(SetScramblerKey(other));
  // An empty key is accepted and means a return to the default.
  EXPECT_TRUE(SetScramblerKey(QString()));
  EXPECT_EQ(DefaultScramblerKey(), ScramblerKey());
}
