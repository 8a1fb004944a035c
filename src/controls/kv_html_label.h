// A label that shows a caption written in the program's small markup
// language (bold, italic, colours, sizes, tab stops, line breaks, links):
// used for notes, warnings and texts with clickable folder and web links.
#pragma once

#include "controls/html_layout.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <optional>

class QPainter;

class TKvHTMLLabel : public QWidget {
  Q_OBJECT
public:
  // Link words are drawn in this colour, and in red 223 while the mouse is
  // over their link, unless the label is given colours of its own (a dark
  // background needs lighter ones).
  static constexpr TColor LinkColor = 0xAA5500;
  static constexpr TColor LinkHoverColor = 223;

  explicit TKvHTMLLabel(QWidget *Parent = nullptr);

  QString Caption() const { return FCaption; }
  void SetCaption(const QString &Caption);

  bool AutoSizeWidth() const { return FAutoSizeWidth; }
  void SetAutoSizeWidth(bool Value);
  bool AutoSizeHeight() const { return FAutoSizeHeight; }
  void SetAutoSizeHeight(bool Value);
  int MaxWidth() const { return FMaxWidth; }
  void SetMaxWidth(int Value);
  int TabWidth() const { return FTabWidth; }
  TAlignment TextAlignment() const { return FTextAlignment; }
  void SetTextAlignment(TAlignment Value);
  bool CompressSpaces() const { return FCompressSpaces; }
  // The height of all lines after the last automatic height change.
  int TextHeight() const { return FTextHeight; }

  void SetLinkColours(TColor Colour, TColor HoverColour);

  bool HoverStylesEnabled() const { return FHoverStylesEnabled; }
  void SetHoverStylesEnabled(bool Value) { FHoverStylesEnabled = Value; }
  Qt::CursorShape HoverStyleCursor() const { return FHoverStyleCursor; }
  void SetHoverStyleCursor(Qt::CursorShape Value) { FHoverStyleCursor = Value; }
  TColor HoverStyleColor() const { return FHoverStyleColor; }
  void SetHoverStyleColor(TColor Value) { FHoverStyleColor = Value; }
  bool StyleOnEnterUnderlined() const { return FStyleOnEnterUnderlined; }
  void SetStyleOnEnterUnderlined(bool Value) { FStyleOnEnterUnderlined = Value; }
  bool StyleOnEnterItalic() const { return FStyleOnEnterItalic; }
  void SetStyleOnEnterItalic(bool Value) { FStyleOnEnterItalic = Value; }

  // Where set, every word's colour passes through this rule with the colour
  // it is drawn on, so a colour that a caption fixes (black, say) still
  // reads on a dark theme's background. The themes install it for every
  // label; a label with a background of its own painting keeps its colours.
  using TReadableColourRule = std::function<QColor(const QColor &Text, const QColor &Background)>;
  static void SetReadableColourRule(TReadableColourRule Rule);

  // Paints the background in place of the control's colour.
  std::function<void(TKvHTMLLabel *Sender, QPainter &Painter, int Width, int Height)>
      OnPaintBackground;
  // Opens a clicked link's target; by default the safe desktop opener
  // (OpenLinkTarget). The answer is not used.
  std::function<bool(const QString &Target)> LinkOpener;

  // The link being clicked: set while MouseUp is emitted, with FLinkLoaded
  // true only then; null before the first click on a link.
  const TLink *Link() const { return FLink ? &*FLink : nullptr; }

  // The label's links as the keyboard and assistive technology reach them:
  // every link of the caption that is shown, in caption order; a label
  // without links whose clicks are taken up (Clicked is connected) is one
  // link as a whole. Tab moves from link to link, Enter or Space activates
  // the focused one.
  int LinkCount() const;
  bool IsWholeLabelLink() const;
  QString LinkText(int Index) const;
  // Where the link leads (empty for the whole label).
  QString LinkTarget(int Index) const;
  // The link's words, in the label's coordinates, one rectangle a line.
  QList<QRect> LinkBounds(int Index) const;
  // Does what a click on the link does: opens its target and emits Clicked
  // and MouseUp with Link() set.
  void ActivateLink(int Index);
  // The link that has the keyboard focus; -1 while the label has none.
  int FocusedLink() const;
  void SetFocusedLink(int Index);
  // The caption as plain text: what the words say, without markup.
  QString PlainText() const;
  // The control this label captions, as a QLabel's buddy: the control is
  // read out by the label's words, which follow each new caption, and
  // assistive technology learns which label it has.
  QWidget *Buddy() const { return FBuddy; }
  void SetBuddy(QWidget *Buddy);
  // Counts caption changes, so a reader of the links can tell they changed.
  int LinksGeneration() const { return FLinksGeneration; }

  int LinesCount() const { return int(FLayout.Lines.size()); }
  const std::vector<TLineInfo> &Lines() const { return FLayout.Lines; }
  const std::vector<TLinkRect> &LinkRects() const { return FLinkRCs; }
  THtmlContent &Content() { return FContent; }
  bool IsLinkHovered(int LinkID) const;
  void BuildLines();

  QSize sizeHint() const override;

signals:
  void WidthChanged();
  void HeightChanged();
  void MouseLeft();
  void Clicked();
  // After a left button release; Link() tells the link clicked, if any.
  void MouseUp();

protected:
  void paintEvent(QPaintEvent *Event) override;
  void resizeEvent(QResizeEvent *Event) override;
  void changeEvent(QEvent *Event) override;
  void enterEvent(QEnterEvent *Event) override;
  void leaveEvent(QEvent *Event) override;
  void mousePressEvent(QMouseEvent *Event) override;
  void mouseMoveEvent(QMouseEvent *Event) override;
  void mouseReleaseEvent(QMouseEvent *Event) override;
  void keyPressEvent(QKeyEvent *Event) override;
  void focusInEvent(QFocusEvent *Event) override;
  void focusOutEvent(QFocusEvent *Event) override;
  bool focusNextPrevChild(bool Next) override;
  void connectNotify(const QMetaMethod &Signal) override;

private:
  // The ids of the caption's links that have words on screen.
  std::vector<int> ShownLinkIDs() const;
  void UpdateFocusPolicy();
  void PaintFocusFrame(QPainter &Painter);
  // Loads the link with that id as Link() and opens its target; false when
  // there is no such link.
  bool LoadAndOpenLink(int LinkID);
  // The shown link of that index; none for a whole-label link.
  const TLink *ShownLink(int Index) const;
  // The end of a click or a keyboard activation: Clicked (when Click),
  // MouseUp, and Link() unloaded again.
  void FinishActivation(bool Click, bool LinkLoaded);
  void ParseText();
  void RebuildLinkRects();
  void MouseLeave();
  void SetHovered(int X, int Y);
  QFont WordFont(TFontStyles Style, int Size) const;
  int BaseFontSize() const;
  TFontStyles BaseFontStyle() const;
  void SetLabelFont(const QColor &Colour, TFontStyles Style);

  QString FCaption;
  bool FAutoSizeWidth = true;
  bool FAutoSizeHeight = true;
  int FMaxWidth = 0;
  int FTabWidth = 8;
  TAlignment FTextAlignment = taLeftJustify;
  bool FCompressSpaces = false;
  int FTextHeight = 0;
  bool FHoverStylesEnabled = false;
  Qt::CursorShape FHoverStyleCursor = Qt::PointingHandCursor;
  TColor FHoverStyleColor = 0xAA5500;
  TColor FLinkColour = LinkColor;
  TColor FLinkHoverColour = LinkHoverColor;
  bool FStyleOnEnterUnderlined = false;
  bool FStyleOnEnterItalic = false;

  THtmlContent FContent;
  THtmlLayout FLayout;
  std::vector<TLinkRect> FLinkRCs;
  std::optional<TLink> FLink;
  bool FParsingText = false;
  bool FBuildingLines = false;
  bool FRebuildLines = false;
  bool FMouseDownMove = false;
  bool FMouseWasDown = false;
  int FMouseDownIndex = -1;
  int FLayoutWidth = -1;
  std::optional<TFontStyles> FLastLabelStyle;
  QColor FLastLabelColor;
  bool FClickable = false;
  int FFocusedLink = 0;
  int FLinksGeneration = 0;
  QPointer<QWidget> FBuddy;
};
