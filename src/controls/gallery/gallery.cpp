// A developer's window showing each of the program's own controls set up
// the way the program's windows use them, to look at them side by side
// while working on their painting. It is a tool, not part of the suite: its
// sample texts are not translated.
#include "controls/grey_images.h"
#include "controls/html_markup.h"
#include "controls/kv_edit.h"
#include "controls/kv_html_label.h"
#include "controls/kv_label.h"
#include "controls/kv_tabs.h"
#include "controls/shell_dropper.h"
#include "controls/text_fader.h"
#include "shared/desktop_services.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QIcon SampleIcon() {
  QPixmap pixmap(24, 24);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(QColor(0x2E, 0x9C, 0x4A));
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(2, 2, 20, 20);
  painter.setBrush(QColor(0xE0, 0x40, 0x30));
  painter.drawRect(8, 8, 8, 8);
  return QIcon(pixmap);
}

// The main window's group tabs: three fixed tabs, then one tab per group
// with its subtitle; the plus tab adds a group. The dark one carries the
// dark theme's colours.
TKvTabs *GroupTabs(bool Dark) {
  auto *tabs = new TKvTabs;
  tabs->AddTab(-1, "All profiles", QString(), true);
  tabs->AddTab(-1, "Favourites", QString(), false, ttFavourites);
  tabs->AddTab(-1, "Recycle bin", QString(), false, ttRecycleBin);
  tabs->AddTab(-1, "Documents", "daily", false, ttUserGroup);
  tabs->AddTab(-1, "Photos", "weekly", false, ttUserGroup);
  tabs->OptTabFirstXFixed = 3;
  tabs->OnTabPlusClick = [tabs] {
    tabs->AddTab(-1, QStringLiteral("Group %1").arg(tabs->TabCount() - 2), QString(), true,
                 ttUserGroup);
  };
  if (Dark) {
    tabs->ColorBg = 0x333333;
    tabs->ColorTabActive = 0x2B2B2B;
    tabs->ColorTabPassive = 0x404040;
    tabs->ColorTabOver = 0x484848;
    tabs->ColorBorderActive = 0x606060;
    tabs->ColorBorderPassive = 0x606060;
    tabs->ColorFont = 0xFFFFFF;
    tabs->ColorFontActive = 0xFFFFFF;
    tabs->ColorFontHot = 0xFFFFFF;
    tabs->ColorFontSubTitle = 0x909090;
  }
  tabs->setMinimumHeight(tabs->sizeHint().height());
  return tabs;
}

// Tabs as wide as their captions (no window uses this look yet).
TKvTabs *VariableWidthTabs() {
  auto *tabs = new TKvTabs;
  tabs->SetOptVarWidth(true);
  tabs->AddTab(-1, "All", QString(), true);
  tabs->AddTab(-1, "A much longer caption", QString(), false);
  tabs->AddTab(-1, "Two\nlines", QString(), false);
  tabs->AddTab(-1, "Mid", QString(), false);
  tabs->OnTabPlusClick = [tabs] {
    tabs->AddTab(-1, QString(tabs->TabCount() + 1, QLatin1Char('w')), QString(), true);
  };
  tabs->setMinimumHeight(tabs->sizeHint().height());
  return tabs;
}

QWidget *ConsoleEdit() {
  // The main window's console: dark colours, a larger font, and the best
  // matching command as the lasting hint.
  auto *edit = new TKvEdit;
  edit->SetTextHintAlwaysVisible(true);
  QFont font = edit->font();
  font.setPointSize(font.pointSize() + 3);
  edit->setFont(font);
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, QColor(0x33, 0x33, 0x33));
  palette.setColor(QPalette::Text, Qt::white);
  edit->setPalette(palette);
  edit->SetFontSelectedColor(Qt::white);
  static const QStringList commands{"-backup", "-run", "-silent", "-exit", "-help"};
  QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString &Text) {
    QString proposal;
    for (const QString &command : commands)
      if (!Text.isEmpty() && command.startsWith(Text)) {
        proposal = command;
        break;
      }
    edit->SetTextHint(proposal);
  });
  // Typed in advance, so the proposal shows at once.
  edit->setText("-ba");
  return edit;
}

QWidget *Images() {
  auto *row = new QWidget;
  auto *layout = new QHBoxLayout(row);
  const QIcon icon = SampleIcon();
  for (const bool enabled : {true, false}) {
    auto *button = new QToolButton;
    button->setIcon(icon);
    button->setIconSize(QSize(24, 24));
    button->setEnabled(enabled);
    layout->addWidget(button);
  }
  layout->addStretch();
  return row;
}

TKvHTMLLabel *HtmlLabel(const QString &Caption, int MaxWidth = 0) {
  auto *label = new TKvHTMLLabel;
  label->SetMaxWidth(MaxWidth);
  label->SetCaption(Caption);
  return label;
}

QWidget *HtmlLabels() {
  auto *box = new QWidget;
  auto *layout = new QVBoxLayout(box);
  layout->addWidget(HtmlLabel("<b><fc:$000000DF>note:</fc></b> the destination lies on the same "
                              "drive as the source; a copy there does not protect against a "
                              "failing drive.",
                              360));
  const QString home = QDir::homePath();
  layout->addWidget(HtmlLabel("Source: <b>" + HtmlLabelLink(home, QDir(home).dirName()) +
                              "</b><br>Web: <a:https://example.org>example.org</a>"));
  layout->addWidget(HtmlLabel("Files:<tf:100>1 234 copied, 12 skipped and a line long enough to "
                              "wrap under its indent<br>Time:<t:100>00:01:12",
                              360));
  layout->addWidget(HtmlLabel("<fs:14>Size</fs> <i>italic</i> <u>under</u> <s>strike</s> "
                              "<bc:clyellow>marked</bc> <fc:clgreen>green</fc> 1<dsp>2 &copy; "
                              "&euro; &lt;tag&gt;"));
  auto *hover = HtmlLabel("A label with hover styles");
  hover->SetHoverStylesEnabled(true);
  hover->SetStyleOnEnterUnderlined(true);
  layout->addWidget(hover);
  // A folder name with markup in it stays plain text.
  layout->addWidget(
      HtmlLabel("Escaped: <b>" + EscapeHtmlLabelText("<a:/usr/bin>folder</a>") + "</b>"));
  return box;
}

QWidget *Fader() {
  auto *row = new QWidget;
  auto *layout = new QHBoxLayout(row);
  // As the profile editor sets it up for its status messages.
  auto *fader = new TTextFader;
  fader->SetFadeDelay(5);
  fader->SetLineDelay(80);
  fader->SetRepeatCount(2);
  fader->SetFontColor(ColorToQColor(0xAA5500));
  fader->setMinimumWidth(240);
  auto *button = new QPushButton("Show a message");
  QObject::connect(button, &QPushButton::clicked, fader, [fader] {
    TTextFaderUtils::SetFaderText(fader, "Preset loaded successfully", true);
  });
  layout->addWidget(button);
  layout->addWidget(fader);
  return row;
}

// A picture for the opaque fader: a small two-coloured tile with a mark in
// one corner, so tiling, stretching and centring each look different.
QPixmap FaderPicture() {
  QPixmap pixmap(48, 24);
  pixmap.fill(QColor(0xFF, 0xF4, 0xD6));
  QPainter painter(&pixmap);
  painter.fillRect(24, 0, 24, 24, QColor(0xDD, 0xEE, 0xFF));
  painter.setBrush(QColor(0xE0, 0x40, 0x30));
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(2, 2, 8, 8);
  return pixmap;
}

// A fader that is not transparent, over its background picture in each of
// the picture's modes (no window uses one yet).
QWidget *OpaqueFader() {
  auto *row = new QWidget;
  auto *layout = new QHBoxLayout(row);
  auto *fader = new TTextFader;
  fader->SetTransparent(false);
  fader->SetBackground(FaderPicture());
  fader->SetFadeDelay(5);
  fader->SetLineDelay(80);
  fader->SetFontColor(Qt::black);
  fader->setMinimumSize(240, 48);
  fader->SetLines({"Over a picture", "Tiled, stretched or centred"});
  fader->SetActive(true);
  auto *modes = new QComboBox;
  modes->addItems({"Tiled", "Stretched", "Centred", "No picture", "Transparent"});
  QObject::connect(modes, &QComboBox::currentIndexChanged, fader, [fader](int Index) {
    static const TBackgroundMode shown[] = {bmTiled, bmStretched, bmCentered, bmNone, bmTiled};
    fader->SetTransparent(Index == 4);
    fader->SetBackgroundMode(shown[Index]);
  });
  layout->addWidget(modes);
  layout->addWidget(fader);
  return row;
}

QWidget *DropArea(TShellDropper *Dropper) {
  auto *panel = new QGroupBox("Drop files, folders or a link here");
  panel->setMinimumHeight(90);
  auto *layout = new QVBoxLayout(panel);
  auto *shown = HtmlLabel("<i>nothing dropped yet</i>", 420);
  layout->addWidget(shown);
  Dropper->AddControl(panel);
  Dropper->OnDrop = [shown](QWidget *, const TDropRec &Rec) {
    if (Rec.DropSource == dsURL) {
      shown->SetCaption("Link: " + HtmlLabelLink(Rec.URL, Rec.URL));
      return;
    }
    QStringList lines;
    for (int i = 0; i < Rec.Files.size(); ++i) {
      const TFileTypeSet &types = Rec.FileTypes[i];
      const QString kind = types.count(ftVolume)      ? "volume"
                           : types.count(ftDirectory) ? "folder"
                                                      : "file";
      lines << QStringLiteral("%1:<t:60>%2").arg(kind, HtmlLabelLink(Rec.Files[i], Rec.Files[i]));
    }
    shown->SetCaption(lines.join("<br>"));
  };
  return panel;
}

} // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  InstallGreyDisabledImages();
  SetDesktopUrlOpener(OpenWithDesktopLauncher);

  QScrollArea scroll;
  auto *page = new QWidget;
  auto *form = new QFormLayout(page);
  form->addRow("TKvTabs", GroupTabs(false));
  form->addRow("TKvTabs (dark)", GroupTabs(true));
  form->addRow("TKvTabs (variable widths)", VariableWidthTabs());
  form->addRow("TKvEdit", ConsoleEdit());
  form->addRow("Disabled images", Images());
  form->addRow("TKvHTMLLabel", HtmlLabels());
  form->addRow("TKvLabel", new TKvLabel("[Show token list]"));
  form->addRow("TTextFader", Fader());
  form->addRow("TTextFader (opaque)", OpaqueFader());
  TShellDropper dropper;
  form->addRow("TShellDropper", DropArea(&dropper));
  scroll.setWidget(page);
  scroll.setWidgetResizable(true);
  scroll.resize(760, 720);
  scroll.setWindowTitle("Kovra Rizero controls");
  scroll.show();
  // "--grab file.png" saves a picture of the window and quits, for looking
  // at the painting without a display.
  const QStringList arguments = app.arguments();
  const int grab = arguments.indexOf("--grab");
  if (grab > 0 && grab + 1 < arguments.size()) {
    QTimer::singleShot(0, &app, [&] {
      scroll.grab().save(arguments.at(grab + 1));
      app.quit();
    });
  }
  return app.exec();
}
