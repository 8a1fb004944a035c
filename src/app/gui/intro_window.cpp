// The introduction window.
#include "app/gui/intro_window.h"

#include "language/gui/translate_form.h"
#include "language/intro_strings.h"
#include "language/text_format.h"
#include "shared/diff_variables.h"
#include "store/option_records.h"
#include "ui/intro_tour.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The pages in their order: the page's name, its headline and body labels,
// and the picture it shows of the main window: the controls the page speaks
// of, found by name in the window as it is laid out when the introduction
// opens, at most the picture's size. A picture of a wide control shows its
// left part in the window's own pixels; one of a group of small controls
// shows them whole, made smaller where they do not fit.
struct TIntroPage {
  const char *Sheet;
  const char *Headline;
  const char *Body;
  const char *Image;
  QSize Size;
  // Up to three names, the unused ones null.
  const char *Controls[3];
  bool LeftPart;
};
const TIntroPage kPages[TFormIntro::PageCount] = {
    {"TabSheet1", "Label2", "Label3", nullptr, {}, {}, false},
    {"TabSheet4", "Label6", "Label11", nullptr, {}, {}, false},
    // The side bar's buttons that add, delete and edit profiles.
    {"TabSheet3", "Label1", "Label12", "Image3", {200, 102}, {"Image1", "Image2", "Image3"}, false},
    // The profile list's header and first rows.
    {"TabSheet2", "Label5", "Label13", "Image2", {200, 46}, {"VST"}, true},
    // The search bar with its label and field.
    {"TabSheet5", "Label7", "Label14", "Image4", {200, 214}, {"Panel5"}, true},
    {"TabSheet7", "Label10", "Label15", nullptr, {}, {}, false},
    {"TabSheet6", "Label8", "Label16", nullptr, {}, {}, false},
};

// The picture of a page: the named controls' rectangle in their parent, or
// none when the window does not have them.
QPixmap ControlsPicture(QWidget &Main, const TIntroPage &Page) {
  QWidget *parent = nullptr;
  QRect area;
  for (const char *name : Page.Controls) {
    if (!name)
      continue;
    auto *control = Main.findChild<QWidget *>(QLatin1String(name));
    if (!control || !control->parentWidget() || (parent && control->parentWidget() != parent))
      return QPixmap();
    parent = control->parentWidget();
    area |= control->geometry();
  }
  if (!parent || area.isEmpty())
    return QPixmap();
  if (Page.LeftPart)
    area.setSize(area.size().boundedTo(Page.Size));
  QPixmap picture = parent->grab(area);
  const QSize box = Page.Size * picture.devicePixelRatio();
  if (picture.width() > box.width() || picture.height() > box.height())
    picture = picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  return picture;
}

} // namespace

TIntroPageState IntroPageState(int Page, int PageCount, bool RunIdle) {
  TIntroPageState state;
  const bool last = Page >= PageCount - 1;
  state.BackEnabled = Page > 0;
  state.ForwardEnabled = !last;
  state.FootnoteVisible = Page == IntroUpdatesPage;
  state.QuickStartEnabled = RunIdle;
  return state;
}

TFormIntro::TFormIntro(TIntroHooks Hooks, QWidget *Parent)
    : TDialogue(Parent), FHooks(std::move(Hooks)) {
  setObjectName(QStringLiteral("FormIntro"));
  setProperty(HandCursorButtonsProperty, true);
  static const bool registered =
      RegisterCaptionProcedure(QStringLiteral("TFormIntro"), [](int, QWidget *Window) {
        if (auto *form = qobject_cast<TFormIntro *>(Window))
          form->ApplyTexts();
      });
  Q_UNUSED(registered);
  resize(585, 337);
  auto *column = new QVBoxLayout(this);
  FPages = new QTabWidget(this);
  FPages->setObjectName(QStringLiteral("PageControl1"));
  for (int i = 0; i < PageCount; ++i) {
    const TIntroPage &page = kPages[i];
    TPageLabels &labels = FPageLabels[i];
    auto *sheet = new QWidget(FPages);
    sheet->setObjectName(QLatin1String(page.Sheet));
    auto *row = new QHBoxLayout(sheet);
    if (page.Image) {
      labels.Image = new QLabel(sheet);
      labels.Image->setObjectName(QLatin1String(page.Image));
      labels.Image->setFixedSize(page.Size);
      row->addWidget(labels.Image, 0, Qt::AlignTop);
    }
    auto *texts = new QVBoxLayout();
    labels.Headline = new QLabel(sheet);
    labels.Headline->setObjectName(QLatin1String(page.Headline));
    QFont bold = labels.Headline->font();
    bold.setBold(true);
    labels.Headline->setFont(bold);
    labels.Body = new QLabel(sheet);
    labels.Body->setObjectName(QLatin1String(page.Body));
    labels.Body->setWordWrap(true);
    labels.Body->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    texts->addWidget(labels.Headline);
    texts->addWidget(labels.Body, 1);
    if (qstrcmp(page.Sheet, "TabSheet6") == 0) {
      FQuickStart = new QCheckBox(sheet);
      FQuickStart->setObjectName(QStringLiteral("CheckBox2"));
      FQuickStart->setChecked(true);
      texts->addWidget(FQuickStart);
    }
    row->addLayout(texts, 1);
    FPages->addTab(sheet, QString());
  }
  column->addWidget(FPages, 1);
  auto *buttons = new QHBoxLayout();
  FFootnote = new QLabel(this);
  FFootnote->setObjectName(QStringLiteral("Label9"));
  // The note keeps its room while hidden, so the buttons stay where they
  // are from page to page.
  QSizePolicy footnotePolicy = FFootnote->sizePolicy();
  footnotePolicy.setRetainSizeWhenHidden(true);
  FFootnote->setSizePolicy(footnotePolicy);
  buttons->addWidget(FFootnote, 1);
  FBack = new QPushButton(this);
  FBack->setObjectName(QStringLiteral("Button3"));
  FForward = new QPushButton(this);
  FForward->setObjectName(QStringLiteral("Button1"));
  FClose = new QPushButton(this);
  FClose->setObjectName(QStringLiteral("Button2"));
  FForward->setDefault(true);
  for (QPushButton *button : {FBack, FForward, FClose})
    buttons->addWidget(button);
  column->addLayout(buttons);
  connect(FBack, &QPushButton::clicked, this, [this] { Step(-1); });
  connect(FForward, &QPushButton::clicked, this, [this] { Step(1); });
  connect(FClose, &QPushButton::clicked, this, &TFormIntro::CloseAsAsked);
  connect(FPages, &QTabWidget::currentChanged, this, [this] { PageChanged(); });
  PageChanged();
}

void TFormIntro::ApplyTexts() {
  const auto t = IntroStrings();
  setWindowTitle(t->Caption);
  const QString tabs[PageCount] = {t->TabIntroduction, t->TabWayOfWorking, t->TabManagement,
                                   t->TabView,         t->TabSearch,       t->TabUpdates,
                                   t->TabConclusion};
  const QString conclusion = FormatText(t->ConclusionText, {QString(DiffVariables::WebHost)});
  // The updates page and the last page take their tab captions as headline.
  const QString headlines[PageCount] = {t->Welcome, t->WayOfWorking, t->Management, t->Views,
                                        t->Search,  tabs[5],         tabs[6]};
  const QString bodies[PageCount] = {t->IntroductionText, t->WayOfWorkingText, t->ManagementText,
                                     t->ViewsText,        t->SearchText,       t->UpdatesText,
                                     conclusion};
  for (int i = 0; i < PageCount; ++i) {
    FPages->setTabText(i, tabs[i]);
    FPageLabels[i].Headline->setText(headlines[i]);
    FPageLabels[i].Body->setText(bodies[i]);
  }
  FQuickStart->setText(t->QuickStart);
  FFootnote->setText(t->Footnote);
  FBack->setText(t->Back);
  FForward->setText(t->Forward);
  FClose->setText(t->Close);
}

void TFormIntro::PageChanged() {
  const bool idle = !FHooks.RunIdle || FHooks.RunIdle();
  const TIntroPageState state = IntroPageState(FPages->currentIndex(), PageCount, idle);
  FBack->setEnabled(state.BackEnabled);
  FForward->setEnabled(state.ForwardEnabled);
  // Enter goes forward, and on the last page, where there is no forward,
  // closes as the close button does.
  FForward->setDefault(state.ForwardEnabled);
  FClose->setDefault(!state.ForwardEnabled);
  if (!state.ForwardEnabled && FForward->hasFocus())
    FClose->setFocus(Qt::OtherFocusReason);
  FFootnote->setVisible(state.FootnoteVisible);
  if (FPages->currentIndex() == PageCount - 1) {
    FQuickStart->setEnabled(state.QuickStartEnabled);
    if (!state.QuickStartEnabled)
      FQuickStart->setChecked(false);
  }
}

void TFormIntro::Step(int Direction) {
  const int next = FPages->currentIndex() + Direction;
  if (next >= 0 && next < PageCount)
    FPages->setCurrentIndex(next);
  PageChanged();
}

void TFormIntro::CapturePictures() {
  QWidget *main = FHooks.MainWindow ? FHooks.MainWindow() : nullptr;
  if (!main)
    return;
  // The search page shows the search bar: it is opened for the picture only,
  // also on a first start, where the bar is hidden and its picture would be
  // an empty panel.
  const bool openedSearch =
      FHooks.SearchBarShown && FHooks.ShowSearchBar && !FHooks.SearchBarShown();
  if (openedSearch)
    FHooks.ShowSearchBar(true);
  // The window shows what it just changed (the search bar) in its layout.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  for (int i = 0; i < PageCount; ++i) {
    QLabel *image = FPageLabels[i].Image;
    if (!image)
      continue;
    const QPixmap picture = ControlsPicture(*main, kPages[i]);
    image->setPixmap(picture);
    image->setFixedSize(picture.isNull() ? kPages[i].Size
                                         : picture.deviceIndependentSize().toSize());
  }
  FImagesDrawn = true;
  if (openedSearch)
    FHooks.ShowSearchBar(false);
}

void TFormIntro::showEvent(QShowEvent *Event) {
  if (!FTranslated) {
    TranslateForm(static_cast<int>(GeneralOptions.FLanguage), this, true);
    ApplyTexts();
    FTranslated = true;
  }
  // A tour under way stops while the introduction is open.
  if (IIntroTour *tour = IntroTour())
    tour->StopIntroAnimation(false);
  FApplyLastPage = false;
  FPages->setCurrentIndex(0);
  PageChanged();
  if (!FImagesDrawn || bSenderIsMainForm)
    CapturePictures();
  QDialog::showEvent(Event);
}

void TFormIntro::CloseAsAsked() {
  FApplyLastPage = FPages->currentIndex() == PageCount - 1;
  close();
}

void TFormIntro::keyPressEvent(QKeyEvent *Event) {
  // Escape is the close button: on the last page the tour its check box
  // asks for starts, as it does with the button.
  if (Event->key() == Qt::Key_Escape) {
    CloseAsAsked();
    Event->accept();
    return;
  }
  QDialog::keyPressEvent(Event);
}

void TFormIntro::closeEvent(QCloseEvent *Event) {
  // The close box comes here without the close button's mark.
  const bool startTour = FApplyLastPage && FQuickStart->isChecked() && FQuickStart->isEnabled();
  FApplyLastPage = false;
  bIsFirstStart = false;
  bSenderIsMainForm = false;
  QDialog::closeEvent(Event);
  if (startTour && FHooks.StartTour)
    FHooks.StartTour();
}
