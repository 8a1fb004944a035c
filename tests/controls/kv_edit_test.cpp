// The edit's lasting hint: the rest of the hint by position, as the user
// types, drawn in grey after the text; the selected text colour.
#include "controls/kv_edit.h"
#include "support/qstring_print.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

void Type(QWidget *Widget, const QString &Text) {
  for (const QChar c : Text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(Widget, &press);
  }
}

void Backspace(QWidget *Widget) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  QApplication::sendEvent(Widget, &press);
}

TEST(KvEditTest, HintRestIsPositional) {
  const struct {
    const char *Text;
    const char *Hint;
    const char *Rest;
  } cases[] = {
      {"", "backup", "backup"}, {"ba", "backup", "ckup"},  {"xy", "backup", "ckup"},
      {"backup", "backup", ""}, {"backups", "backup", ""}, {"a", "", ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(QString(c.Rest), KvEditHintRest(c.Text, c.Hint)) << c.Text << " / " << c.Hint;
}

TEST(KvEditTest, HintFollowsTheTypedText) {
  TKvEdit edit;
  edit.SetTextHintAlwaysVisible(true);
  edit.SetTextHint("-backup");
  edit.show();
  const struct {
    const char *Typed;
    const char *Shown;
  } steps[] = {{"-", "backup"}, {"b", "ackup"}, {"a", "ckup"}, {"ckup", ""}, {"s", ""}};
  for (const auto &step : steps) {
    Type(&edit, step.Typed);
    EXPECT_EQ(QString(step.Shown), edit.TextHintText()) << edit.text().toStdString();
    EXPECT_EQ(*step.Shown != '\0', edit.IsTextHintVisible()) << edit.text().toStdString();
  }
  for (int i = 0; i < 5; ++i)
    Backspace(&edit);
  EXPECT_EQ("-ba", edit.text());
  EXPECT_EQ("ckup", edit.TextHintText());

  // Without the option only the cue text of an empty edit is shown.
  edit.SetTextHintAlwaysVisible(false);
  EXPECT_EQ("", edit.TextHintText());
  edit.clear();
  EXPECT_EQ("-backup", edit.TextHintText());
}

// Counts the grey pixels of the painted edit: the typed text is red on
// white, so grey appears only where the hint's rest is drawn.
int GreyPixels(QWidget &Widget) {
  QImage image(Widget.size(), QImage::Format_ARGB32);
  image.fill(Qt::white);
  Widget.render(&image);
  int grey = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) < 0xD0 && qRed(p) > 0x40)
        ++grey;
    }
  return grey;
}

TEST(KvEditTest, RestOfTheHintIsPaintedInGreyAfterTheText) {
  TKvEdit edit;
  edit.setFrame(false);
  edit.resize(300, 30);
  QPalette palette = edit.palette();
  palette.setColor(QPalette::Text, Qt::red);
  palette.setColor(QPalette::Base, Qt::white);
  edit.setPalette(palette);
  edit.SetTextHint("backup");
  edit.setText("ba");
  edit.SetTextHintAlwaysVisible(false);
  EXPECT_EQ(0, GreyPixels(edit));
  edit.SetTextHintAlwaysVisible(true);
  EXPECT_GT(GreyPixels(edit), 10);
  edit.setText("backup");
  EXPECT_EQ(0, GreyPixels(edit));
}

TEST(KvEditTest, SelectedTextIsWhiteUnlessSetOtherwise) {
  TKvEdit edit;
  EXPECT_EQ(QColor(Qt::white), edit.palette().color(QPalette::Active, QPalette::HighlightedText));
  edit.SetFontSelectedColor(QColor(0x12, 0x34, 0x56));
  EXPECT_EQ(QColor(0x12, 0x34, 0x56),
            edit.palette().color(QPalette::Active, QPalette::HighlightedText));
}

} // namespace
