// The tokenizer is a small state machine over the caption's characters;
// every tag it does not understand falls back to plain text, so a caption
// never loses characters except those of an abandoned tag before a blank.
#include "controls/html_markup.h"

#include <QUrl>
#include <array>
#include <utility>

namespace {

bool IsWhite(QChar C) {
  const char16_t u = C.unicode();
  return u == '\t' || u == '\n' || u == '\r' || u == ' ';
}

// Tag letters are read through this class: every unit above 255 counts as
// the letter "a", and letters are compared in lower case.
char16_t Class(QChar C) {
  const char16_t u = C.unicode();
  if (u > 255)
    return 'a';
  if (u >= 'A' && u <= 'Z')
    return char16_t(u - 'A' + 'a');
  return u;
}

bool IsDigit(QChar C) {
  return C.unicode() >= '0' && C.unicode() <= '9';
}

bool IsHexDigit(QChar C) {
  const char16_t u = Class(C);
  return IsDigit(C) || (u >= 'a' && u <= 'f');
}

bool IsLetter(QChar C) {
  const char16_t u = Class(C);
  return u >= 'a' && u <= 'z';
}

struct TNamedColor {
  const char *Name;
  TColor Value;
};

constexpr std::array<TNamedColor, 26> ColorNames{{
    {"clblack", 0x000000},  {"clmaroon", 0x000080},     {"clgreen", 0x008000},
    {"clolive", 0x008080},  {"clnavy", 0x800000},       {"clpurple", 0x800080},
    {"clteal", 0x808000},   {"clgray", 0x808080},       {"clsilver", 0xC0C0C0},
    {"clred", 0x0000FF},    {"cllime", 0x00FF00},       {"clyellow", 0x00FFFF},
    {"clblue", 0xFF0000},   {"clfuchsia", 0xFF00FF},    {"clmagenta", 0xFF00FF},
    {"claqua", 0xFFFF00},   {"clltgray", 0xC0C0C0},     {"cldkgray", 0x808080},
    {"clwhite", 0xFFFFFF},  {"clmoneygreen", 0xC0DCC0}, {"clskyblue", 0xF0CAA6},
    {"clcream", 0xF0FBFF},  {"clmedgray", 0xA4A0A0},    {"clbrown", 0x17335C},
    {"clorange", 0x008CFF}, {"clpink", 0x9314FF},
}};

struct TEntity {
  const char *Name;
  char16_t Text;
};

constexpr std::array<TEntity, 11> Entities{{
    {"amp", u'&'},
    {"bull", u'\u2022'},
    {"cent", u'\u00A2'},
    {"copy", u'\u00A9'},
    {"euro", u'\u20AC'},
    {"gt", u'>'},
    {"lt", u'<'},
    {"nbsp", u' '},
    {"ndash", u'\u2013'},
    {"reg", u'\u00AE'},
    {"trade", u'\u2122'},
}};

// The reader of one token. Each tag state either completes the token,
// turns it into a word or abandons the tag (back to the text state, the
// tag's characters becoming the start of the next word).
class TTokenReader {
public:
  TTokenReader(const QString &Text, int &Pos, TToken &Token)
      : FText(Text), FPos(Pos), FToken(Token), FStart(Pos) {}

  bool Read() {
    FToken = TToken();
    for (;;) {
      if (AtEnd())
        return false;
      const bool complete = FState == sText    ? ReadText()
                            : FState == sSpace ? ReadSpace()
                                               : ReadTag();
      if (complete)
        return true;
    }
  }

private:
  enum TState { sText, sSpace, sTag };

  bool AtEnd() const { return FPos >= FText.size(); }
  QChar Current() const { return FText.at(FPos); }

  bool ReadText() {
    const QChar c = Current();
    if (c == u'<') {
      if (!FWordSeen) {
        ++FPos;
        FState = sTag;
        return false;
      }
      return CompleteWord();
    }
    if (!IsWhite(c)) {
      FWordSeen = true;
      FToken.Kind.Include(tokWord);
      ++FPos;
      return false;
    }
    if (FWordSeen)
      return CompleteWord();
    FToken.Kind.Include(tokSpace);
    FToken.Text = SpaceText(c);
    ++FPos;
    FState = sSpace;
    return false;
  }

  bool CompleteWord() {
    FToken.Text = DecodeEntities(FText.mid(FStart, FPos - FStart));
    return true;
  }

  static QString SpaceText(QChar C) {
    if (C == u'\n')
      return QStringLiteral(" ");
    if (C == u'\r')
      return QString();
    return QString(C);
  }

  bool ReadSpace() {
    const QChar c = Current();
    if (!IsWhite(c))
      return true;
    FToken.Text += SpaceText(c);
    ++FPos;
    return false;
  }

  // Everything after "<" up to the token's end or the tag's abandonment.
  // The sub-readers return true for a complete token and false when the
  // state has changed (word or abandoned tag) or the text ended.
  bool ReadTag() {
    while (!AtEnd() && (IsWhite(Current()) || Current() == u'<'))
      ++FPos;
    if (AtEnd())
      return false;
    if (Take('b'))
      return TagB();
    if (Take('f'))
      return TagF();
    if (Take('i'))
      return SimpleTag(tokItalicOn);
    if (Take('u'))
      return SimpleTag(tokUnderlineOn);
    if (Take('s'))
      return SimpleTag(tokStrikeOn);
    if (Take('c'))
      return TagColor(tokFontColor);
    if (Take('a'))
      return TagLink();
    if (Take('t'))
      return TagTab();
    if (Take('d'))
      return TagDigitSpace();
    if (Take('/'))
      return EndTag();
    MakeWord();
    return false;
  }

  // Consumes the current character when it reads as the given one.
  bool Take(char16_t Char) {
    if (AtEnd() || Class(Current()) != Char)
      return false;
    ++FPos;
    return true;
  }

  // Called where none of the expected characters stands: at the end of the
  // text the caller's loop stops, otherwise the tag is abandoned.
  bool Unexpected() {
    if (!AtEnd())
      Abandon();
    return false;
  }

  // A character the tag language does not know right after "<": the token
  // is a word that starts at the "<".
  void MakeWord() {
    FWordSeen = true;
    FToken.Kind.Include(tokWord);
    FState = sText;
  }

  // The tag is given up; its characters stay as the beginning of the next
  // word unless a blank follows, which makes a space token of its own.
  void Abandon() { FState = sText; }

  // Expects the given character; consumes it and answers true, or abandons
  // the tag. At the end of the text the caller's loop returns false.
  bool Expect(char16_t Expected) { return Take(Expected) || Unexpected(); }

  bool Complete(TTokenKind Kind) {
    FToken.Kind.Include(Kind);
    return true;
  }

  bool SimpleTag(TTokenKind Kind) { return Expect('>') && Complete(Kind); }

  bool TagB() {
    if (Take('>'))
      return Complete(tokBoldOn);
    if (Take('r'))
      return SimpleTag(tokBreak);
    if (Take('c'))
      return TagColor(tokBackColor);
    return Unexpected();
  }

  bool TagF() {
    if (Take('s'))
      return TagFontSize();
    if (Take('c'))
      return TagColor(tokFontColor);
    return Unexpected();
  }

  bool TagDigitSpace() { return Expect('s') && Expect('p') && SimpleTag(tokDigitSpace); }

  // After a value: at most one blank, then ">".
  bool CloseValue() {
    if (!AtEnd() && IsWhite(Current()))
      ++FPos;
    return Expect('>');
  }

  // Collects characters while the test holds.
  template <typename TTest> QString Collect(TTest Test) {
    const int from = FPos;
    while (!AtEnd() && Test(Current()))
      ++FPos;
    return FText.mid(from, FPos - from);
  }

  bool TagColor(TTokenKind Kind) {
    if (!Expect(':') || AtEnd())
      return false;
    const QChar first = Current();
    QString value;
    bool (*convert)(const QString &, TColor &) = nullptr;
    if (first == u'$') {
      ++FPos;
      value = QStringLiteral("$") + Collect(IsHexDigit);
      convert = ColorFromHex;
    } else if (IsDigit(first)) {
      value = Collect(IsDigit);
      convert = ColorFromDecimal;
    } else if (Class(first) == 'c') {
      value = Collect(IsLetter);
      convert = ColorFromName;
    } else {
      Abandon();
      return false;
    }
    if (!CloseValue())
      return false;
    FToken.Kind.Include(tokWord);
    TColor color = 0;
    if (convert(value, color)) {
      FToken.Kind.Include(Kind);
      FToken.Value = int(color);
    }
    return true;
  }

  // A number after the ":" of a size or tab tag (hexadecimal after "$"
  // where allowed), then the tag's end. Too many digits leave a tag
  // without effect.
  bool NumberValue(TTokenKind Kind, int MaxDigits, bool AllowHex) {
    const bool hex = AllowHex && Take('$');
    const QString digits = hex ? Collect(IsHexDigit) : Collect(IsDigit);
    if (digits.isEmpty())
      return Unexpected();
    if (!CloseValue())
      return false;
    FToken.Kind.Include(tokWord);
    if (digits.size() <= MaxDigits) {
      FToken.Kind.Include(Kind);
      FToken.Value = digits.toInt(nullptr, hex ? 16 : 10);
    }
    return true;
  }

  bool TagFontSize() { return Expect(':') && NumberValue(tokFontSize, 3, false); }

  bool TagTab() {
    if (Take('>'))
      return Complete(tokTab);
    TTokenKind kind = tokTab;
    // The "f" of the indent tab is the one tag letter that must be lower case.
    if (!AtEnd() && Current() == u'f') {
      ++FPos;
      kind = tokTabIndent;
    }
    return Expect(':') && NumberValue(kind, 4, true);
  }

  bool TagLink() {
    if (Take('>'))
      return Complete(tokLinkStart);
    if (!Expect(':'))
      return false;
    // The target is taken as it stands up to the next ">": builders of
    // captions from user data escape it (HtmlLabelLink).
    const int close = FText.indexOf(u'>', FPos);
    if (close < 0) {
      FPos = FText.size();
      return false;
    }
    FToken.Text = FText.mid(FPos, close - FPos).trimmed();
    FPos = close + 1;
    return Complete(tokLinkStart);
  }

  bool EndTag() {
    while (!AtEnd() && IsWhite(Current()))
      ++FPos;
    if (AtEnd())
      return false;
    if (Take('b'))
      return Take('c') ? SimpleTag(tokBackColorEnd) : SimpleTag(tokBoldOff);
    if (Take('i'))
      return SimpleTag(tokItalicOff);
    if (Take('u'))
      return SimpleTag(tokUnderlineOff);
    if (Take('s'))
      return SimpleTag(tokStrikeOff);
    if (Take('c'))
      return SimpleTag(tokFontColorEnd);
    if (Take('a'))
      return SimpleTag(tokLinkEnd);
    if (Take('f')) {
      if (Take('c'))
        return SimpleTag(tokFontColorEnd);
      if (Take('s'))
        return SimpleTag(tokFontSizeEnd);
      return Unexpected();
    }
    MakeWord();
    return false;
  }

  const QString &FText;
  int &FPos;
  TToken &FToken;
  const int FStart;
  TState FState = sText;
  bool FWordSeen = false;
};

} // namespace

bool NextToken(const QString &Text, int &Pos, TToken &Token) {
  TTokenReader reader(Text, Pos, Token);
  return reader.Read();
}

QString EntityText(const QString &Name) {
  const QString lower = Name.toLower();
  for (const TEntity &entity : Entities)
    if (lower == QLatin1String(entity.Name))
      return QString(QChar(entity.Text));
  return lower;
}

QString DecodeEntities(const QString &S) {
  if (!S.contains(u'&'))
    return S;
  QString result;
  result.reserve(S.size());
  int i = 0;
  while (i < S.size()) {
    if (S.at(i) != u'&') {
      result += S.at(i);
      ++i;
      continue;
    }
    int j = i + 1;
    while (j < S.size() && S.at(j) != u';' && S.at(j) != u'&')
      ++j;
    if (j >= S.size()) {
      result += S.mid(i);
      break;
    }
    if (S.at(j) == u'&') {
      result += S.mid(i, j - i);
      i = j;
      continue;
    }
    const QString name = S.mid(i + 1, j - i - 1);
    if (!name.isEmpty())
      result += EntityText(name);
    i = j + 1;
  }
  return result;
}

bool ColorFromHex(const QString &S, TColor &Color) {
  bool ok = false;
  const QString digits = S.startsWith(u'$') ? S.mid(1) : S;
  const uint value = digits.size() <= 8 ? digits.toUInt(&ok, 16) : 0;
  Color = ok ? TColor(value) : clWindowText;
  return true;
}

bool ColorFromDecimal(const QString &S, TColor &Color) {
  if (S.isEmpty() || S.size() > 8)
    return false;
  bool ok = false;
  const uint value = S.toUInt(&ok);
  if (!ok)
    return false;
  Color = TColor(value) & 0xFFFFFF;
  return true;
}

bool ColorFromName(const QString &S, TColor &Color) {
  const QString lower = S.toLower();
  for (const TNamedColor &named : ColorNames) {
    if (lower == QLatin1String(named.Name)) {
      Color = named.Value;
      return true;
    }
  }
  return false;
}

QString EscapeHtmlLabelText(const QString &Text) {
  QString result;
  result.reserve(Text.size());
  for (const QChar c : Text) {
    if (c == u'&')
      result += QStringLiteral("&amp;");
    else if (c == u'<')
      result += QStringLiteral("&lt;");
    else if (c == u'>')
      result += QStringLiteral("&gt;");
    else
      result += c;
  }
  return result;
}

QString HtmlLabelLink(const QString &Target, const QString &Text) {
  const QUrl url = Target.startsWith(u'/') ? QUrl::fromLocalFile(Target) : QUrl(Target);
  QString encoded = QString::fromLatin1(url.toEncoded(QUrl::FullyEncoded));
  // FullyEncoded already leaves none of these; kept explicit because the
  // target ends at the first ">".
  encoded.replace(u'<', QStringLiteral("%3C")).replace(u'>', QStringLiteral("%3E"));
  return QStringLiteral("<a:%1>%2</a>").arg(encoded, EscapeHtmlLabelText(Text));
}

TWordInfo::TWordInfo(const QString &AText, TFontStyles AFontStyle, TColor AFontColor, int AFontSize,
                     TColor ABackColor, int ALinkID)
    : FText(AText), FFullText(AText), FFontStyle(AFontStyle), FLinkID(ALinkID),
      FFontColor(AFontColor), FBackColor(ABackColor), FSize(AFontSize) {}

void TWordInfo::SetWidth(int XPos, int TextWidth, int TextHeight, int Descent) {
  FWordWidth = TextWidth;
  FRect = {XPos, 0, XPos + TextWidth, TextHeight};
  FWordHeight = TextHeight;
  if (Descent >= 0)
    FDescent = Descent;
}

void TWordInfo::AdjustWidth(int XPos) {
  FRect.Right = XPos + (FRect.Right - FRect.Left);
  FRect.Left = XPos;
  FRect.Top = 0;
}

void TWordInfo::SetLineHeight(int LineTop, int LineHeight, int MaxDescent) {
  FRect.Bottom = LineTop + LineHeight + FDescent - MaxDescent;
  FRect.Top = FRect.Bottom - FWordHeight;
}

void TWordInfo::SetXOffset(int Offset) {
  FRect.Left += Offset;
  FRect.Right += Offset;
}

void THtmlContent::Parse(const QString &Caption, const TBaseFormat &Base) {
  BuildWords(Caption, Base);
  for (const auto &word : FWords)
    if (word->FLinkID > 0)
      AppendLinkText(word->FLinkID, word->FText);
}

void THtmlContent::BuildWords(const QString &Caption, const TBaseFormat &Base) {
  FWords.clear();
  FLinkList.clear();
  FLastID = -1;
  const QString text = Caption + u' ';
  std::vector<TColor> colors{Base.Color};
  std::vector<TColor> backs{clNone};
  std::vector<int> sizes{Base.Size};
  TFontStyles style = Base.Style;
  int linkCounter = 0;
  bool linkOpen = false;
  const auto pop = [](auto &stack) {
    if (stack.size() > 1)
      stack.pop_back();
  };

  int pos = 0;
  TToken token;
  while (NextToken(text, pos, token)) {
    const TTokenKinds &kind = token.Kind;
    const int linkID = linkOpen ? linkCounter : 0;
    const TColor color = colors.back();
    const TColor back = backs.back();
    const int size = sizes.back();
    if (kind.Has(tokWord))
      FWords.push_back(std::make_unique<TWordInfo>(token.Text, style, color, size, back, linkID));
    if (kind.Has(tokLinkStart)) {
      ++linkCounter;
      linkOpen = true;
      FLinkList.emplace_back(linkCounter, token.Text);
    }
    if (kind.Has(tokBoldOn))
      style |= THoverUtils::fsBold;
    if (kind.Has(tokItalicOn))
      style |= THoverUtils::fsItalic;
    if (kind.Has(tokUnderlineOn))
      style |= THoverUtils::fsUnderline;
    if (kind.Has(tokStrikeOn))
      style |= THoverUtils::fsStrikeOut;
    if (kind.Has(tokFontColor))
      colors.push_back(TColor(token.Value));
    if (kind.Has(tokBackColor))
      backs.push_back(TColor(token.Value));
    if (kind.Has(tokSpace))
      FWords.push_back(std::make_unique<TSpaceInfo>(token.Text, style, color, size, back, linkID));
    if (kind.Has(tokBreak))
      FWords.push_back(std::make_unique<TBreakInfo>());
    if (kind.Has(tokTab))
      FWords.push_back(std::make_unique<TTabInfo>(token.Value, false));
    if (kind.Has(tokTabIndent))
      FWords.push_back(std::make_unique<TTabInfo>(token.Value, true));
    if (kind.Has(tokFontSize))
      sizes.push_back(token.Value);
    if (kind.Has(tokDigitSpace))
      FWords.push_back(std::make_unique<TDSPInfo>(style, color, size, back, linkID));
    if (kind.Has(tokLinkEnd))
      linkOpen = false;
    if (kind.Has(tokBoldOff))
      style &= ~THoverUtils::fsBold;
    if (kind.Has(tokItalicOff))
      style &= ~THoverUtils::fsItalic;
    if (kind.Has(tokUnderlineOff))
      style &= ~THoverUtils::fsUnderline;
    if (kind.Has(tokStrikeOff))
      style &= ~THoverUtils::fsStrikeOut;
    if (kind.Has(tokFontColorEnd))
      pop(colors);
    if (kind.Has(tokBackColorEnd))
      pop(backs);
    if (kind.Has(tokFontSizeEnd))
      pop(sizes);
  }
}

void THtmlContent::AppendLinkText(int LinkID, const QString &S) {
  if (FLastID >= 0 && FLastID < int(FLinkList.size()) && FLinkList[FLastID].FLinkID == LinkID) {
    FLinkList[FLastID].FLinkText += S;
    return;
  }
  for (int i = 0; i < int(FLinkList.size()); ++i) {
    if (FLinkList[i].FLinkID == LinkID) {
      FLastID = i;
      FLinkList[i].FLinkText += S;
      return;
    }
  }
}

TLink *THtmlContent::LinkByID(int LinkID) {
  return const_cast<TLink *>(std::as_const(*this).LinkByID(LinkID));
}

const TLink *THtmlContent::LinkByID(int LinkID) const {
  if (LinkID <= 0 || LinkID > int(FLinkList.size()))
    return nullptr;
  if (FLinkList[LinkID - 1].FLinkID == LinkID)
    return &FLinkList[LinkID - 1];
  for (const TLink &link : FLinkList)
    if (link.FLinkID == LinkID)
      return &link;
  return nullptr;
}
