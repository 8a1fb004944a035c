// The label's markup: tokens as a table of captions, entities, colours, the
// words built from the tokens, links, and the escaping of user data.
#include "controls/html_markup.h"
#include "support/qstring_print.h"

#include <QStringList>
#include <QUrl>
#include <gtest/gtest.h>
#include <typeinfo>

namespace {

QString Hex(int Value) {
  return QString::number(uint(Value), 16).rightJustified(6, u'0').toUpper();
}

// One token in a compact form: words and spaces with their text, tags by a
// short name and their value; the empty word that accompanies value tags
// is left out unless it stands alone.
QString Describe(const TToken &Token) {
  QStringList parts;
  const TTokenKinds &k = Token.Kind;
  const bool valueTag = k.Has(tokFontColor) || k.Has(tokBackColor) || k.Has(tokFontSize) ||
                        k.Has(tokTab) || k.Has(tokTabIndent);
  if (k.Has(tokWord) && !(Token.Text.isEmpty() && valueTag))
    parts << QStringLiteral("w\"%1\"").arg(Token.Text);
  const struct {
    TTokenKind Kind;
    const char *Name;
  } simple[] = {{tokBoldOn, "b+"},       {tokBoldOff, "b-"},      {tokItalicOn, "i+"},
                {tokItalicOff, "i-"},    {tokUnderlineOn, "u+"},  {tokUnderlineOff, "u-"},
                {tokStrikeOn, "s+"},     {tokStrikeOff, "s-"},    {tokFontColorEnd, "/fc"},
                {tokLinkEnd, "/a"},      {tokBreak, "br"},        {tokDigitSpace, "dsp"},
                {tokFontSizeEnd, "/fs"}, {tokBackColorEnd, "/bc"}};
  for (const auto &entry : simple)
    if (k.Has(entry.Kind))
      parts << QString::fromLatin1(entry.Name);
  if (k.Has(tokFontColor))
    parts << QStringLiteral("fc(%1)").arg(Hex(Token.Value));
  if (k.Has(tokBackColor))
    parts << QStringLiteral("bc(%1)").arg(Hex(Token.Value));
  if (k.Has(tokFontSize))
    parts << QStringLiteral("fs(%1)").arg(Token.Value);
  if (k.Has(tokTab))
    parts << QStringLiteral("t(%1)").arg(Token.Value);
  if (k.Has(tokTabIndent))
    parts << QStringLiteral("tf(%1)").arg(Token.Value);
  if (k.Has(tokLinkStart))
    parts << QStringLiteral("a(%1)").arg(Token.Text);
  if (k.Has(tokSpace))
    parts << QStringLiteral("_\"%1\"").arg(Token.Text);
  return parts.join(u'+');
}

// The caption as the label reads it: with one space appended.
QString Tokens(const QString &Caption) {
  const QString text = Caption + u' ';
  QStringList out;
  int pos = 0;
  TToken token;
  while (NextToken(text, pos, token))
    out << Describe(token);
  return out.join(u' ');
}

struct TokenCase {
  const char16_t *Caption;
  const char16_t *Expected;
};

TEST(HtmlMarkupTest, TokensOfCaptions) {
  const TokenCase cases[] = {
      // Tags between words cut them without a space item.
      {u"a<b>b</b>c", u"w\"a\" b+ w\"b\" b- w\"c\""},
      {u"<B>x</B>", u"b+ w\"x\" b-"},
      {u"< b>x", u"b+ w\"x\""},
      {u"<i>x</i><u>y</u><s>z</s>", u"i+ w\"x\" i- u+ w\"y\" u- s+ w\"z\" s-"},
      // Colours: both tag names, names without case, hex as it stands,
      // decimal masked to 24 bits.
      {u"<fc:clRed>x</fc>", u"fc(0000FF) w\"x\" /fc"},
      {u"<c:clred>x</c>", u"fc(0000FF) w\"x\" /fc"},
      {u"<fc:$000000DF>!", u"fc(0000DF) w\"!\""},
      {u"<fc:16777471>x", u"fc(0000FF) w\"x\""},
      {u"<fc: clred >x", u"_\" \" w\"clred\" _\" \" w\">x\""},
      {u"<fc:clred >x", u"fc(0000FF) w\"x\""},
      {u"<fc:123456789>x", u"w\"\" w\"x\""},
      {u"<fc:clnothing>x", u"w\"\" w\"x\""},
      {u"<fc:red>x", u"w\"<fc:red>x\""},
      {u"<bc:clyellow>x</bc>", u"bc(00FFFF) w\"x\" /bc"},
      // Sizes up to three digits.
      {u"<fs:123>a</fs>", u"fs(123) w\"a\" /fs"},
      {u"<fs:1234>a", u"w\"\" w\"a\""},
      {u"<fs:>a", u"w\"<fs:>a\""},
      // Tab stops; only a lower-case "f" makes the indent tab.
      {u"<t>x", u"t(0) w\"x\""},
      {u"<t:120>x", u"t(120) w\"x\""},
      {u"<T:$1F>x", u"t(31) w\"x\""},
      {u"<tf:100>x", u"tf(100) w\"x\""},
      {u"<tF:100>x", u"w\"<tF:100>x\""},
      {u"<t:12345>x", u"w\"\" w\"x\""},
      {u"<br><BR>", u"br br"},
      {u"a<dsp>b", u"w\"a\" dsp w\"b\""},
      // Links: the target runs to the next ">" and is trimmed, untouched.
      {u"<a:x>t</a>", u"a(x) w\"t\" /a"},
      {u"<a: http://h/?q=1&amp;r=2 >t", u"a(http://h/?q=1&amp;r=2) w\"t\""},
      {u"<a:one<b>two", u"a(one<b) w\"two\""},
      {u"<a>t</a>", u"a() w\"t\" /a"},
      // A unit above U+00FF right after "<" reads as "a".
      {u"<\u0100>x", u"a() w\"x\""},
      // White space runs: line feeds count as a space, carriage returns as
      // nothing.
      {u"a  b", u"w\"a\" _\"  \" w\"b\""},
      {u"a\r\nb", u"w\"a\" _\" \" w\"b\""},
      {u"a\tb", u"w\"a\" _\"\t\" w\"b\""},
      // Unknown tags: a letter the language does not know makes a word; an
      // abandoned tag starts the next word, or vanishes before a blank.
      {u"<x>y", u"w\"<x>y\""},
      {u"</x>y", u"w\"</x>y\""},
      {u"<bq x", u"w\"<bq\" _\" \" w\"x\""},
      {u"<b x", u"_\" \" w\"x\""},
      {u"1 < 2", u"w\"1\" _\" \" w\"< 2\""},
      // Entities are decoded after the word is cut.
      {u"&lt;b&gt;", u"w\"<b>\""},
      {u"a&nbsp;b c", u"w\"a b\" _\" \" w\"c\""},
      {u"&AMP;", u"w\"&\""},
  };
  for (const TokenCase &c : cases)
    EXPECT_EQ(QString::fromUtf16(c.Expected), Tokens(QString::fromUtf16(c.Caption)))
        << QString::fromUtf16(c.Caption).toStdString();
}

TEST(HtmlMarkupTest, ValueTagsCarryAnEmptyWordAndTheEndOfTextStopsATag) {
  const QString text = QStringLiteral("<fc:clred>");
  int pos = 0;
  TToken token;
  ASSERT_TRUE(NextToken(text, pos, token));
  EXPECT_TRUE(token.Kind.Has(tokWord));
  EXPECT_TRUE(token.Kind.Has(tokFontColor));
  EXPECT_TRUE(token.Text.isEmpty());
  EXPECT_EQ(text.size(), pos);

  for (const QString &unfinished : {QStringLiteral("<a:target"), QStringLiteral("<fc:clred"),
                                    QStringLiteral("word"), QStringLiteral("<b")}) {
    pos = 0;
    EXPECT_FALSE(NextToken(unfinished, pos, token)) << unfinished.toStdString();
  }
}

TEST(HtmlMarkupTest, DecodeEntities) {
  const struct {
    const char16_t *In;
    const char16_t *Out;
  } cases[] = {
      {u"plain", u"plain"},
      {u"&amp;&bull;&cent;&copy;&euro;", u"&\u2022\u00A2\u00A9\u20AC"},
      {u"&gt;&lt;&nbsp;&ndash;&reg;&trade;", u">< \u2013\u00AE\u2122"},
      {u"&NBSP;&Amp;", u" &"},
      {u"&Unknown;", u"unknown"},
      {u"&;x", u"x"},
      {u"a&b&gt;", u"a&b>"},
      {u"tail&", u"tail&"},
      {u"a & b", u"a & b"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(QString::fromUtf16(c.Out), DecodeEntities(QString::fromUtf16(c.In)))
        << QString::fromUtf16(c.In).toStdString();
}

TEST(HtmlMarkupTest, ColourConversions) {
  TColor color = 0;
  EXPECT_TRUE(ColorFromHex("$00FF8000", color));
  EXPECT_EQ(0x00FF8000u, color);
  EXPECT_TRUE(ColorFromHex("$", color));
  EXPECT_EQ(clWindowText, color);
  EXPECT_TRUE(ColorFromHex("$123456789", color));
  EXPECT_EQ(clWindowText, color);
  EXPECT_TRUE(ColorFromDecimal("99999999", color));
  EXPECT_EQ(99999999u & 0xFFFFFFu, color);
  EXPECT_FALSE(ColorFromDecimal("123456789", color));
  EXPECT_TRUE(ColorFromName("clPink", color));
  EXPECT_EQ(0x9314FFu, color);
  EXPECT_EQ(QColor(255, 20, 147), ColorToQColor(color));
  EXPECT_FALSE(ColorFromName("clPinkish", color));
  EXPECT_FALSE(ColorToQColor(clNone).isValid());
}

struct WordView {
  QString Text;
  TFontStyles Style;
  TColor Color;
  int Size;
  TColor Back;
  int Link;
  bool Space;
  bool operator==(const WordView &) const = default;
};

std::vector<WordView> Words(const QString &Caption) {
  THtmlContent content;
  content.Parse(Caption, TBaseFormat{0, 0x111111, 10});
  std::vector<WordView> out;
  for (const auto &word : content.FWords)
    if (!word->FText.isEmpty() || dynamic_cast<TSpaceInfo *>(word.get()) == nullptr)
      out.push_back({word->FText, word->FFontStyle, word->FFontColor, word->FSize, word->FBackColor,
                     word->FLinkID, dynamic_cast<TSpaceInfo *>(word.get()) != nullptr});
  return out;
}

TEST(HtmlMarkupTest, WordsCarryTheirFormatting) {
  constexpr int bold = THoverUtils::fsBold;
  const TColor base = 0x111111;
  // Three words side by side, no space item.
  EXPECT_EQ((std::vector<WordView>{{"a", 0, base, 10, clNone, 0, false},
                                   {"b", bold, base, 10, clNone, 0, false},
                                   {"c", 0, base, 10, clNone, 0, false}}),
            Words("a<b>b</b>c"));
  // An unclosed bold lasts to the end; a closing colour at the base keeps it.
  EXPECT_EQ((std::vector<WordView>{{"x", bold, base, 10, clNone, 0, false},
                                   {" ", bold, base, 10, clNone, 0, true},
                                   {"y", bold, base, 10, clNone, 0, false}}),
            Words("</fc><b>x y"));
  // Colours, sizes and backgrounds nest.
  const auto nested =
      Words("<fc:clred><fc:clblue>a</fc>b</fc>c</fc>d<fs:20><bc:clwhite>e</bc></fs>f");
  std::vector<TColor> colors;
  for (const WordView &w : nested)
    if (!w.Text.isEmpty())
      colors.push_back(w.Color);
  EXPECT_EQ((std::vector<TColor>{0xFF0000, 0x0000FF, base, base, base, base}), colors);
  ASSERT_EQ("e", nested[nested.size() - 2].Text);
  EXPECT_EQ(20, nested[nested.size() - 2].Size);
  EXPECT_EQ(0xFFFFFFu, nested[nested.size() - 2].Back);
  EXPECT_EQ(10, nested.back().Size);
  EXPECT_EQ(clNone, nested.back().Back);
}

TEST(HtmlMarkupTest, ItemsForBreaksTabsAndDigitSpaces) {
  THtmlContent content;
  content.Parse("a<br><t><tf:100><dsp>", TBaseFormat{});
  // Value tags also leave an empty word, which the layout never places.
  std::vector<TWordInfo *> items;
  for (const auto &word : content.FWords)
    if (!word->FText.isEmpty() || typeid(*word) != typeid(TWordInfo))
      items.push_back(word.get());
  ASSERT_EQ(5u, items.size());
  EXPECT_NE(nullptr, dynamic_cast<TBreakInfo *>(items[1]));
  auto *tab = dynamic_cast<TTabInfo *>(items[2]);
  ASSERT_NE(nullptr, tab);
  EXPECT_EQ(0, tab->FTabPos);
  EXPECT_FALSE(tab->FTabBreak);
  auto *indent = dynamic_cast<TTabInfo *>(items[3]);
  ASSERT_NE(nullptr, indent);
  EXPECT_EQ(100, indent->FTabPos);
  EXPECT_TRUE(indent->FTabBreak);
  auto *dsp = dynamic_cast<TDSPInfo *>(items[4]);
  ASSERT_NE(nullptr, dsp);
  EXPECT_EQ("  ", dsp->FText);
}

TEST(HtmlMarkupTest, LinksCollectTheirTexts) {
  THtmlContent content;
  content.Parse("go <a: https://example.org/x >here</a> or <a>two words</a> end", TBaseFormat{});
  ASSERT_EQ(2u, content.FLinkList.size());
  const TLink *first = content.LinkByID(1);
  ASSERT_NE(nullptr, first);
  EXPECT_EQ("https://example.org/x", first->FLinkRef);
  EXPECT_EQ("here", first->FLinkText);
  EXPECT_FALSE(first->FLinkLoaded);
  const TLink *second = content.LinkByID(2);
  ASSERT_NE(nullptr, second);
  EXPECT_EQ("", second->FLinkRef);
  EXPECT_EQ("two words", second->FLinkText);
  EXPECT_EQ(nullptr, content.LinkByID(0));
  EXPECT_EQ(nullptr, content.LinkByID(3));
  EXPECT_EQ(0, content.FWords.back()->FLinkID);
}

// A folder or profile name is shown as it is, whatever markup it holds.
TEST(HtmlMarkupTest, EscapedUserDataNeverBecomesMarkup) {
  for (const QString &name : {QStringLiteral("<a:/usr/bin/xterm>run</a>"),
                              QStringLiteral("<b>&amp; <fc:clred>"), QStringLiteral("a&lt;b")}) {
    THtmlContent content;
    content.Parse(EscapeHtmlLabelText(name), TBaseFormat{0, 0x111111, 10});
    EXPECT_TRUE(content.FLinkList.empty());
    QString shown;
    for (const auto &word : content.FWords) {
      EXPECT_EQ(0, word->FFontStyle);
      EXPECT_EQ(0x111111u, word->FFontColor);
      shown += word->FText;
    }
    EXPECT_EQ(name, shown);
  }
}

TEST(HtmlMarkupTest, BuiltLinksKeepTheirTargetWhole) {
  const QString folder = QStringLiteral("/tmp/we<i>rd> name");
  THtmlContent content;
  content.Parse("<b>" + HtmlLabelLink(folder, "we<i>rd> name") + "</b>", TBaseFormat{});
  ASSERT_EQ(1u, content.FLinkList.size());
  const TLink &link = content.FLinkList.front();
  EXPECT_EQ(folder, QUrl(link.FLinkRef).toLocalFile());
  EXPECT_EQ("we<i>rd> name", link.FLinkText);

  content.Parse(HtmlLabelLink("https://example.org/a b?q=<x>", "site"), TBaseFormat{});
  ASSERT_EQ(1u, content.FLinkList.size());
  EXPECT_EQ(QUrl("https://example.org/a b?q=<x>"), QUrl(content.FLinkList.front().FLinkRef));
}

} // namespace
