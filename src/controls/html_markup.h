// The small markup language of the HTML label: tokens, the flat list of
// formatted words they become, and the links among them. Pure logic on
// UTF-16 text, so every rule is tested without a widget.
#pragma once

#include "controls/color_value.h"
#include "controls/font_style.h"

#include <QString>
#include <memory>
#include <vector>

enum TTokenKind : int {
  tokNone,
  tokWord,
  tokBoldOn,
  tokBoldOff,
  tokItalicOn,
  tokItalicOff,
  tokUnderlineOn,
  tokUnderlineOff,
  tokStrikeOn,
  tokStrikeOff,
  tokFontColor,
  tokFontColorEnd,
  tokLinkStart,
  tokLinkEnd,
  tokSpace,
  tokBreak,
  tokTab,
  tokTabIndent,
  tokDigitSpace,
  tokFontSize,
  tokFontSizeEnd,
  tokBackColor,
  tokBackColorEnd
};

// A set of token kinds, one bit per kind.
class TTokenKinds {
public:
  void Include(TTokenKind Kind) { FBits |= 1u << Kind; }
  bool Has(TTokenKind Kind) const { return (FBits & (1u << Kind)) != 0; }
  bool operator==(const TTokenKinds &Other) const = default;

private:
  std::uint32_t FBits = 1u << tokNone;
};

struct TToken {
  TTokenKinds Kind;
  QString Text;
  int Value = 0;
};

// Reads one token from Text at Pos (0-based) and leaves Pos on the first
// character not consumed. False when the text ends before a token is
// complete; callers append one space so that the last word completes.
bool NextToken(const QString &Text, int &Pos, TToken &Token);

QString EntityText(const QString &Name);
QString DecodeEntities(const QString &S);

bool ColorFromHex(const QString &S, TColor &Color);
bool ColorFromDecimal(const QString &S, TColor &Color);
bool ColorFromName(const QString &S, TColor &Color);

// Text for a label's caption that shows exactly the given characters: user
// data such as folder and profile names can then never open a tag or a
// link.
QString EscapeHtmlLabelText(const QString &Text);
// A link to a web address or a local path, written so that the target
// cannot end early or carry markup: local paths become file URLs, and every
// "<", ">" and blank of the target is percent-encoded. The visible text is
// escaped.
QString HtmlLabelLink(const QString &Target, const QString &Text);

// The left, top, right and bottom edges of a word; the right and bottom
// edges lie just outside it, as the layout's arithmetic counts them.
struct TWordRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  bool Contains(int X, int Y) const { return Left <= X && X <= Right && Top <= Y && Y <= Bottom; }
  bool operator==(const TWordRect &Other) const = default;
};

class TWordInfo {
public:
  TWordInfo(const QString &AText, TFontStyles AFontStyle, TColor AFontColor, int AFontSize,
            TColor ABackColor, int ALinkID);
  virtual ~TWordInfo() = default;

  // Places the word at XPos with the size of its measured text.
  void SetWidth(int XPos, int TextWidth, int TextHeight, int Descent);
  // Moves the word to XPos, keeping its width.
  void AdjustWidth(int XPos);
  // Puts the word on the baseline shared by its line.
  void SetLineHeight(int LineTop, int LineHeight, int MaxDescent);
  void SetXOffset(int Offset);

  QString FText;
  // The text as the markup gave it; a layout may shorten FText with an
  // ellipsis and starts again from this one.
  QString FFullText;
  TWordRect FRect;
  TFontStyles FFontStyle;
  int FLinkID;
  bool FUseDefaultLinkColor = true;
  TColor FFontColor;
  TColor FBackColor;
  int FSize;
  int FWordHeight = 0;
  int FWordWidth = 0;
  int FDescent = 0;
};

// A run of white space.
class TSpaceInfo : public TWordInfo {
public:
  using TWordInfo::TWordInfo;
};

// A blank as wide as the digit "0".
class TDSPInfo : public TWordInfo {
public:
  TDSPInfo(TFontStyles AFontStyle, TColor AFontColor, int AFontSize, TColor ABackColor, int ALinkID)
      : TWordInfo(QStringLiteral("  "), AFontStyle, AFontColor, AFontSize, ABackColor, ALinkID) {}
};

// An item without text or formatting of its own.
class TDefaultFormatInfo : public TWordInfo {
public:
  TDefaultFormatInfo() : TWordInfo(QString(), 0, 0, 0, clNone, 0) {}
};

class TBreakInfo : public TDefaultFormatInfo {};

class TTabInfo : public TDefaultFormatInfo {
public:
  TTabInfo(int TabPos, bool TabBreak) : FTabPos(TabPos), FTabBreak(TabBreak) {}
  // Pixels; 0 = the next default stop.
  int FTabPos;
  // The stop is also the indent of wrapped lines.
  bool FTabBreak;
};

struct TLink {
  TLink(int ALinkID, const QString &LinkRef) : FLinkID(ALinkID), FLinkRef(LinkRef) {}
  // True only while a click on the link is being handled.
  bool FLinkLoaded = false;
  int FLinkID;
  QString FLinkText;
  QString FLinkRef;
};

struct TLinkRect {
  explicit TLinkRect(int ALinkID) : FLinkID(ALinkID) {}
  void SetData(const TWordRect &ARect, int ALinkID) {
    FRect = ARect;
    FLinkID = ALinkID;
  }
  TWordRect FRect;
  bool FMouseOver = false;
  int FLinkID;
};

// The formatting a caption starts with: the label's own font.
struct TBaseFormat {
  TFontStyles Style = 0;
  TColor Color = clWindowText;
  int Size = 9;
};

using TWordList = std::vector<std::unique_ptr<TWordInfo>>;

// The words and links of one caption.
class THtmlContent {
public:
  // Rebuilds words and links from the caption, then appends every link
  // word's text to its link.
  void Parse(const QString &Caption, const TBaseFormat &Base);
  void BuildWords(const QString &Caption, const TBaseFormat &Base);
  void AppendLinkText(int LinkID, const QString &S);
  // The link with that number, or null.
  TLink *LinkByID(int LinkID);
  const TLink *LinkByID(int LinkID) const;

  TWordList FWords;
  std::vector<TLink> FLinkList;

private:
  int FLastID = -1;
};
