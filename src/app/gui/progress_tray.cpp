// The tray's progress pop-up.
#include "app/gui/progress_tray.h"

#include "controls/color_value.h"
#include "controls/kv_html_label.h"
#include "engine/gui/progress_bar_message.h"
#include "language/detailed_progress_strings.h"
#include "language/general_strings.h"
#include "language/gui/translate_form.h"
#include "language/small_window_strings.h"
#include "shared/diff_variables.h"
#include "shared/gui/accessible_names.h"
#include "store/option_records.h"
#include "ui/icon_packs.h"
#include "ui/image_lists.h"
#include "ui/info_windows.h"
#include "ui/message_dialogue.h"
#include "ui/themes.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Builds a small window that mirrors a run's progress and trades its bar position with the main
// window's bar. The progress handler feeds it as a registered view: PrepareRun resets it,
// ProgressBar moves the bar and EndRun hides it. MoveProgressToTray shows or hides it, and its own
// clicks go through CloseOrShowProgram or out through the hooks. FState, FActive and
// FInitialLoadDone link these paths: they hold whether it is shown, whether it carries the
// progress, whether the user closed it and whether the next show must set it up afresh.
constexpr int kTextLimit = 115;
// Three less than the limit, which leaves room for the three dots: a text of 116 characters
// becomes 112 + 3 = 115, so a cut text is never longer than an uncut one may be.
constexpr int kTextCut = 112;

QLabel *ImageLabel(QWidget *Parent, const char *Name, int Size) {
  auto *label = new QLabel(Parent);
  label->setObjectName(QLatin1String(Name));
  label->setFixedSize(Size, Size);
  label->setScaledContents(true);
  return label;
}

} // namespace

QString ProgressTrayText(const QString &SourceLink, const QString &DestinationLink) {
  const auto texts = DetailedProgressStrings();
  // The second word stands in the middle of the sentence, so it is put in lower case.
  const QString text = texts->DetailedFrom + QLatin1Char(' ') + SourceLink + QLatin1Char(' ') +
                       texts->DetailedTo.toLower() + QLatin1Char(' ') + DestinationLink;
  if (text.size() <= kTextLimit)
    return text;
  return text.left(kTextCut) + QStringLiteral("...");
}

// Any hook may be left empty, so each use tests it first. A new call through FHooks must do the
// same, because calling an empty std::function throws.
TFormProgressTray::TFormProgressTray(TProgressTrayHooks Hooks) : FHooks(std::move(Hooks)) {
  setObjectName(QStringLiteral("FormProgressTray"));
  TInfoWindowUtils::MakePopupWindow(this, false);
  setFixedSize(ClientWidth, ClientHeight);
  // The static makes the registration happen once, however many pop-ups are built. The procedure
  // gets the window as a plain QWidget, so it casts before it renews the texts.
  static const bool registered =
      RegisterCaptionProcedure(QStringLiteral("TFormProgressTray"), [](int, QWidget *Window) {
        if (auto *form = qobject_cast<TFormProgressTray *>(Window))
          form->ApplyTexts();
      });
  Q_UNUSED(registered);

  auto *frame = new QVBoxLayout(this);
  frame->setContentsMargins(1, 1, 1, 1);
  frame->setSpacing(0);
  auto *header = new QWidget(this);
  header->setObjectName(QStringLiteral("Panel1"));
  header->setAutoFillBackground(true);
  header->setFixedHeight(48);
  auto *headerRow = new QHBoxLayout(header);
  FImage1 = ImageLabel(header, "Image1", 32);
  FImage1->setPixmap(TDataModulImageLists::Instance().ProgramIcon(false).pixmap(32, 32));
  FLabel1 = new QLabel(header);
  FLabel1->setObjectName(QStringLiteral("Label1"));
  QFont bold = FLabel1->font();
  bold.setBold(true);
  FLabel1->setFont(bold);
  FImage6 = ImageLabel(header, "Image6", 16);
  FCloseImage = ImageLabel(header, "InfoWindowCloseImage", 16);
  for (QLabel *image : {FImage6, FCloseImage}) {
    image->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so the pin and close images get their clicks through
    // eventFilter.
    image->installEventFilter(this);
  }
  headerRow->addWidget(FImage1);
  headerRow->addWidget(FLabel1, 1);
  headerRow->addWidget(FImage6, 0, Qt::AlignTop);
  headerRow->addWidget(FCloseImage, 0, Qt::AlignTop);
  frame->addWidget(header);

  auto *body = new QHBoxLayout();
  auto *image5 = ImageLabel(this, "Image5", 32);
  image5->setPixmap(TDataModulImageLists::Instance().ProgramIcon(false).pixmap(32, 32));
  body->addWidget(image5, 0, Qt::AlignTop);
  auto *column = new QVBoxLayout();
  auto *barRow = new QHBoxLayout();
  FBar = new QProgressBar(this);
  FBar->setObjectName(QStringLiteral("ProgressBar1"));
  FBar->setFixedSize(212, 17);
  FBar->setTextVisible(false);
  FBar->setFocusPolicy(Qt::NoFocus);
  barRow->addWidget(FBar);
  auto *toolBar = new QWidget(this);
  toolBar->setObjectName(QStringLiteral("ToolBar1"));
  auto *tools = new QHBoxLayout(toolBar);
  tools->setContentsMargins(0, 0, 0, 0);
  FPause = new QToolButton(toolBar);
  FPause->setObjectName(QStringLiteral("ToolButton2"));
  FStop = new QToolButton(toolBar);
  FStop->setObjectName(QStringLiteral("ToolButton5"));
  for (QToolButton *button : {FPause, FStop}) {
    NameByHint(button);
    // Without a focus policy a click on the run buttons does not move the keyboard focus to them.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    tools->addWidget(button);
  }
  barRow->addWidget(toolBar);
  column->addLayout(barRow);
  FText = new TKvHTMLLabel(this);
  FText->setObjectName(QStringLiteral("KvHTMLLabel1"));
  column->addWidget(FText, 1);
  body->addLayout(column, 1);
  frame->addLayout(body, 1);
  FButton1 = new QPushButton(this);
  FButton1->setObjectName(QStringLiteral("Button1"));
  FButton1->setFocusPolicy(Qt::NoFocus);
  frame->addWidget(FButton1);

  connect(FPause, &QToolButton::clicked, this, [this] {
    if (FHooks.PauseResume)
      FHooks.PauseResume();
  });
  connect(FStop, &QToolButton::clicked, this, [this] {
    if (FHooks.Stop)
      FHooks.Stop();
  });
  connect(FButton1, &QPushButton::clicked, this, [this] { CloseOrShowProgram(false); });

  // Registered last, because the handler's calls use the bar, the text and the images, which must
  // all exist by then.
  ProgressHandler().AddView(this);
}

TFormProgressTray::~TFormProgressTray() {
  // The handler must not keep a pointer to a destroyed view.
  ProgressHandler().RemoveView(this);
  // Cleared only while it points here, since another info window may have become the current one.
  if (CurrentInfoWindow == this)
    CurrentInfoWindow = nullptr;
}

// Runs at the first show and again whenever the registered caption procedure is called, so it must
// stay repeatable.
void TFormProgressTray::ApplyTexts() {
  const auto texts = ProgressTrayStrings();
  FLabel1->setText(QString(DiffVariables::ProductTitle));
  FCloseImage->setToolTip(texts->CloseHint);
  FButton1->setText(texts->ShowProgram);
  // The main window's hints, or the words they start with.
  FPause->setToolTip(FHooks.PauseHint ? FHooks.PauseHint() : GeneralStrings()->PauseHint);
  FStop->setToolTip(FHooks.StopHint ? FHooks.StopHint() : GeneralStrings()->CancelHint);
  // The value is unchanged, so this renews only the pin's hint and picture; the window flag
  // already matches and the window is not shown again.
  SetIsOnTop(FIsOnTop);
}

void TFormProgressTray::SetInitialLoadDone(bool Value) {
  // True marks the set-up as done and unpins the pop-up; false only re-arms it for the next show
  // and leaves the pin alone.
  if (Value)
    SetIsOnTop(false);
  FInitialLoadDone = Value;
}

void TFormProgressTray::SetIsOnTop(bool OnTop) {
  FIsOnTop = OnTop;
  const auto general = GeneralStrings();
  FImage6->setToolTip(OnTop ? general->FormStyleStayOnTop : general->FormStyleNormal);
  FImage6->setPixmap(TImageCollectionUtils::LoadImageByName(IconPackSelection().Tray,
                                                            OnTop ? QStringLiteral("unpin")
                                                                  : QStringLiteral("pin"))
                         .pixmap(16, 16));
  // Pinned, the pop-up stays above other windows; a changed flag takes
  // effect when the window is shown again.
  if (OnTop != bool(windowFlags() & Qt::WindowStaysOnTopHint)) {
    // Changing a window flag hides the widget in Qt, so the visibility has to be read before the
    // change. The flag is set before show(), so a showEvent that runs from here finds nothing left
    // to change and does not loop.
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, OnTop);
    if (visible)
      show();
  }
}

void TFormProgressTray::showEvent(QShowEvent *Event) {
  // Once per window. ApplyTexts comes after the form's translation so that its texts are the ones
  // that remain.
  if (!FTranslated) {
    TranslateForm(static_cast<int>(GeneralOptions.FLanguage), this, true);
    ApplyTexts();
    FTranslated = true;
  }
  FText->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                           .arg(ColorToQColor(ThemeLabelBackgroundColor).name(),
                                ColorToQColor(ThemeLabelTextColor).name()));
  FState.Shown = true;
  CurrentInfoWindow = this;
  // A new show ends the effect of an earlier close by the user.
  FState.ClosedByUser = false;
  // The links are read from the handler at each show, so the text fits the current run whichever
  // call opened the window.
  const TProgressRunInfo &info = ProgressHandler().RunInfo();
  FText->SetCaption(ProgressTrayText(info.SourceLinkShort, info.DestinationLinkShort));
  // True for the first show of the window and the first after PrepareRun; later shows in the same
  // run keep the user's pin.
  if (!InitialLoadDone()) {
    TImageCollectionUtils::ApplyProgressTrayIcons(this);
    // The run buttons keep the pictures of the run's state.
    for (QToolButton *button : {FPause, FStop})
      SetImage(button, button->property("imageName").toString());
    SetInitialLoadDone(true);
  }
  QWidget::showEvent(Event);
}

// Leaves ClosedByUser alone, because a close event does not tell who asked for it;
// CloseOrShowProgram records that.
void TFormProgressTray::closeEvent(QCloseEvent *Event) {
  FState.Shown = false;
  if (CurrentInfoWindow == this)
    CurrentInfoWindow = nullptr;
  QWidget::closeEvent(Event);
}

bool TFormProgressTray::eventFilter(QObject *Watched, QEvent *Event) {
  // Acts on the release of the left button and consumes it; other events go on to the label as
  // usual.
  if (Event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent *>(Event)->button() == Qt::LeftButton) {
    if (Watched == FImage6) {
      SetIsOnTop(!FIsOnTop);
      return true;
    }
    if (Watched == FCloseImage) {
      CloseOrShowProgram(true);
      return true;
    }
  }
  return QWidget::eventFilter(Watched, Event);
}

void TFormProgressTray::CloseOrShowProgram(bool FromCloseImage) {
  // While a message dialogue is open, neither the button nor the close image does anything.
  if (MessageDialogueShown)
    return;
  // Set on both paths: the close image keeps the pop-up away for the run, while the button
  // withdraws an earlier refusal.
  FState.ClosedByUser = FromCloseImage;
  QWidget *main = FHooks.MainWindow ? FHooks.MainWindow() : nullptr;
  const bool inTray = InTray();
  bool needsShowing = true;
  // The two callers differ for a main window that is hidden but neither minimised nor in the tray:
  // the close image takes it as needing no showing, while the button still brings it up with
  // showNormal.
  if (main && !inTray && !main->isMinimized() &&
      ((FromCloseImage && !main->isVisible()) || main->isVisible()))
    needsShowing = false;
  if (!FromCloseImage && (needsShowing || inTray)) {
    if (inTray && FHooks.ShowHide)
      FHooks.ShowHide();
    else if (main) {
      main->showNormal();
      main->raise();
      main->activateWindow();
    }
  } else if (inTray || !needsShowing) {
    // The main window stays as it is here, so its bar takes over the position the pop-up had
    // reached.
    if (QProgressBar *bar = FHooks.MainBar ? FHooks.MainBar() : nullptr)
      bar->setValue(FBar->value());
  }
  FActive = false;
  TInfoWindowUtils::ShowHideInfoWindow(this, false, FState.Busy);
}

void TFormProgressTray::SetImage(QToolButton *Button, const QString &Picture) {
  // The name is kept so that showEvent can load the same picture again after the pop-up's icons
  // have been applied.
  Button->setProperty("imageName", Picture);
  Button->setIcon(TImageCollectionUtils::LoadImageByName(IconPackSelection().Main, Picture));
}

void TFormProgressTray::ShowStateImage(TProfileNodeState State) {
  const QPixmap picture = TDataModulImageLists::StatePicture(
      TDataModulImageLists::Instance().ProfileNodeIconsBig(), State);
  // A state without a picture falls back to the program's icon, so the header is never left empty.
  FImage1->setPixmap(picture.isNull()
                         ? TDataModulImageLists::Instance().ProgramIcon(false).pixmap(32, 32)
                         : picture);
}

void TFormProgressTray::SetPauseButtonState(bool Enabled) {
  FPause->setEnabled(Enabled);
  // Also replaces the resume picture, so while a copy is paused ShowCopyPaused(true) has to come
  // after this call.
  SetImage(FPause,
           Enabled ? QStringLiteral("pause_squared") : QStringLiteral("pause_squared_Disabled"));
}

void TFormProgressTray::SetStopButtonState(bool Enabled) {
  FStop->setEnabled(Enabled);
  SetImage(FStop,
           Enabled ? QStringLiteral("stop_squared") : QStringLiteral("stop_squared_Disabled"));
}

// Changes the look only; whether the button can be pressed stays with SetPauseButtonState.
void TFormProgressTray::ShowCopyPaused(bool Paused) {
  const auto general = GeneralStrings();
  SetProgressBarState(*FBar, Paused ? TProgressBarState::Paused : TProgressBarState::Normal);
  SetImage(FPause, Paused ? QStringLiteral("start") : QStringLiteral("pause_squared"));
  FPause->setToolTip(Paused ? general->ResumeHint : general->PauseHint);
  ShowStateImage(Paused ? psPaused : psRunning);
}

void TFormProgressTray::ResetRunButtons() {
  SetPauseButtonState(false);
  SetStopButtonState(true);
  // Takes back the paused or error colour an earlier run may have left, as the next line does with
  // the resume hint.
  SetProgressBarState(*FBar, TProgressBarState::Normal);
  FPause->setToolTip(GeneralStrings()->PauseHint);
  ShowStateImage(psActive);
}

void TFormProgressTray::ShowCancelling() {
  SetProgressBarState(*FBar, TProgressBarState::Error);
}

void TFormProgressTray::ProgressBar(TProgressMessage Bar, int Percent, int Code) {
  // The handler's messages for other bars arrive here too and are dropped.
  if (Bar == TProgressMessage::pmTrayBar)
    ApplyProgressBarMessage(*FBar, Percent, Code);
}

void TFormProgressTray::PrepareRun(TProcessTypes Type, const TProgressRunInfo &Info) {
  // A run shown elsewhere leaves the pop-up's bar, text and pin untouched.
  if (Type != ptProgressInSystemTray)
    return;
  ResetProgressBar(*FBar);
  ShowStateImage(psRunning);
  FText->SetCaption(ProgressTrayText(Info.SourceLinkShort, Info.DestinationLinkShort));
  FState.ClosedByUser = false;
  // Each run starts unpinned.
  FInitialLoadDone = false;
}

void TFormProgressTray::EndRun() {
  // Cleared even when the window is already hidden, so the next run does not find the pop-up still
  // active.
  FActive = false;
  FState.ClosedByUser = false;
  if (isVisible())
    TInfoWindowUtils::ShowHideInfoWindow(this, false, FState.Busy);
}

bool TFormProgressTray::MainWindowVisible() const {
  QWidget *main = FHooks.MainWindow ? FHooks.MainWindow() : nullptr;
  // Qt reports a minimised window as visible, so both tests are needed.
  return main && main->isVisible() && !main->isMinimized();
}

bool TFormProgressTray::MainWindowMinimised() const {
  QWidget *main = FHooks.MainWindow ? FHooks.MainWindow() : nullptr;
  // No main window counts as minimised, and in MainWindowVisible as not visible, so the two
  // answers agree.
  return !main || main->isMinimized();
}

bool TFormProgressTray::InTray() const {
  return FHooks.HiddenInTray && FHooks.HiddenInTray();
}

bool TFormProgressTray::TrayWindowClosedByUser() const {
  return FState.ClosedByUser;
}

void TFormProgressTray::ClearTrayWindowClosedByUser() {
  FState.ClosedByUser = false;
}

void TFormProgressTray::MoveProgressToTray(bool ToTray) {
  // Follows the request itself, so it is set even when there is no main bar to exchange a position
  // with.
  FActive = ToTray;
  QProgressBar *main = FHooks.MainBar ? FHooks.MainBar() : nullptr;
  if (ToTray) {
    // A QProgressBar that was reset reports a value below its minimum, -1 for a range from 0; the
    // pop-up then starts at 0.
    if (main)
      FBar->setValue(std::max(main->value(), 0));
    TInfoWindowUtils::ShowHideInfoWindow(this, true, FState.Busy);
  } else {
    // The way back: the main bar goes on from where the pop-up's bar stands and does not jump to
    // its old position.
    if (main)
      main->setValue(FBar->value());
    TInfoWindowUtils::ShowHideInfoWindow(this, false, FState.Busy);
  }
}
