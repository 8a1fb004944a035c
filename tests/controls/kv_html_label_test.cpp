// The HTML label as a widget: automatic size, hovered links, clicks that
// open targets, and the opener that refuses anything but web pages, mail
// addresses and existing files and folders.
#include "controls/kv_html_label.h"
#include "controls/link_opener.h"
#include "shared/desktop_services.h"
#include "shared/hook_record.h"
#include "support/qstring_print.h"
#include "support/temp_tree.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

// Drives the label with synthetic mouse, enter and leave events and checks its layout, its painted
// pixels and the targets it opens. Tests set a caption, take a link's rectangle from the label's
// layout and send events to the middle of it. Clicks end either in a lambda set on the label
// itself or, in the LinkOpenerTest fixture, in a replacement desktop opener that records the URLs.
// Colours are checked by rendering the label into an image and counting exact matches.
void SendMouse(QWidget *Widget, QEvent::Type Type, QPoint Pos,
               Qt::MouseButton Button = Qt::NoButton) {
  // Qt reports the buttons held after the event: a press includes its own button, while a release
  // or a plain move here holds none.
  const Qt::MouseButtons buttons =
      Type == QEvent::MouseButtonPress ? Qt::MouseButtons(Button) : Qt::MouseButtons();
  QMouseEvent event(Type, QPointF(Pos), Widget->mapToGlobal(QPointF(Pos)), Button, buttons,
                    Qt::NoModifier);
  QApplication::sendEvent(Widget, &event);
}

// Middle of a word or link rectangle in the label's coordinates, rounded by integer division; far
// enough inside that an edge pixel does not decide a hit.
QPoint Centre(const TWordRect &Rect) {
  return QPoint((Rect.Left + Rect.Right) / 2, (Rect.Top + Rect.Bottom) / 2);
}

TEST(KvHTMLLabelTest, AutomaticWidthAndHeightFollowTheText) {
  TKvHTMLLabel label;
  int widthChanges = 0;
  int heightChanges = 0;
  // Connected before the caption is set, so the size changes caused by the first layout are
  // counted too.
  QObject::connect(&label, &TKvHTMLLabel::WidthChanged, [&] { ++widthChanges; });
  QObject::connect(&label, &TKvHTMLLabel::HeightChanged, [&] { ++heightChanges; });
  const QString caption =
      QStringLiteral("<b><fc:$000000DF>note:</fc></b> this caption is long enough to wrap");
  label.SetCaption(caption);
  EXPECT_EQ(1, label.LinesCount());
  EXPECT_EQ(label.Lines().front().LineWidth, label.width());
  EXPECT_EQ(label.TextHeight(), label.height());
  EXPECT_GT(label.width(), 200);
  EXPECT_GE(widthChanges, 1);
  const int oneLineHeight = label.height();

  // The same caption now has to wrap: the width stays within 120, and the lost width turns into
  // more lines and a greater height.
  label.SetMaxWidth(120);
  EXPECT_LE(label.width(), 120);
  EXPECT_GT(label.LinesCount(), 1);
  EXPECT_GT(label.height(), oneLineHeight);
  EXPECT_GE(heightChanges, 1);
  for (const TLineInfo &line : label.Lines())
    EXPECT_LE(line.LineWidth, 120);

  // A single word wider than the limit ends in an ellipsis.
  label.SetCaption(QStringLiteral("Averyveryveryverylongwordthatcannotfit"));
  // There is no blank to wrap at, so the word stays alone on one line and is shortened until it
  // fits, dots included.
  ASSERT_EQ(1, label.LinesCount());
  ASSERT_EQ(1u, label.Lines().front().Words.size());
  EXPECT_TRUE(label.Lines().front().Words.front()->FText.endsWith(QStringLiteral("...")));
  EXPECT_LE(label.Lines().front().LineWidth, 120);
}

TEST(KvHTMLLabelTest, AFixedWidthWrapsAgainWhenResized) {
  TKvHTMLLabel label;
  // Keeps the 400 pixels set next instead of shrinking to the text. Only the width is fixed; the
  // height still follows the wrapped lines, as the end of the test checks.
  label.SetAutoSizeWidth(false);
  label.resize(400, 20);
  label.SetCaption(QStringLiteral("several short words that wrap when the label gets narrow"));
  EXPECT_EQ(1, label.LinesCount());
  // Counting starts after the first layout, so the single change expected below is the resize to
  // 90 and not a second one from wrapping again.
  int widthChanges = 0;
  QObject::connect(&label, &TKvHTMLLabel::WidthChanged, [&] { ++widthChanges; });
  label.show();
  label.resize(90, label.height());
  EXPECT_EQ(90, label.width());
  EXPECT_GT(label.LinesCount(), 2);
  EXPECT_EQ(label.TextHeight(), label.height());
  EXPECT_EQ(1, widthChanges);
}

TEST(KvHTMLLabelTest, HoveredLinkTurnsRedAndClickOpensItsTarget) {
  QWidget window;
  auto *label = new TKvHTMLLabel(&window);
  QStringList opened;
  // Takes the place of the desktop for this label: targets are recorded in click order, and true
  // tells the label that the target was opened.
  label->LinkOpener = [&](const QString &Target) {
    opened << Target;
    return true;
  };
  // Samples the link from inside the signal: FLinkLoaded is set while MouseUp is being emitted and
  // is cleared again by the time the click has been handled.
  bool loadedDuringMouseUp = false;
  QObject::connect(label, &TKvHTMLLabel::MouseUp, [&] {
    loadedDuringMouseUp = label->Link() != nullptr && label->Link()->FLinkLoaded;
  });
  label->SetCaption(
      QStringLiteral("see <a:https://example.org/x>the site</a> or <a>/no/target</a>"));
  window.show();
  ASSERT_FALSE(label->LinkRects().empty());
  // A copy, so the point stays usable through all the later events. Link IDs count from 1 in
  // caption order.
  const TLinkRect first = label->LinkRects().front();
  EXPECT_EQ(1, first.FLinkID);

  SendMouse(label, QEvent::MouseMove, Centre(first.FRect));
  EXPECT_TRUE(label->IsLinkHovered(1));
  EXPECT_FALSE(label->IsLinkHovered(2));
  EXPECT_EQ(Qt::PointingHandCursor, label->cursor().shape());
  // The corner lies on the plain text before the first link, so the hover ends without the mouse
  // leaving the label.
  SendMouse(label, QEvent::MouseMove, QPoint(1, 1));
  EXPECT_FALSE(label->IsLinkHovered(1));
  EXPECT_EQ(Qt::ArrowCursor, label->cursor().shape());
  // Hovers the link once more, so that the leave event has a hover to end; without this the check
  // after it would pass on the state left by the move above.
  SendMouse(label, QEvent::MouseMove, Centre(first.FRect));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(label, &leave);
  EXPECT_FALSE(label->IsLinkHovered(1));

  SendMouse(label, QEvent::MouseButtonPress, Centre(first.FRect), Qt::LeftButton);
  SendMouse(label, QEvent::MouseButtonRelease, Centre(first.FRect), Qt::LeftButton);
  EXPECT_EQ(QStringList{"https://example.org/x"}, opened);
  EXPECT_TRUE(loadedDuringMouseUp);
  // The label still knows the clicked link afterwards; only its loaded flag is back to false.
  ASSERT_NE(nullptr, label->Link());
  EXPECT_FALSE(label->Link()->FLinkLoaded);

  // A link without a target opens its own text.
  const TLinkRect last = label->LinkRects().back();
  // The last rectangle belongs to the second link even if the caption should wrap, because the
  // rectangles follow the text.
  ASSERT_EQ(2, last.FLinkID);
  SendMouse(label, QEvent::MouseButtonPress, Centre(last.FRect), Qt::LeftButton);
  SendMouse(label, QEvent::MouseButtonRelease, Centre(last.FRect), Qt::LeftButton);
  EXPECT_EQ((QStringList{"https://example.org/x", "/no/target"}), opened);

  // Pressed on a link and released elsewhere: nothing opens.
  SendMouse(label, QEvent::MouseButtonPress, Centre(first.FRect), Qt::LeftButton);
  // The count stays at the two targets from the clicks above.
  SendMouse(label, QEvent::MouseButtonRelease, QPoint(1, 1), Qt::LeftButton);
  EXPECT_EQ(2, opened.size());
}

// Thin, small glyphs may consist of blended edge pixels only, which would match no exact colour.
// Call it before counting with PixelsOf.
void UseLargeBoldFont(TKvHTMLLabel &Label) {
  QFont font = Label.font();
  font.setPointSize(24);
  font.setBold(true);
  Label.setFont(font);
}

// Counts pixels of exactly the colour in a picture of the label; large bold
// glyphs have fully covered pixels whatever the font.
int PixelsOf(TKvHTMLLabel &Label, TColor Colour) {
  // RGB32 pixels read back as fully opaque, as does QColor::rgb(), so whole values can be compared
  // without masking the alpha.
  QImage image(Label.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  Label.render(&image);
  const QRgb wanted = ColorToQColor(Colour).rgb();
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      count += image.pixel(x, y) == wanted ? 1 : 0;
  return count;
}

TEST(KvHTMLLabelTest, LinksArePaintedInTheLinkColourAndRedWhileHovered) {
  TKvHTMLLabel label;
  UseLargeBoldFont(label);
  label.SetCaption(QStringLiteral("<a:https://example.org>HHHH</a>"));
  label.show();
  EXPECT_GT(PixelsOf(label, TKvHTMLLabel::LinkColor), 20);
  EXPECT_EQ(0, PixelsOf(label, TKvHTMLLabel::LinkHoverColor));
  // The hover repaints the whole link: the normal colour must drop to zero, not merely share the
  // glyphs with the hover colour.
  SendMouse(&label, QEvent::MouseMove, Centre(label.LinkRects().front().FRect));
  EXPECT_EQ(0, PixelsOf(label, TKvHTMLLabel::LinkColor));
  EXPECT_GT(PixelsOf(label, TKvHTMLLabel::LinkHoverColor), 20);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&label, &leave);
  EXPECT_GT(PixelsOf(label, TKvHTMLLabel::LinkColor), 20);
}

TEST(KvHTMLLabelTest, LinksTakeTheLabelsOwnColoursWhenItHasThem) {
  TKvHTMLLabel label;
  UseLargeBoldFont(label);
  label.SetCaption(QStringLiteral("<a:https://example.org>HHHH</a>"));
  // Set after the caption on purpose: the colours must reach links that are already laid out.
  label.SetLinkColours(0xE2AD5D, 0x7070FF);
  label.show();
  EXPECT_EQ(0, PixelsOf(label, TKvHTMLLabel::LinkColor));
  EXPECT_GT(PixelsOf(label, 0xE2AD5D), 20);
  SendMouse(&label, QEvent::MouseMove, Centre(label.LinkRects().front().FRect));
  EXPECT_GT(PixelsOf(label, 0x7070FF), 20);
}

TEST(KvHTMLLabelTest, TextTakesTheColourOfTheStateTheLabelIsIn) {
  // The words keep the colour they were laid out with: a label that is
  // enabled or disabled afterwards takes its new state's colour.
  TKvHTMLLabel label;
  UseLargeBoldFont(label);
  const TColor active = 0x00AA00;
  const TColor disabled = 0x808080;
  QPalette palette = label.palette();
  // Active and Inactive get the same colour, so the result does not depend on whether the test
  // window has the focus.
  palette.setColor(QPalette::Active, label.foregroundRole(), ColorToQColor(active));
  palette.setColor(QPalette::Inactive, label.foregroundRole(), ColorToQColor(active));
  palette.setColor(QPalette::Disabled, label.foregroundRole(), ColorToQColor(disabled));
  label.setPalette(palette);
  // Disabled before the caption is set, so the words are first laid out in the disabled colour and
  // enabling has to replace it.
  label.setEnabled(false);
  label.SetCaption(QStringLiteral("HHHH"));
  label.show();
  EXPECT_GT(PixelsOf(label, disabled), 20);
  label.setEnabled(true);
  EXPECT_EQ(0, PixelsOf(label, disabled));
  EXPECT_GT(PixelsOf(label, active), 20);
  label.setEnabled(false);
  EXPECT_GT(PixelsOf(label, disabled), 20);
}

TEST(KvHTMLLabelTest, HoverStylesColourTheWholeLabelUntilLeave) {
  TKvHTMLLabel label;
  label.SetHoverStylesEnabled(true);
  label.SetStyleOnEnterUnderlined(true);
  label.SetStyleOnEnterItalic(true);
  // Taken before the hover, as the value the leave must bring back.
  const QColor before = label.palette().color(label.foregroundRole());
  label.SetCaption(QStringLiteral("plain words"));
  label.show();
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), label.mapToGlobal(QPointF(1, 1)));
  QApplication::sendEvent(&label, &enter);
  // A move off a link gives the arrow in an ordinary label; with hover styles on, the hand must
  // survive it although no link is here.
  SendMouse(&label, QEvent::MouseMove, QPoint(1, 1));
  EXPECT_TRUE(label.font().underline());
  EXPECT_TRUE(label.font().italic());
  EXPECT_EQ(ColorToQColor(0xAA5500), label.palette().color(label.foregroundRole()));
  // The laid-out words carry their own colour, so changing the palette alone would not recolour
  // them.
  EXPECT_EQ(0xAA5500u, label.Content().FWords.front()->FFontColor);
  EXPECT_EQ(Qt::PointingHandCursor, label.cursor().shape());

  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&label, &leave);
  EXPECT_FALSE(label.font().underline());
  EXPECT_FALSE(label.font().italic());
  EXPECT_EQ(before, label.palette().color(label.foregroundRole()));
}

// Replaces the desktop's URL opener for the length of each test and records what reaches it. The
// list is declared before the scope, so it exists before the lambda can append to it and is
// destroyed after the scope.
class LinkOpenerTest : public ::testing::Test {
protected:
  QList<QUrl> opened;
  TempTree tree;
  const TSlotScope<DesktopUrlOpener, SetDesktopUrlOpener> opener_{[this](const QUrl &Url) {
    opened.append(Url);
    return true;
  }};
};

TEST_F(LinkOpenerTest, OnlySafeTargetsReachTheDesktop) {
  const QString folder = tree.folder("Fotos <2024>");
  const QString document = tree.file("notes.txt", "x");
  const QString program = tree.file("bin/tool", "#!/bin/sh\n");
  // Marks the script as a program. The launcher below gets no such bit and must still be shown in
  // its folder.
  QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
  const QString launcher = tree.file("apps/start.desktop", "[Desktop Entry]\n");

  const struct {
    QString Target;
    QUrl Expected;
  } cases[] = {
      {"https://example.org/a?b=1", QUrl("https://example.org/a?b=1")},
      {"  HTTP://example.org  ", QUrl("HTTP://example.org")},
      {"mailto:someone@example.org", QUrl("mailto:someone@example.org")},
      {folder, QUrl::fromLocalFile(folder)},
      {QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded), QUrl::fromLocalFile(folder)},
      {document, QUrl::fromLocalFile(document)},
      // Programs and launchers are shown in their folder, never started.
      {program, QUrl::fromLocalFile(tree.path("bin"))},
      {launcher, QUrl::fromLocalFile(tree.path("apps"))},
      {tree.path("missing"), QUrl()},
      {"relative/folder", QUrl()},
      {"javascript:alert(1)", QUrl()},
      {"ftp://example.org/file", QUrl()},
      {"sh -c 'rm -rf ~'", QUrl()},
      {"http://", QUrl()},
      {"", QUrl()},
  };
  // Checks three things per target: the URL it resolves to, the answer of the opener and what
  // arrives at the desktop. The program bin/tool gives the URL of bin, true and one entry; the ftp
  // address gives an empty URL, false and no entry.
  for (const auto &c : cases) {
    opened.clear();
    EXPECT_EQ(c.Expected, SafeLinkUrl(c.Target)) << c.Target.toStdString();
    EXPECT_EQ(!c.Expected.isEmpty(), OpenLinkTarget(c.Target)) << c.Target.toStdString();
    EXPECT_EQ(c.Expected.isEmpty() ? QList<QUrl>() : QList<QUrl>{c.Expected}, opened);
  }
}

TEST_F(LinkOpenerTest, ALabelLinkToAnOddFolderOpensThatFolder) {
  // The name contains the characters of the label's own markup, so the link must be written in a
  // way that the caption parser reads back as the same path.
  const QString folder = tree.folder("a>b <c> & d");
  TKvHTMLLabel label;
  label.SetCaption("<b>" + HtmlLabelLink(folder, "a>b <c> & d") + "</b>");
  label.show();
  ASSERT_FALSE(label.LinkRects().empty());
  const QPoint at = Centre(label.LinkRects().front().FRect);
  SendMouse(&label, QEvent::MouseButtonPress, at, Qt::LeftButton);
  SendMouse(&label, QEvent::MouseButtonRelease, at, Qt::LeftButton);
  // The label has no LinkOpener of its own here, so the click runs through to the fixture's
  // opener.
  EXPECT_EQ(QList<QUrl>{QUrl::fromLocalFile(folder)}, opened);
}

} // namespace
