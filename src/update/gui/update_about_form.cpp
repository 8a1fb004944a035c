// Layouts in place of the fixed offsets: the value labels of the update
// area stand in the column after their captions, so a longer caption in
// another language moves them along.
#include "update/gui/update_about_form.h"

#include "controls/html_markup.h"
#include "controls/kv_html_label.h"
#include "controls/kv_label.h"
#include "language/gui/translate_form.h"
#include "language/message_dialogs.h"
#include "language/update_window_strings.h"
#include "shared/diff_variables.h"
#include "shared/version_block.h"
#include "store/option_records.h"
#include "ui/image_lists.h"
#include "update/update_about_core.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Builds the about window and shows in it the state held by the update core. Build creates the
// widgets once and without texts, ApplyTexts fills in the strings of the language in force, and
// Render copies the core's display record into the update area. Clicks in that area are handed to
// the core, whose Changed signal leads back to Render, so the window keeps no update state of its
// own. The core is held by reference and has to outlive the window.
const QString kClassName = QStringLiteral("TFormUpdateAbout");

// The fields are read through QLatin1String, so keep them to ASCII: other letters in a UTF-8
// source would come out garbled.
struct TComponent {
  const char *Name;
  const char *Maker;
  const char *Url;
};

// The libraries the programs use at run time; what only the tests use is not
// part of the program.
constexpr TComponent kComponents[] = {
    {"Qt", "The Qt Company and the Qt Project", "https://www.qt.io/"},
    {"libcurl", "Daniel Stenberg and the curl contributors", "https://curl.se/"},
    {"OpenSSL", "The OpenSSL Project", "https://www.openssl.org/"},
    {"7-Zip (p7zip)", "Igor Pavlov and the p7zip developers", "https://www.7-zip.org/"},
    {"GLib", "The GNOME Project", "https://gitlab.gnome.org/GNOME/glib"},
    {"libblkid (util-linux)", "the util-linux developers",
     "https://github.com/util-linux/util-linux"},
};

// Link decides just the look under the mouse: hand cursor, colour and underline. What a click does
// has to be connected by the caller, as Build does.
TKvHTMLLabel *HtmlLabel(QWidget *Parent, const char *Name, bool Link) {
  auto *label = new TKvHTMLLabel(Parent);
  label->setObjectName(QLatin1String(Name));
  label->SetAutoSizeHeight(true);
  if (Link) {
    label->SetHoverStylesEnabled(true);
    label->SetHoverStyleCursor(Qt::PointingHandCursor);
    label->SetHoverStyleColor(TKvHTMLLabel::LinkColor);
    label->SetStyleOnEnterUnderlined(true);
  }
  return label;
}

QLabel *PlainLabel(QWidget *Parent, const char *Name) {
  auto *label = new QLabel(Parent);
  label->setObjectName(QLatin1String(Name));
  return label;
}

} // namespace

// Each entry is the bold name, the translated preposition and the maker as a link to the address.
// The name goes into the markup as it stands, so a name added to the table must not contain markup
// characters.
QString ThirdPartyComponentsText() {
  const QString by = FormUpdateAboutStrings()->MakerPreposition;
  QStringList entries;
  for (const TComponent &component : kComponents)
    entries << QStringLiteral("» <b>") + QLatin1String(component.Name) + QStringLiteral("</b> ") +
                   by + QLatin1Char(' ') +
                   HtmlLabelLink(QLatin1String(component.Url), QLatin1String(component.Maker));
  // Joining with two breaks leaves one blank line between entries and none after the last.
  return entries.join(QStringLiteral("<br><br>"));
}

TFormUpdateAbout::TFormUpdateAbout(TUpdateAboutCore &Core, QWidget *Parent)
    : TDialogue(Parent), FCore(Core) {
  setObjectName(TranslatedWindowName(kClassName));
  // The static's initialiser runs once per process, so the procedure is registered with the first
  // window and not again with later ones. The lambda captures nothing and works on the window it
  // is handed, which lets it serve every instance.
  static const bool registered = RegisterCaptionProcedure(kClassName, [](int, QWidget *Window) {
    if (auto *form = qobject_cast<TFormUpdateAbout *>(Window))
      form->ApplyTexts();
  });
  Q_UNUSED(registered);
  Build();
  // Connected after Build, because Render writes to the labels that Build creates; ApplyTexts
  // needs them as well and ends with the first Render.
  connect(&FCore, &TUpdateAboutCore::Changed, this, &TFormUpdateAbout::Render);
  ApplyTexts();
}

// Runs once, from the constructor. Parents and layouts own what is created here, so nothing is
// deleted by hand.
void TFormUpdateAbout::Build() {
  setWindowIcon(TDataModulImageLists::Instance().ProgramIcon(false));
  auto *layout = new QVBoxLayout(this);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  // Every tab's title in full: the window is at least as wide as the titles
  // of the language in force.
  PageControl1->tabBar()->setElideMode(Qt::ElideNone);
  PageControl1->tabBar()->setUsesScrollButtons(false);
  layout->addWidget(PageControl1);

  // The about page with the update area.
  TabSheet1 = new QWidget(PageControl1);
  TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
  auto *page1 = new QVBoxLayout(TabSheet1);
  auto *head = new QHBoxLayout;
  Image1 = PlainLabel(TabSheet1, "Image1");
  Image1->setPixmap(TDataModulImageLists::Instance().ProgramIcon(false).pixmap(64, 64));
  head->addWidget(Image1);
  Label1 = PlainLabel(TabSheet1, "Label1");
  QFont big = Label1->font();
  big.setBold(true);
  // Relative to the font in force, so the title follows the user's setting: 10 points become 16.
  big.setPointSizeF(big.pointSizeF() * 1.6);
  Label1->setFont(big);
  head->addWidget(Label1);
  Label2 = PlainLabel(TabSheet1, "Label2");
  head->addSpacing(10);
  head->addWidget(Label2, 0, Qt::AlignBottom);
  head->addStretch(1);
  page1->addLayout(head);
  Label7 = PlainLabel(TabSheet1, "Label7");
  Label7->setWordWrap(true);
  page1->addWidget(Label7);
  Label3 = HtmlLabel(TabSheet1, "Label3", false);
  page1->addWidget(Label3);
  KvLabel1 = HtmlLabel(TabSheet1, "KvLabel1", true);
  page1->addWidget(KvLabel1);

  auto *state = new QHBoxLayout;
  Label4 = PlainLabel(TabSheet1, "Label4");
  state->addWidget(Label4);
  Button2 = new QPushButton(TabSheet1);
  Button2->setObjectName(QStringLiteral("Button2"));
  state->addWidget(Button2);
  KvLabel4 = new TKvLabel(TabSheet1);
  KvLabel4->setObjectName(QStringLiteral("KvLabel4"));
  KvLabel4->setCursor(Qt::PointingHandCursor);
  // This link has no Clicked connection below like the HTML labels; its mouse release is caught in
  // eventFilter instead.
  KvLabel4->installEventFilter(this);
  state->addWidget(KvLabel4);
  KvLabel3 = HtmlLabel(TabSheet1, "KvLabel3", true);
  state->addWidget(KvLabel3);
  // Hidden widgets take no room in a layout, so whichever of the four Render shows stand together
  // at the left.
  state->addStretch(1);
  page1->addLayout(state);

  auto *info = new QGridLayout;
  info->setHorizontalSpacing(15);
  Label5 = HtmlLabel(TabSheet1, "Label5", false);
  Label6 = PlainLabel(TabSheet1, "Label6");
  Label17 = HtmlLabel(TabSheet1, "Label17", false);
  Label18 = PlainLabel(TabSheet1, "Label18");
  Label19 = HtmlLabel(TabSheet1, "Label19", false);
  Label20 = PlainLabel(TabSheet1, "Label20");
  KvLabel5 = HtmlLabel(TabSheet1, "KvLabel5", true);
  info->addWidget(Label5, 0, 0);
  info->addWidget(Label6, 0, 1);
  info->addWidget(Label17, 1, 0);
  info->addWidget(Label18, 1, 1);
  info->addWidget(Label19, 2, 0);
  // The third value shares its grid cell with the options link; the stretch at the end keeps the
  // link directly behind the text.
  auto *channel = new QHBoxLayout;
  channel->setSpacing(5);
  channel->addWidget(Label20);
  channel->addWidget(KvLabel5);
  channel->addStretch(1);
  info->addLayout(channel, 2, 1);
  // Spare width goes to the values, so the first column stays as wide as its longest caption.
  info->setColumnStretch(1, 1);
  page1->addLayout(info);
  page1->addStretch(1);
  // The title stays empty here; ApplyTexts finds each tab by its page, so the tabs can be
  // reordered without a change there.
  PageControl1->addTab(TabSheet1, QString());

  // The licence notice.
  TabSheet2 = new QWidget(PageControl1);
  TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
  auto *page2 = new QVBoxLayout(TabSheet2);
  KvHTMLLabel2 = HtmlLabel(TabSheet2, "KvHTMLLabel2", false);
  page2->addWidget(KvHTMLLabel2);
  page2->addStretch(1);
  PageControl1->addTab(TabSheet2, QString());

  // The outside components.
  TabSheet4 = new QWidget(PageControl1);
  TabSheet4->setObjectName(QStringLiteral("TabSheet4"));
  auto *page4 = new QVBoxLayout(TabSheet4);
  Label16 = PlainLabel(TabSheet4, "Label16");
  Label16->setWordWrap(true);
  page4->addWidget(Label16);
  KvHTMLLabel1 = HtmlLabel(TabSheet4, "KvHTMLLabel1", false);
  page4->addWidget(KvHTMLLabel1);
  page4->addStretch(1);
  PageControl1->addTab(TabSheet4, QString());

  // The dedication.
  TabSheet5 = new QWidget(PageControl1);
  TabSheet5->setObjectName(QStringLiteral("TabSheet5"));
  auto *page5 = new QVBoxLayout(TabSheet5);
  Image3 = PlainLabel(TabSheet5, "Image3");
  Image3->setPixmap(TDataModulImageLists::Instance().ProgramIcon(false).pixmap(48, 48));
  page5->addWidget(Image3);
  Label23 = PlainLabel(TabSheet5, "Label23");
  page5->addWidget(Label23);
  Label24 = PlainLabel(TabSheet5, "Label24");
  Label24->setWordWrap(true);
  page5->addWidget(Label24);
  page5->addStretch(1);
  PageControl1->addTab(TabSheet5, QString());

  Button1 = new QPushButton(this);
  Button1->setObjectName(QStringLiteral("Button1"));
  layout->addWidget(Button1, 0, Qt::AlignRight);

  // Escape calls reject() too, so both ways of closing take the same path.
  connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
  connect(Button2, &QPushButton::clicked, this, [this] { FCore.Button2Click(isVisible()); });
  connect(KvLabel3, &TKvHTMLLabel::Clicked, this, [this] { FCore.DiscardClick(); });
  connect(KvLabel1, &TKvHTMLLabel::Clicked, this, [this] {
    // The callback is optional and is tested at the click, so it may be set after the window was
    // built; without it the click does nothing.
    if (OpenWebsite)
      OpenWebsite();
  });
  connect(KvLabel5, &TKvHTMLLabel::Clicked, this, [this] {
    if (OpenUpdateOptions)
      OpenUpdateOptions();
  });
}

// Takes just the left button's release on KvLabel4; returning true keeps that event from the label
// itself. Everything else goes on to the base class.
bool TFormUpdateAbout::eventFilter(QObject *Watched, QEvent *Event) {
  if (Watched == KvLabel4 && Event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent *>(Event)->button() == Qt::LeftButton) {
    // The retry link checks again, as a new show of the window would.
    FCore.FormShowCode(true);
    // The label was just clicked, so the window is on screen and true stands for the isVisible()
    // that Button2 passes.
    FCore.Button2Click(true);
    return true;
  }
  return QDialog::eventFilter(Watched, Event);
}

// Runs at construction and whenever the registered caption procedure is called, so it must stay
// repeatable: it sets texts and creates nothing.
void TFormUpdateAbout::ApplyTexts() {
  const auto texts = FormUpdateAboutStrings();
  setWindowTitle(texts->Caption);
  PageControl1->setTabText(PageControl1->indexOf(TabSheet1), texts->TabSheet1);
  PageControl1->setTabText(PageControl1->indexOf(TabSheet2), texts->TabSheet2);
  PageControl1->setTabText(PageControl1->indexOf(TabSheet4), texts->TabSheet4);
  PageControl1->setTabText(PageControl1->indexOf(TabSheet5), texts->TabSheet5);
  Label1->setText(QString(DiffVariables::ProductTitle));
  // VersionText is optional as well; without it this label is empty, and Label23 below with it.
  Label2->setText(VersionText ? VersionText() : QString());
  Label7->setText(texts->LicenceSentence);
  KvLabel1->SetCaption(texts->KvLabel1);
  // The copyright text of the program's own version block.
  const QString copyright = GetFileVersionValue(QCoreApplication::applicationFilePath(),
                                                QStringLiteral("LegalCopyright"), true);
  Label3->SetCaption(EscapeHtmlLabelText(copyright) + QStringLiteral(" - ") +
                     texts->AllRightsReserved);
  KvLabel3->SetCaption(texts->KvLabel3);
  Label5->SetCaption(texts->Label5);
  Label17->SetCaption(texts->Label17);
  Label19->SetCaption(texts->Label19);
  KvLabel5->SetCaption(texts->KvLabel5);
  KvLabel4->setText(texts->KvLabel4);
  KvHTMLLabel2->SetCaption(AboutLicenceText());
  Label16->setText(texts->Label16);
  KvHTMLLabel1->SetCaption(ThirdPartyComponentsText());
  // Keeps what stands before the first dot: "11.2.3" gives "11", and a text without a dot stays
  // whole. It reads Label2, so it must come after that label was set.
  Label23->setText(Label2->text().section(QLatin1Char('.'), 0, 0));
  Label24->setText(texts->Label24);
  Button1->setText(texts->Button1);
  // Goes before Render, which copies whatever texts the core's display holds at that moment.
  FCore.Retranslate();
  Render();
}

// Copies the whole display each time and not just what changed, so an extra call does no harm. A
// new field of the display record has to be copied here to be seen.
void TFormUpdateAbout::Render() {
  const TUpdateAboutDisplay &display = FCore.Display();
  Label4->setText(display.Label4);
  Label4->setVisible(display.Label4Visible);
  Button2->setText(display.Button2);
  Button2->setVisible(display.Button2Visible);
  KvLabel4->setVisible(display.KvLabel4Visible);
  KvLabel3->setVisible(display.KvLabel3Visible);
  // The labels are of two classes; the casts give the list the single element type that the loop
  // needs.
  for (QWidget *label : {static_cast<QWidget *>(Label5), static_cast<QWidget *>(Label6),
                         static_cast<QWidget *>(Label17), static_cast<QWidget *>(Label18),
                         static_cast<QWidget *>(Label19), static_cast<QWidget *>(Label20)})
    label->setVisible(display.InfoLabelsVisible);
  // Outside the loop because it has a further condition: the link is offered just when a callback
  // exists to handle it. A callback set later shows its link at the next Render.
  KvLabel5->setVisible(display.InfoLabelsVisible && OpenUpdateOptions != nullptr);
  Label6->setText(display.Label6);
  Label18->setText(display.Label18);
  Label20->setText(display.Label20);
}

// Prepares the window before each show: texts in the current language, the core's own show step,
// and the first page in front, whichever page was open when the window last closed.
void TFormUpdateAbout::showEvent(QShowEvent *Event) {
  TranslateForm(static_cast<int>(GeneralOptions.FLanguage), this, true);
  FCore.FormShowCode(true);
  PageControl1->setCurrentIndex(0);
  QDialog::showEvent(Event);
}
