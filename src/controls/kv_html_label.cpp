// The label keeps its words and their layout between paints: painting only
// draws, a caption or font change parses again, a width change lays out
// again, and hovering a link only changes colours.
#include "controls/kv_html_label.h"

#include "controls/control_accessibility.h"
#include "controls/font_style.h"
#include "controls/link_opener.h"

#include <QEnterEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <set>

namespace {

// The layout measures words through this adapter with the fonts that paintEvent draws with
// (WordFont in both cases), so the boxes it computes fit the painted text. A font is built for
// each query and none is kept, so a font change needs no reset here.
class TWidgetTextMetrics : public IHtmlTextMetrics {
public:
  explicit TWidgetTextMetrics(std::function<QFont(TFontStyles, int)> FontOf)
      : FFontOf(std::move(FontOf)) {}
  QSize TextSize(const QString &Text, TFontStyles Style, int Size) override {
    const QFontMetrics metrics(FFontOf(Style, Size));
    return QSize(metrics.horizontalAdvance(Text), metrics.height());
  }
  int Descent(TFontStyles Style, int Size) override {
    return QFontMetrics(FFontOf(Style, Size)).descent();
  }

private:
  std::function<QFont(TFontStyles, int)> FFontOf;
};

// One rule shared by all labels. As a local static it exists from its first use on, whatever the
// order in which the program's statics are set up, and it is empty until a rule is installed.
TKvHTMLLabel::TReadableColourRule &ReadableColourRule() {
  static TKvHTMLLabel::TReadableColourRule rule;
  return rule;
}

bool IsBlankItem(const TWordInfo *Word) {
  return dynamic_cast<const TSpaceInfo *>(Word) != nullptr ||
         dynamic_cast<const TDSPInfo *>(Word) != nullptr;
}

} // namespace

TKvHTMLLabel::TKvHTMLLabel(QWidget *Parent) : QWidget(Parent), LinkOpener(OpenLinkTarget) {
  // Without tracking, Qt reports moves only while a button is down, and links would not light up
  // under a free mouse.
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  resize(100, 13);
  ParseText();
}

// The rule is looked up at every paint, so labels take it up the next time they paint; nothing
// here asks them to. An empty rule turns the adjustment off.
void TKvHTMLLabel::SetReadableColourRule(TReadableColourRule Rule) {
  ReadableColourRule() = std::move(Rule);
}

void TKvHTMLLabel::SetCaption(const QString &Caption) {
  if (Caption == FCaption)
    return;
  FCaption = Caption;
  // The words must be parsed before the notifications below and the buddy's name, since PlainText
  // and the link methods read the parsed content.
  ParseText();
  // Only a new caption makes new links: a font or colour change (as the
  // hover makes) parses the same words again.
  ++FLinksGeneration;
  NotifyAccessible(this, QAccessible::NameChanged);
  NotifyAccessible(this, QAccessible::ObjectReorder);
  if (FBuddy)
    FBuddy->setAccessibleName(PlainText().simplified());
}

// Null ends the pairing. The pointer clears itself when the buddy is destroyed, so a null test is
// all that SetCaption needs before it writes the name.
void TKvHTMLLabel::SetBuddy(QWidget *Buddy) {
  FBuddy = Buddy;
  if (FBuddy)
    FBuddy->setAccessibleName(PlainText().simplified());
}

void TKvHTMLLabel::SetAutoSizeWidth(bool Value) {
  if (Value == FAutoSizeWidth)
    return;
  FAutoSizeWidth = Value;
  if (!Value) {
    // BuildLines pins the width with setFixedWidth, which sets both limits. They have to be lifted
    // here, or the label would stay at its last automatic width.
    setMinimumWidth(0);
    setMaximumWidth(QWIDGETSIZE_MAX);
  }
  BuildLines();
}

void TKvHTMLLabel::SetAutoSizeHeight(bool Value) {
  if (Value == FAutoSizeHeight)
    return;
  FAutoSizeHeight = Value;
  if (!Value) {
    // As for the width: lifts the limits that setFixedHeight left behind.
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
  }
  BuildLines();
}

void TKvHTMLLabel::SetMaxWidth(int Value) {
  if (Value == FMaxWidth)
    return;
  FMaxWidth = Value;
  BuildLines();
}

void TKvHTMLLabel::SetTextAlignment(TAlignment Value) {
  if (Value == FTextAlignment)
    return;
  FTextAlignment = Value;
  BuildLines();
}

// SetHovered marks only the rectangle under the mouse, while a link has one rectangle a word.
// Asking by id lets every word of the link answer alike.
bool TKvHTMLLabel::IsLinkHovered(int LinkID) const {
  for (const TLinkRect &rect : FLinkRCs)
    if (rect.FLinkID == LinkID && rect.FMouseOver)
      return true;
  return false;
}

int TKvHTMLLabel::BaseFontSize() const {
  const QFont base = font();
  if (base.pointSize() > 0)
    return base.pointSize();
  // A font set in pixels reports no point size, so it is converted: 16 pixels at 96 dpi give 16 *
  // 72 / 96 = 12 points. The lower bounds keep the divisor and the result at 1 or more.
  return qMax(1, qRound(base.pixelSize() * 72.0 / qMax(1, logicalDpiY())));
}

TFontStyles TKvHTMLLabel::BaseFontStyle() const {
  return FontStylesOf(font());
}

// A Size of 0 or less, or one equal to BaseFontSize, leaves the font's size alone. A 16 pixel font
// at 96 dpi thus stays at 16 pixels for Size 12 instead of being turned into a point size.
QFont TKvHTMLLabel::WordFont(TFontStyles Style, int Size) const {
  QFont wordFont = WithFontStyles(font(), Style);
  // The label's own size stays as the font gives it (points or pixels).
  if (Size > 0 && Size != BaseFontSize())
    wordFont.setPointSize(Size);
  return wordFont;
}

void TKvHTMLLabel::ParseText() {
  if (FParsingText)
    return;
  FParsingText = true;
  // The words take style, colour and size from the label as it is now, which is why a font or
  // palette change has to come back here and cannot just repaint.
  const TBaseFormat base{BaseFontStyle(), QColorToColor(palette().color(foregroundRole())),
                         BaseFontSize()};
  FContent.Parse(FCaption, base);
  // The hover marks go with the old rectangles. RebuildLinkRects carries marks over by link id,
  // and a link of the new words may have the id of an old one.
  FLinkRCs.clear();
  // The flag has to fall before BuildLines, which returns at once while it is set.
  FParsingText = false;
  BuildLines();
}

void TKvHTMLLabel::BuildLines() {
  if (FParsingText)
    return;
  if (FBuildingLines) {
    // A call that arrives while a layout is running is only noted; paintEvent makes up for it.
    FRebuildLines = true;
    return;
  }
  FBuildingLines = true;
  THtmlLayoutOptions options;
  options.AutoSizeWidth = FAutoSizeWidth;
  options.MaxWidth = FMaxWidth;
  options.TabWidth = FTabWidth;
  options.TextAlignment = FTextAlignment;
  options.CompressSpaces = FCompressSpaces;
  options.BaseStyle = BaseFontStyle();
  options.BaseSize = BaseFontSize();
  TWidgetTextMetrics metrics([this](TFontStyles Style, int Size) { return WordFont(Style, Size); });
  const int oldWidth = width();
  // Words wrap and are cut against the control's width, so a width that
  // follows the text asks for another pass; it settles after one or two.
  for (int pass = 0; pass < 3; ++pass) {
    options.Width = width();
    FLayout = BuildHtmlLines(FContent.FWords, options, metrics);
    // Set before setFixedWidth, because the resize event which that call causes compares the width
    // with this value and then leaves the layout alone.
    FLayoutWidth = FLayout.Width;
    // A fixed width needs a single pass. With an automatic one, a label 100 wide whose layout
    // comes out at 60 is set to 60 and laid out again; if that gives 60 too, the loop ends.
    if (!FAutoSizeWidth || FLayout.Width == width())
      break;
    setFixedWidth(FLayout.Width);
  }
  RebuildLinkRects();
  const bool widthChanged = width() != oldWidth;
  bool heightChanged = false;
  if (AutoSizeHeight() && FLayout.TextHeight != height()) {
    setFixedHeight(FLayout.TextHeight);
    FTextHeight = FLayout.TextHeight;
    heightChanged = true;
  }
  updateGeometry();
  // Cleared before the signals, so a handler that changes the label gets its new layout at once
  // and not at the next paint.
  FBuildingLines = false;
  update();
  if (widthChanged)
    emit WidthChanged();
  if (heightChanged)
    emit HeightChanged();
}

// Makes one rectangle for each word of a link that has text. The hover is carried over by link id,
// so a link under a resting mouse keeps its colour when a new layout moves its words.
void TKvHTMLLabel::RebuildLinkRects() {
  std::set<int> hovered;
  for (const TLinkRect &rect : FLinkRCs)
    if (rect.FMouseOver)
      hovered.insert(rect.FLinkID);
  FLinkRCs.clear();
  for (const TLineInfo &line : FLayout.Lines) {
    for (const TWordInfo *word : line.Words) {
      if (word->FLinkID <= 0 || word->FText.isEmpty())
        continue;
      TLinkRect rect(word->FLinkID);
      rect.SetData(word->FRect, word->FLinkID);
      rect.FMouseOver = hovered.count(word->FLinkID) != 0;
      FLinkRCs.push_back(rect);
    }
  }
  // The number of links follows from the rectangles just made, and with it whether Tab may stop
  // here.
  UpdateFocusPolicy();
}

// A dimension that does not follow the text proposes its present size.
QSize TKvHTMLLabel::sizeHint() const {
  return QSize(FAutoSizeWidth ? FLayout.Width : width(),
               AutoSizeHeight() ? FLayout.TextHeight : height());
}

void TKvHTMLLabel::paintEvent(QPaintEvent *) {
  if (FParsingText || FBuildingLines)
    return;
  if (FRebuildLines) {
    // Cleared before the call, so a request noted during this layout is kept for the next paint.
    FRebuildLines = false;
    BuildLines();
  }
  QPainter painter(this);
  const QColor background = palette().color(backgroundRole());
  if (OnPaintBackground)
    OnPaintBackground(this, painter, width(), height());
  else
    painter.fillRect(rect(), background);
  const TReadableColourRule &readable = ReadableColourRule();

  const QString tabReplacement(qMax(0, FTabWidth), u' ');
  for (const TLineInfo &line : FLayout.Lines) {
    for (const TWordInfo *word : line.Words) {
      if (word->FText.isEmpty())
        continue;
      const QRect box(word->FRect.Left, word->FRect.Top, word->FRect.Right - word->FRect.Left,
                      word->FRect.Bottom - word->FRect.Top);
      // The background comes before the test for TDSPInfo below: such an item shows its back
      // colour but no text.
      if (word->FBackColor != clNone)
        painter.fillRect(box, ColorToQColor(word->FBackColor, palette()));
      if (dynamic_cast<const TDSPInfo *>(word) != nullptr)
        continue;
      QString text = word->FText;
      if (IsBlankItem(word)) {
        // Blanks are drawn too, so that underlined links stay unbroken.
        text = FCompressSpaces ? QStringLiteral(" ") : QString(text).remove(u'\r').remove(u'\n');
        // With the default tab width of 8, a blank item of one tab and one space is drawn as nine
        // blanks. A compressed blank holds no tab any more and stays a single one.
        text.replace(u'\t', tabReplacement);
      }
      TColor colour = word->FFontColor;
      // The link colours replace only the default. A word whose FUseDefaultLinkColor is off keeps
      // its own colour, hovered or not.
      if (word->FLinkID > 0 && word->FUseDefaultLinkColor)
        colour = IsLinkHovered(word->FLinkID) ? FLinkHoverColour : FLinkColour;
      QColor pen = ColorToQColor(colour, palette());
      // Disabled words keep their faded look on purpose.
      if (readable && !OnPaintBackground && isEnabled())
        pen = readable(pen, word->FBackColor != clNone ? ColorToQColor(word->FBackColor, palette())
                                                       : background);
      painter.setFont(WordFont(word->FFontStyle, word->FSize));
      painter.setPen(pen);
      // The layout has already placed the box, so the text starts at its top left corner whatever
      // the label's alignment. Glyphs that lean out of the measured box, as italic ones can, are
      // not cut off.
      painter.drawText(box, Qt::TextSingleLine | Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                       text);
    }
  }
  // Drawn last, so that no word's background covers the frame.
  if (FocusedLink() >= 0)
    PaintFocusFrame(painter);
}

void TKvHTMLLabel::resizeEvent(QResizeEvent *Event) {
  QWidget::resizeEvent(Event);
  // The width is the one the layout came to, as after setFixedWidth in BuildLines or when only the
  // height changed, so the lines still hold.
  if (width() == FLayoutWidth)
    return;
  BuildLines();
  // When the resize happens inside a running BuildLines, that call compares the widths and reports
  // the change itself.
  if (!FBuildingLines)
    emit WidthChanged();
}

// Link colours are chosen while painting and are not stored in the words, so a repaint is enough.
void TKvHTMLLabel::SetLinkColours(TColor Colour, TColor HoverColour) {
  if (Colour == FLinkColour && HoverColour == FLinkHoverColour)
    return;
  FLinkColour = Colour;
  FLinkHoverColour = HoverColour;
  update();
}

void TKvHTMLLabel::changeEvent(QEvent *Event) {
  QWidget::changeEvent(Event);
  // The words keep the colour of the palette's group when they were parsed:
  // a label enabled or disabled takes its group's colour anew.
  if (Event->type() == QEvent::FontChange || Event->type() == QEvent::PaletteChange ||
      Event->type() == QEvent::EnabledChange)
    ParseText();
}

// Each setter causes a change event that parses the caption again, and mouseMoveEvent calls this
// on every move. The comparisons keep a steady hover from parsing each time. An invalid colour
// leaves the present one.
void TKvHTMLLabel::SetLabelFont(const QColor &Colour, TFontStyles Style) {
  if (Colour.isValid() && palette().color(foregroundRole()) != Colour) {
    QPalette pal = palette();
    pal.setColor(foregroundRole(), Colour);
    setPalette(pal);
  }
  const QFont styled = WithFontStyles(font(), Style);
  if (styled != font())
    setFont(styled);
}

void TKvHTMLLabel::enterEvent(QEnterEvent *Event) {
  QWidget::enterEvent(Event);
  if (!HoverStylesEnabled())
    return;
  // A style already saved is kept until MouseLeave resets it, so a second enter does not save the
  // hover style as the label's own. The hover look itself is put on by mouseMoveEvent.
  if (!FLastLabelStyle)
    FLastLabelStyle = BaseFontStyle();
  FLastLabelColor = palette().color(foregroundRole());
}

void TKvHTMLLabel::leaveEvent(QEvent *Event) {
  QWidget::leaveEvent(Event);
  MouseLeave();
}

// Runs when the mouse leaves and also when a drag moves outside the label. FMouseDownIndex is left
// alone, so a press dragged out and back to the same word can still open its link.
void TKvHTMLLabel::MouseLeave() {
  FMouseDownMove = false;
  FMouseWasDown = false;
  if (HoverStylesEnabled()) {
    // With no saved style the present one is passed, which changes nothing.
    SetLabelFont(FLastLabelColor, FLastLabelStyle.value_or(BaseFontStyle()));
    FLastLabelStyle.reset();
  }
  bool changed = false;
  for (TLinkRect &rect : FLinkRCs) {
    changed = changed || rect.FMouseOver;
    rect.FMouseOver = false;
  }
  if (changed)
    update();
  unsetCursor();
  emit MouseLeft();
}

void TKvHTMLLabel::SetHovered(int X, int Y) {
  bool changed = false;
  bool overLink = false;
  for (TLinkRect &rect : FLinkRCs) {
    // Left and right edges count, top and bottom do not. A word from 13 to 26 is hovered for Y
    // from 14 to 25, so two lines that meet at 13 are never hovered together.
    const bool over = rect.FRect.Left <= X && X <= rect.FRect.Right && rect.FRect.Top < Y &&
                      Y < rect.FRect.Bottom;
    overLink = overLink || over;
    changed = changed || over != rect.FMouseOver;
    rect.FMouseOver = over;
  }
  // Every word of a hovered link changes colour, not only the one under
  // the mouse.
  if (changed)
    update();
  // With hover styles on and a hand as their cursor, the hand shows over the whole label and not
  // just over its links.
  if (overLink || (HoverStylesEnabled() && HoverStyleCursor() == Qt::PointingHandCursor))
    setCursor(Qt::PointingHandCursor);
  else
    unsetCursor();
}

void TKvHTMLLabel::mousePressEvent(QMouseEvent *Event) {
  FMouseWasDown = true;
  // Holds the index of the pressed word's rectangle, or -1 for a press beside the links or with
  // another button.
  FMouseDownIndex = -1;
  if (Event->button() == Qt::LeftButton) {
    const QPoint point = Event->position().toPoint();
    for (int i = 0; i < int(FLinkRCs.size()); ++i)
      if (FLinkRCs[i].FRect.Contains(point.x(), point.y()))
        FMouseDownIndex = i;
  }
  // Accepted, so that the press does not travel on to the parent widget.
  Event->accept();
}

void TKvHTMLLabel::mouseMoveEvent(QMouseEvent *Event) {
  FMouseDownMove = FMouseWasDown;
  const QPoint point = Event->position().toPoint();
  // While a button is held, Qt keeps sending moves from outside the label; they are treated as
  // leaving it.
  if (!rect().contains(point)) {
    MouseLeave();
    return;
  }
  SetHovered(point.x(), point.y());
  if (HoverStylesEnabled()) {
    // The hover style is built up from nothing and not added to the label's own, which MouseLeave
    // gives back.
    TFontStyles style = 0;
    if (StyleOnEnterUnderlined())
      style |= THoverUtils::fsUnderline;
    if (StyleOnEnterItalic())
      style |= THoverUtils::fsItalic;
    SetLabelFont(ColorToQColor(HoverStyleColor(), palette()), style);
  }
  QWidget::mouseMoveEvent(Event);
}

void TKvHTMLLabel::mouseReleaseEvent(QMouseEvent *Event) {
  if (Event->button() != Qt::LeftButton) {
    FMouseDownIndex = -1;
    Event->accept();
    return;
  }
  const QPoint point = Event->position().toPoint();
  bool linkLoaded = false;
  // A layout between press and release replaces the rectangles, so the index is checked against
  // the present list and the position against the present box. A release on another word of the
  // same link does not open it.
  if (FMouseDownIndex >= 0 && FMouseDownIndex < int(FLinkRCs.size()) &&
      FLinkRCs[FMouseDownIndex].FRect.Contains(point.x(), point.y())) {
    FMouseWasDown = false;
    linkLoaded = LoadAndOpenLink(FLinkRCs[FMouseDownIndex].FLinkID);
  }
  FMouseDownIndex = -1;
  Event->accept();
  // MouseUp follows every left release, Clicked only one inside the label. The link is opened
  // first, so handlers of both signals find it in Link().
  FinishActivation(rect().contains(point), linkLoaded);
}

void TKvHTMLLabel::FinishActivation(bool Click, bool LinkLoaded) {
  // A handler may close the window that holds the label.
  const QPointer<TKvHTMLLabel> self(this);
  if (Click)
    emit Clicked();
  // Once a handler has deleted the label, neither its signals nor its members may be touched; the
  // same holds after MouseUp.
  if (!self)
    return;
  emit MouseUp();
  if (self && LinkLoaded && FLink)
    FLink->FLinkLoaded = false;
}

bool TKvHTMLLabel::LoadAndOpenLink(int LinkID) {
  const TLink *link = FContent.LinkByID(LinkID);
  if (!link)
    return false;
  // A copy, so that Link() stays usable when the opener or a handler sets a new caption and the
  // list it came from is parsed anew.
  FLink = *link;
  FLink->FLinkLoaded = true;
  // A link without a reference leads to its own text.
  const QString target = FLink->FLinkRef.isEmpty() ? FLink->FLinkText : FLink->FLinkRef;
  if (LinkOpener)
    LinkOpener(target);
  return true;
}

// ---------------------------------------------------------------- links

std::vector<int> TKvHTMLLabel::ShownLinkIDs() const {
  // A link of three words has three rectangles but counts once. The order comes from the caption's
  // link list below, not from the rectangles.
  std::set<int> shown;
  for (const TLinkRect &rect : FLinkRCs)
    shown.insert(rect.FLinkID);
  std::vector<int> ids;
  for (const TLink &link : FContent.FLinkList)
    if (shown.count(link.FLinkID) != 0)
      ids.push_back(link.FLinkID);
  return ids;
}

// A caption with links on show is never a link as a whole, even with Clicked connected; its links
// are then counted one by one.
bool TKvHTMLLabel::IsWholeLabelLink() const {
  return FClickable && FLinkRCs.empty();
}

int TKvHTMLLabel::LinkCount() const {
  return IsWholeLabelLink() ? 1 : int(ShownLinkIDs().size());
}

const TLink *TKvHTMLLabel::ShownLink(int Index) const {
  if (Index < 0 || IsWholeLabelLink())
    return nullptr;
  const std::vector<int> ids = ShownLinkIDs();
  return Index < int(ids.size()) ? FContent.LinkByID(ids[std::size_t(Index)]) : nullptr;
}

QString TKvHTMLLabel::LinkText(int Index) const {
  if (IsWholeLabelLink())
    return Index == 0 ? PlainText().simplified() : QString();
  const TLink *link = ShownLink(Index);
  return link ? link->FLinkText.simplified() : QString();
}

QString TKvHTMLLabel::LinkTarget(int Index) const {
  const TLink *link = ShownLink(Index);
  return !link ? QString() : link->FLinkRef.isEmpty() ? link->FLinkText : link->FLinkRef;
}

QList<QRect> TKvHTMLLabel::LinkBounds(int Index) const {
  QList<QRect> bounds;
  if (Index < 0 || Index >= LinkCount())
    return bounds;
  // Link ids start above 0, so 0 stands here for every word of the label.
  const int id = IsWholeLabelLink() ? 0 : ShownLinkIDs()[std::size_t(Index)];
  // The words of one line share their top, so they join into one box.
  for (const TLineInfo &line : FLayout.Lines) {
    QRect box;
    for (const TWordInfo *word : line.Words) {
      if (word->FText.isEmpty() || (id > 0 && word->FLinkID != id))
        continue;
      // Joining also covers the gaps: words from 0 to 30 and from 35 to 60 give one box from 0 to
      // 60. A link that wraps onto a second line gives a second box.
      box |= QRect(word->FRect.Left, word->FRect.Top, word->FRect.Right - word->FRect.Left,
                   word->FRect.Bottom - word->FRect.Top);
    }
    if (!box.isEmpty())
      bounds << box;
  }
  // A clickable label without visible words still needs a place for the focus frame, so its whole
  // area is taken.
  if (bounds.isEmpty() && IsWholeLabelLink())
    bounds << rect();
  return bounds;
}

// Reads the parsed words and not the laid out lines, so wrapping adds no line breaks; only breaks
// in the caption do.
QString TKvHTMLLabel::PlainText() const {
  QString text;
  for (const auto &item : FContent.FWords) {
    const TWordInfo *word = item.get();
    if (dynamic_cast<const TBreakInfo *>(word) != nullptr) {
      text += u'\n';
    } else if (dynamic_cast<const TTabInfo *>(word) != nullptr || IsBlankItem(word)) {
      // A run of blanks and tabs becomes one space, and none is added at the start of the text or
      // of a line.
      if (!text.isEmpty() && !text.endsWith(u' ') && !text.endsWith(u'\n'))
        text += u' ';
    } else if (dynamic_cast<const TDefaultFormatInfo *>(word) == nullptr) {
      text += word->FFullText.isEmpty() ? word->FText : word->FFullText;
    }
  }
  // Trimming each line removes the space left in front of a break; the last trim drops empty lines
  // at both ends.
  QStringList lines = text.split(u'\n');
  for (QString &line : lines)
    line = line.trimmed();
  return lines.join(u'\n').trimmed();
}

void TKvHTMLLabel::ActivateLink(int Index) {
  if (Index < 0 || Index >= LinkCount())
    return;
  // A whole-label link has no target to open; its work is done by the handlers of Clicked.
  const bool linkLoaded =
      !IsWholeLabelLink() && LoadAndOpenLink(ShownLinkIDs()[std::size_t(Index)]);
  FinishActivation(true, linkLoaded);
}

int TKvHTMLLabel::FocusedLink() const {
  if (!hasFocus())
    return -1;
  const int count = LinkCount();
  if (count == 0)
    return -1;
  // A new caption may have fewer links than the stored index expects: index 4 with two links left
  // gives 1.
  return qBound(0, FFocusedLink, count - 1);
}

void TKvHTMLLabel::SetFocusedLink(int Index) {
  if (Index < 0 || Index >= LinkCount())
    return;
  // Stored even without the focus, so that a later focus change other than by Tab starts from this
  // link.
  FFocusedLink = Index;
  update();
  if (hasFocus() && !IsWholeLabelLink())
    NotifyAccessible(this, QAccessible::Focus, Index);
}

void TKvHTMLLabel::UpdateFocusPolicy() {
  // Tab reaches a label with links; a click on one does not take the focus
  // from the field being edited.
  const Qt::FocusPolicy policy = LinkCount() > 0 ? Qt::TabFocus : Qt::NoFocus;
  if (policy != focusPolicy())
    setFocusPolicy(policy);
}

// A connection to Clicked makes the label a link for good: the program
// never takes one back, and a disconnection may not look at the label's
// connections (Qt holds its lock then).
void TKvHTMLLabel::connectNotify(const QMetaMethod &Signal) {
  QWidget::connectNotify(Signal);
  // Only the first connection matters; later ones find the flag set.
  if (Signal == QMetaMethod::fromSignal(&TKvHTMLLabel::Clicked) && !FClickable) {
    FClickable = true;
    UpdateFocusPolicy();
    NotifyAccessible(this, QAccessible::ObjectReorder);
  }
}

void TKvHTMLLabel::focusInEvent(QFocusEvent *Event) {
  QWidget::focusInEvent(Event);
  // Going backwards enters at the last link, going forwards at the first. Other reasons, such as
  // the window becoming active again, return to the link focused before.
  if (Event->reason() == Qt::BacktabFocusReason)
    FFocusedLink = LinkCount() - 1;
  else if (Event->reason() == Qt::TabFocusReason)
    FFocusedLink = 0;
  // The inner bound keeps the upper limit from falling to -1 in a label without links;
  // SetFocusedLink then ignores the 0.
  SetFocusedLink(qBound(0, FFocusedLink, qMax(0, LinkCount() - 1)));
}

void TKvHTMLLabel::focusOutEvent(QFocusEvent *Event) {
  QWidget::focusOutEvent(Event);
  update();
}

bool TKvHTMLLabel::focusNextPrevChild(bool Next) {
  // Tab walks through the links of the label before it leaves it, as it
  // does through the links of a rich-text label.
  if (hasFocus() && !IsWholeLabelLink()) {
    // With two links, Tab on index 0 moves to 1; Tab on index 1 gives 2, which is out of range,
    // and the base class moves the focus out of the label.
    const int next = FocusedLink() + (Next ? 1 : -1);
    if (next >= 0 && next < LinkCount()) {
      SetFocusedLink(next);
      return true;
    }
  }
  return QWidget::focusNextPrevChild(Next);
}

void TKvHTMLLabel::keyPressEvent(QKeyEvent *Event) {
  if (IsLinkActivationKey(*Event) && FocusedLink() >= 0) {
    Event->accept();
    ActivateLink(FocusedLink());
    return;
  }
  QWidget::keyPressEvent(Event);
}

void TKvHTMLLabel::PaintFocusFrame(QPainter &Painter) {
  // A link that spans several lines gets one frame a line.
  for (const QRect &box : LinkBounds(FocusedLink()))
    PaintKeyboardFocusFrame(*this, Painter, box);
}
