// The message dialogue. The form lives only while its dialogue is open and is
// released afterwards, so a dialogue never shows what an earlier one left.
#include "ui/message_dialogue.h"

#include "language/message_dialogs.h"
#include "language/text_format.h"
#include "shared/gui/focus_frame_button.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "startup/unattended.h"
#include "store/option_records.h"
#include "ui/colour_contrast.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

// Asks the user something in a dialogue window, either blocking until the answer comes or handing
// it to a callback. Both ways make a fresh form, let Build fill it, and pass the result through
// ApplyAnswer, which acts on the check boxes and the minimise button. The blocking call clears
// DialogsAllowed while its dialogue runs, so another blocking call made meanwhile returns its
// not-shown result; the callback way does not look at that flag. The shorter calls at the end only
// fill in arguments.
bool DialogsAllowed = true;
// Kept by the forms' show and hide events; the tray pop-ups drop their requests while it is true.
bool MessageDialogueShown = false;

namespace {

// The form of the blocking call alone; a form of OpenMessageDialogue is not recorded here. It
// empties itself if the form is destroyed.
QPointer<TFormMessageDialogTemplate> gCurrent;
// Template forms on screen: a dialogue of OpenMessageDialogue may stand
// beside the modal one.
int gShownForms = 0;

// One row of the button table. Build casts a row's index to TMsgDlgBtn, so row i must describe the
// button whose enum value is i.
struct TButtonInfo {
  const char *Name;
  // Handed to done() by a click; mrNone means that a click does not end the dialogue.
  int Result;
};

// Component name and modal result of each button, in button order.
const TButtonInfo kButtons[] = {
    {"Yes", mrYes},           {"No", mrNo},       {"OK", mrOk},
    {"Cancel", mrCancel},     {"Abort", mrAbort}, {"Retry", mrRetry},
    {"Ignore", mrIgnore},     {"All", mrAll},     {"NoToAll", mrNoToAll},
    {"YesToAll", mrYesToAll}, {"Help", mrNone},   {"Close", mrClose}};
constexpr int kButtonCount = int(sizeof(kButtons) / sizeof(kButtons[0]));

// Reads the texts at each call, so a new dialogue follows the language set at that moment. The
// Close button carries the minimise-to-tray text, which is why ApplyAnswer hides the main window
// on mrClose.
QString ButtonCaption(TMsgDlgBtn Button) {
  const auto t = MessageDialogsButtons();
  switch (Button) {
  case mbYes:
    return t->Yes;
  case mbNo:
    return t->No;
  case mbOK:
    return t->OK;
  case mbCancel:
    return t->Cancel;
  case mbAbort:
    return t->Abort;
  case mbRetry:
    return t->Retry;
  case mbIgnore:
    return t->Ignore;
  case mbAll:
    return t->All;
  case mbNoToAll:
    return t->NoToAll;
  case mbYesToAll:
    return t->YesToAll;
  case mbHelp:
    return t->Help;
  case mbClose:
    return t->MinimiseToTray;
  }
  return QString();
}

QString DialogueCaption(TMsgDlgType Type) {
  const auto t = MessageDialogs();
  switch (Type) {
  case mtWarning:
    return t->CaptionWarning;
  case mtError:
    return t->CaptionError;
  case mtInformation:
    return t->CaptionInformation;
  case mtConfirmation:
    return t->CaptionConfirmation;
  case mtCustom:
    break;
  }
  return QString();
}

// A custom dialogue gets a null icon, and Build then hides the image so that the message takes its
// room.
QIcon DialogueIcon(TMsgDlgType Type) {
  QStyle *style = QApplication::style();
  switch (Type) {
  case mtWarning:
    return style->standardIcon(QStyle::SP_MessageBoxWarning);
  case mtError:
    return style->standardIcon(QStyle::SP_MessageBoxCritical);
  case mtInformation:
    return style->standardIcon(QStyle::SP_MessageBoxInformation);
  case mtConfirmation:
    return style->standardIcon(QStyle::SP_MessageBoxQuestion);
  case mtCustom:
    break;
  }
  return QIcon();
}

// Without the hook the main window counts as not in the tray.
bool MainWindowInTray() {
  const auto &hooks = MessageDialogueHooks();
  return hooks.MainWindowHiddenInTray && hooks.MainWindowHiddenInTray();
}

bool IsMouseEvent(QEvent::Type Type) {
  return Type == QEvent::MouseMove || Type == QEvent::HoverMove || Type == QEvent::Enter;
}

} // namespace

KV_DEFINE_HOOK_RECORD(TMessageDialogueHooks, MessageDialogueHooks)

int MessageCancelButton(TMsgDlgButtons Buttons) {
  // The order decides: Yes, No and Cancel together give Cancel, Yes and No give No, and a lone OK
  // gives OK. With none of the three, -1 matches no button and Escape has no effect.
  for (TMsgDlgBtn candidate : {mbCancel, mbNo, mbOK})
    if (Buttons & MsgDlgButton(candidate))
      return candidate;
  return -1;
}

// Translates a button into the result a caller gets when no dialogue appears. Only Yes, No and
// Cancel have one: with MessageNotShownDefault and a default of OK the result is -1, not mrOk, so
// a caller can tell a suppressed message from a confirmed one.
int MessageNotShownResult(TMsgDlgBtn DefaultButton, int ButtonIfNotShown) {
  const int button =
      ButtonIfNotShown == MessageNotShownDefault ? int(DefaultButton) : ButtonIfNotShown;
  switch (button) {
  case mbYes:
    return mrYes;
  case mbNo:
    return mrNo;
  case mbCancel:
    return mrCancel;
  default:
    return -1;
  }
}

// ---------------------------------------------------------------- form

TFormMessageDialogTemplate::TFormMessageDialogTemplate(QWidget *Parent) : TDialogue(Parent) {
  setObjectName(QStringLiteral("FormMessageDialogTemplate"));
  // No border icons, always on top: the dialogue is answered, not closed.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowStaysOnTopHint);
  setAutoFillBackground(true);
  setLayoutDirection(QApplication::layoutDirection());

  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);

  auto *panelTop = new QWidget(this);
  panelTop->setObjectName(QStringLiteral("PanelTop"));
  auto *top = new QHBoxLayout(panelTop);
  top->setContentsMargins(10, 10, 10, 10);
  top->setSpacing(10);
  FImage = new QLabel(panelTop);
  FImage->setObjectName(QStringLiteral("Image"));
  FImage->setFixedSize(32, 32);
  top->addWidget(FImage, 0, Qt::AlignTop);
  FMessage = new QLabel(panelTop);
  FMessage->setObjectName(QStringLiteral("Message"));
  FMessage->setWordWrap(true);
  // Markup in a message appears as typed, and the text drawn is the same plain text that Build
  // measures.
  FMessage->setTextFormat(Qt::PlainText);
  top->addWidget(FMessage, 1);
  outer->addWidget(panelTop, 1);

  auto *spacer = new QFrame(this);
  spacer->setObjectName(QStringLiteral("SpacerShape"));
  spacer->setFixedHeight(1);
  spacer->setAutoFillBackground(true);
  outer->addWidget(spacer);

  FPanelBottom = new QWidget(this);
  FPanelBottom->setObjectName(QStringLiteral("PanelBottom"));
  FPanelBottom->setAutoFillBackground(true);
  auto *bottom = new QVBoxLayout(FPanelBottom);
  bottom->setContentsMargins(8, 5, 10, 8);
  bottom->setSpacing(10);
  FButtonPanel = new QWidget(FPanelBottom);
  FButtonPanel->setObjectName(QStringLiteral("ButtonPanel"));
  auto *buttons = new QHBoxLayout(FButtonPanel);
  buttons->setContentsMargins(0, 0, 0, 0);
  bottom->addWidget(FButtonPanel, 0, Qt::AlignHCenter);

  auto *strip = new QHBoxLayout();
  FPanel1 = new QWidget(FPanelBottom);
  FPanel1->setObjectName(QStringLiteral("Panel1"));
  auto *boxes = new QVBoxLayout(FPanel1);
  boxes->setContentsMargins(0, 0, 0, 0);
  FSilentMode = new QCheckBox(FPanel1);
  FSilentMode->setObjectName(QStringLiteral("SilentModeCheckBox"));
  FDontShowAgain = new QCheckBox(FPanel1);
  FDontShowAgain->setObjectName(QStringLiteral("DontShowAgainCheckBox"));
  for (QCheckBox *box : {FSilentMode, FDontShowAgain}) {
    box->setCursor(Qt::PointingHandCursor);
    box->setVisible(false);
    boxes->addWidget(box);
  }
  strip->addWidget(FPanel1, 0, Qt::AlignLeft | Qt::AlignBottom);
  strip->addStretch(1);
  FCountdownLabel = new QLabel(FPanelBottom);
  FCountdownLabel->setObjectName(QStringLiteral("CountdownLabel"));
  FCountdownLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  FCountdownLabel->setVisible(false);
  strip->addWidget(FCountdownLabel, 0, Qt::AlignRight | Qt::AlignBottom);
  bottom->addLayout(strip);
  outer->addWidget(FPanelBottom);

  // One tick a second, the unit in which FRemaining counts. The timer starts in Build, not here.
  FTimer = new QTimer(this);
  FTimer->setInterval(1000);
  connect(FTimer, &QTimer::timeout, this, &TFormMessageDialogTemplate::CountdownTick);
  // Comes last because it colours FPanelBottom, which must exist by then.
  ApplyColours(spacer);
}

void TFormMessageDialogTemplate::ApplyColours(QWidget *Spacer) {
  // White over a light grey strip; under a dark palette (the dark theme) the
  // same shades in dark. Every text takes a colour that reads on its panel.
  const QPalette application = QApplication::palette();
  // Lightness runs from 0 to 255, so a window colour in the darker half counts as a dark theme.
  const bool dark = application.color(QPalette::Window).lightness() < 128;
  const QColor top = dark ? QColor(0x33, 0x33, 0x33) : QColor(Qt::white);
  const QColor strip = dark ? QColor(0x2B, 0x2B, 0x2B) : QColor(240, 240, 240);
  const QColor rule = dark ? QColor(0x60, 0x60, 0x60) : QColor(223, 223, 223);
  const auto panel = [&application](QWidget *Widget, const QColor &Background) {
    QPalette palette = Widget->palette();
    palette.setColor(QPalette::Window, Background);
    // The disabled group is left out, so disabled texts keep the colour they had.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
      palette.setColor(
          group, QPalette::WindowText,
          ReadableTextColour(application.color(group, QPalette::WindowText), Background));
    Widget->setPalette(palette);
  };
  panel(this, top);
  panel(FPanelBottom, strip);
  // The check boxes' squares stand out from the dark strip.
  if (dark) {
    // Starts from the palette that panel() has just set; a fresh one would lose the strip's
    // background and text colours.
    QPalette boxes = FPanelBottom->palette();
    boxes.setColor(QPalette::Base, QColor(0x4A, 0x4A, 0x4A));
    FPanelBottom->setPalette(boxes);
  }
  QPalette line = Spacer->palette();
  line.setColor(QPalette::Window, rule);
  Spacer->setPalette(line);
}

// Fills the form for one dialogue. Buttons are added without removing earlier ones, so it is meant
// to run once per form.
void TFormMessageDialogTemplate::Build(const QString &Text, TMsgDlgType DialogueType,
                                       TMsgDlgButtons Buttons, TMsgDlgBtn DefaultButton,
                                       int Options) {
  setWindowTitle(DialogueCaption(DialogueType));
  const QIcon icon = DialogueIcon(DialogueType);
  FImage->setVisible(!icon.isNull());
  if (!icon.isNull())
    FImage->setPixmap(icon.pixmap(32, 32));

  // The message is wrapped at half the screen's width.
  FMessage->setText(Text);
  const QScreen *screen = QApplication::primaryScreen();
  // A work area 1920 wide gives 960 and one 300 wide gives 200, the lower bound; without a screen
  // it is 600.
  const int maxWidth = screen ? qMax(200, screen->availableGeometry().width() / 2) : 600;
  const QRect measured =
      FMessage->fontMetrics().boundingRect(QRect(0, 0, maxWidth, 100000), Qt::TextWordWrap, Text);
  // At least 32 high, the height of the icon beside it. The two extra pixels keep a line that just
  // fits from wrapping again.
  FMessage->setMinimumSize(measured.width() + 2, qMax(32, measured.height()));

  const auto dialogs = MessageDialogs();
  // In read-only mode the boxes can still be seen but not ticked.
  const bool writable = !StartUpState().ReadOnlyMode;
  const bool wantDontShow = Options & MessageOptionDontShowAgain;
  // The offer to switch to silent mode is pointless when the program already runs silently.
  const bool wantSilent = (Options & MessageOptionSilentMode) && !StartUpState().Silent;
  FDontShowAgain->setText(dialogs->DontShowThisMessageAgain);
  FSilentMode->setText(dialogs->SwitchToSilentMode);
  const std::pair<QCheckBox *, bool> boxes[] = {{FDontShowAgain, wantDontShow},
                                                {FSilentMode, wantSilent}};
  for (const auto &[box, wanted] : boxes) {
    box->setVisible(wanted);
    box->setEnabled(writable);
    box->setChecked(false);
  }
  FPanel1->setVisible(wantDontShow || wantSilent);

  auto *layout = static_cast<QHBoxLayout *>(FButtonPanel->layout());
  layout->setSpacing(qMax(4, fontMetrics().averageCharWidth()));
  // May be -1, which equals no index in the loop, so FCancel then stays unset.
  const int cancel = MessageCancelButton(Buttons);
  for (int i = 0; i < kButtonCount; ++i) {
    const auto which = static_cast<TMsgDlgBtn>(i);
    if (!(Buttons & MsgDlgButton(which)))
      continue;
    // After Tab the frame tells the focused answer from the default one.
    auto *button = new TFocusFrameButton(ButtonCaption(which), FButtonPanel);
    button->setObjectName(QLatin1String(kButtons[i].Name));
    button->setProperty("ModalResult", kButtons[i].Result);
    // Lets Button() find the widget by its enum value.
    FButtonOf.insert(i, button);
    // The ampersand marks the shortcut key and is not drawn, so it is not measured. A caption 60
    // pixels wide gives 115, one of 10 gives the minimum of 75.
    button->setFixedWidth(qMax(75, button->fontMetrics().horizontalAdvance(
                                       QString(button->text()).remove(QLatin1Char('&'))) +
                                       55));
    // With the main window already in the tray there is nothing left to minimise.
    if (which == mbClose)
      button->setEnabled(!MainWindowInTray());
    if (which == DefaultButton) {
      button->setDefault(true);
      FDefault = button;
    }
    if (i == cancel)
      FCancel = button;
    const int result = kButtons[i].Result;
    // A button without a result (Help) leaves the dialogue open.
    if (result != mrNone)
      connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
    layout->addWidget(button);
  }
  if (FDefault)
    FDefault->setFocus();

  // Unattended (no display, "-exit") the countdown runs whatever the option
  // says: nobody may be there to answer.
  const int unattended = UnattendedAnswerSeconds();
  // UnattendedAnswerSeconds() switches the countdown on from 0 upwards; a negative value leaves
  // the choice to the option.
  if (ProgramOptions.FMsgBoxShowCountdown || unattended >= 0) {
    // A negative setting means 30 seconds. An unattended value replaces the setting altogether and
    // is raised to at least 1.
    FRemaining = ProgramOptions.FMsgBoxCountdown < 0 ? 30 : ProgramOptions.FMsgBoxCountdown;
    if (unattended >= 0)
      FRemaining = qMax(1, unattended);
    FCountdownRunning = true;
    // Zero ticks also tells eventFilter that the dialogue has only just come up.
    FTicks = 0;
    UpdateCountdownLabel();
    // The line keeps its place once the mouse has hidden it: the buttons
    // above it must not move under the pointer that is about to click one.
    QSizePolicy keep = FCountdownLabel->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    FCountdownLabel->setSizePolicy(keep);
    FCountdownLabel->setVisible(true);
    // With ManualTicks set the timer stays off, and the countdown moves only when CountdownTick is
    // called from elsewhere.
    if (!MessageDialogueHooks().ManualTicks)
      FTimer->start();
  }
  // The mouse over any part of the dialogue stops a running countdown.
  setMouseTracking(true);
  installEventFilter(this);
  // Has to follow the creation of the buttons: a child added after this loop would not be watched,
  // and the mouse over it would not stop the countdown.
  for (QWidget *child : findChildren<QWidget *>()) {
    child->setMouseTracking(true);
    child->installEventFilter(this);
  }
  adjustSize();
}

void TFormMessageDialogTemplate::UpdateCountdownLabel() {
  FCountdownLabel->setText(
      FormatText(MessageDialogs()->DialogAutoCloseInXSeconds, {qint64(FRemaining)}));
}

// Counts down and finally answers for the user. Starting at 3, the first two ticks show 2 and 1
// and the third presses the default button; a start of 0 or 1 answers at the first tick.
void TFormMessageDialogTemplate::CountdownTick() {
  if (!FCountdownRunning)
    return;
  ++FTicks;
  if (FRemaining < 2) {
    // Stopped before the answer, since the click can run the caller's code and no further tick may
    // arrive during it.
    FTimer->stop();
    FCountdownRunning = false;
    // A click on a disabled button does nothing and would leave the dialogue open for ever, as
    // with a default Close button while the main window is in the tray. The dialogue then ends as
    // cancelled.
    if (FDefault && FDefault->isEnabled())
      FDefault->click();
    else
      done(mrCancel);
    return;
  }
  --FRemaining;
  UpdateCountdownLabel();
}

// Ends the countdown for good; the dialogue then waits for an answer. Calling it with no countdown
// running does no harm.
void TFormMessageDialogTemplate::StopCountdown() {
  FTimer->stop();
  FCountdownRunning = false;
  FCountdownLabel->setVisible(false);
}

bool TFormMessageDialogTemplate::eventFilter(QObject *Watched, QEvent *Event) {
  // Mouse events before the first tick are passed over: a dialogue that opens under a resting
  // pointer gets an Enter event at once, which says nothing about a user being there.
  if (FCountdownRunning && FTicks > 0 && IsMouseEvent(Event->type()))
    StopCountdown();
  return QDialog::eventFilter(Watched, Event);
}

// Asks isHidden() and not isVisible(): the answer is read after the form has closed, when
// isVisible() is false for its children, while isHidden() still tells whether Build offered the
// box.
bool TFormMessageDialogTemplate::DontShowAgainTicked() const {
  return !FDontShowAgain->isHidden() && FDontShowAgain->isChecked();
}

bool TFormMessageDialogTemplate::SilentModeTicked() const {
  return !FSilentMode->isHidden() && FSilentMode->isChecked();
}

QString TFormMessageDialogTemplate::MessageText() const {
  return FMessage->text();
}

// Direct children come in the order of their creation, which is the order of kButtons and of the
// screen.
QList<QPushButton *> TFormMessageDialogTemplate::Buttons() const {
  return FButtonPanel->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
}

// Null when the dialogue was built without that button.
QPushButton *TFormMessageDialogTemplate::Button(TMsgDlgBtn Which) const {
  return FButtonOf.value(static_cast<int>(Which), nullptr);
}

void TFormMessageDialogTemplate::reject() {
  // Escape presses the cancel button; without one it does nothing.
  if (FCancel && FCancel->isEnabled())
    FCancel->click();
}

// A close request from the window system is treated like Escape. The event is ignored so that the
// window goes only through done(), with a result; without an enabled cancel button it stays open.
void TFormMessageDialogTemplate::closeEvent(QCloseEvent *Event) {
  Event->ignore();
  reject();
}

void TFormMessageDialogTemplate::keyPressEvent(QKeyEvent *Event) {
  if (Event->key() == Qt::Key_C && Event->modifiers() == Qt::ControlModifier) {
    // The beep is the only sign that the copy was made.
    QApplication::beep();
    QApplication::clipboard()->setText(DialogueCopyText(*this));
    Event->accept();
    return;
  }
  QDialog::keyPressEvent(Event);
}

void TFormMessageDialogTemplate::showEvent(QShowEvent *Event) {
  // Qt may send a show event more than once, for instance when a window is restored. FCounted
  // makes each form count once, and hideEvent takes it off once.
  if (!FCounted) {
    FCounted = true;
    ++gShownForms;
  }
  MessageDialogueShown = true;
  QDialog::showEvent(Event);
}

void TFormMessageDialogTemplate::hideEvent(QHideEvent *Event) {
  if (FCounted) {
    FCounted = false;
    --gShownForms;
  }
  // Stays true while another form is still on screen.
  MessageDialogueShown = gShownForms > 0;
  QDialog::hideEvent(Event);
}

// Call it before show(), as the attribute matters only then. It is a request that a window manager
// may pass over; event() deals with that case. A null window leaves just the attribute in force.
void TFormMessageDialogTemplate::KeepFocusWith(QWidget *Window) {
  FKeepFocus = Window;
  setAttribute(Qt::WA_ShowWithoutActivating);
}

bool TFormMessageDialogTemplate::event(QEvent *Event) {
  if (Event->type() == QEvent::Paint) {
    FPainted = true;
  } else if (Event->type() == QEvent::WindowActivate && FKeepFocus && !FPainted) {
    const QPointer<QWidget> back = FKeepFocus;
    // Cleared first, so the focus is handed back once at most.
    FKeepFocus = nullptr;
    if (back->isVisible())
      back->activateWindow();
  }
  return TDialogue::event(Event);
}

// Builds the text in the layout of a Windows message box copied with Ctrl+C: title, message and
// captions between dashed lines, with CRLF ends. Yes and No buttons give "Yes   No   ", each
// caption followed by three spaces.
QString DialogueCopyText(const TFormMessageDialogTemplate &Form) {
  const QString separator(27, QLatin1Char('-'));
  const QString crlf = QStringLiteral("\r\n");
  QString buttons;
  for (const QPushButton *button : Form.Buttons())
    buttons += QString(button->text()).remove(QLatin1Char('&')) + QStringLiteral("   ");
  return separator + crlf + Form.windowTitle() + crlf + separator + crlf + Form.MessageText() +
         crlf + separator + crlf + buttons + crlf + separator + crlf;
}

// ---------------------------------------------------------------- calls

namespace {

// What an answer does beyond its result: the minimise button hides the main
// window, and an answer other than No and Cancel takes the check boxes.
void ApplyAnswer(int Result, bool DontShowAgain, bool Silent, int Options, bool &Show) {
  const auto &hooks = MessageDialogueHooks();
  if (Result == mrClose) {
    if (Options & MessageOptionDontShowAgain)
      Show = !DontShowAgain;
    if (hooks.HideMainWindowToTray && !MainWindowInTray())
      hooks.HideMainWindowToTray();
  }
  // Yes with the box ticked makes Show false, so the message does not come again. No or Cancel
  // leaves Show as it was, even with the box ticked.
  if (Result != mrCancel && Result != mrNo && Show) {
    if (Options & MessageOptionDontShowAgain)
      Show = !DontShowAgain;
    if ((Options & MessageOptionSilentMode) && Silent && hooks.SwitchToSilentMode)
      hooks.SwitchToSilentMode();
  }
}

// The window an unasked dialogue lies above: the modal window open now
// (which would block it otherwise), else the main window while it shows.
QWindow *WindowToLieAbove(const QWidget *Form) {
  // The form itself is ruled out, since a window cannot be its own transient parent.
  QWidget *over = QApplication::activeModalWidget();
  if (over == Form)
    over = nullptr;
  if (!over) {
    const auto &hooks = MessageDialogueHooks();
    QWidget *main = hooks.MainWindow ? hooks.MainWindow() : nullptr;
    if (main && main->isVisible())
      over = main;
  }
  // Can be null, also when the window found has no platform window yet; the dialogue then gets no
  // transient parent.
  return over ? over->window()->windowHandle() : nullptr;
}

void LieAbove(TFormMessageDialogTemplate *Form, QWindow *Window) {
  // A top-level form has its platform window once it is made.
  Form->winId();
  if (QWindow *own = Form->windowHandle())
    own->setTransientParent(Window);
}

} // namespace

TFormMessageDialogTemplate *CurrentMessageDialogue() {
  return gCurrent.data();
}

// Ends the blocking dialogue from outside, such as from a timer that runs in its event loop. It
// uses done() because reject() does nothing without a cancel button. ShowMessageDialogue then
// returns mrCancel and the check boxes are not applied. False means that none was open.
bool CloseCurrentMessageDialogue() {
  TFormMessageDialogTemplate *form = gCurrent.data();
  if (!form)
    return false;
  form->StopCountdown();
  form->done(mrCancel);
  return true;
}

// Blocks in exec() while events go on being handled, so the caller's surroundings can change
// before it returns. Show is read first and written last: false suppresses the dialogue, and a
// ticked box sets it to false for the caller to keep.
int ShowMessageDialogue(const QString &Text, TMsgDlgType DialogueType, TMsgDlgButtons Buttons,
                        TMsgDlgBtn DefaultButton, int ButtonIfNotShown, int Options, bool &Show) {
  if (!DialogsAllowed || !Show || ProgramExiting)
    return MessageNotShownResult(DefaultButton, ButtonIfNotShown);

  int result = DefaultButton;
  // A guarded pointer, because the dimmed window may be destroyed while exec() runs.
  QPointer<QWidget> dimmed;
  const auto &hooks = MessageDialogueHooks();
  DialogsAllowed = false;
  try {
    // A window other than the main window that had the focus is dimmed
    // behind the dialogue.
    QWidget *active = QApplication::activeWindow();
    QWidget *main = hooks.MainWindow ? hooks.MainWindow() : nullptr;
    if (active && active != main && !MainWindowInTray()) {
      dimmed = active;
      active->setWindowOpacity(200.0 / 255.0);
    }
    auto form = std::make_unique<TFormMessageDialogTemplate>();
    gCurrent = form.get();
    form->Build(Text, DialogueType, Buttons, DefaultButton, Options);
    result = form->exec();
    // The boxes must be read before form.reset() destroys them.
    const bool dontShowAgain = form->DontShowAgainTicked();
    const bool silent = form->SilentModeTicked();
    gCurrent = nullptr;
    form.reset();
    // Runs with the form gone but DialogsAllowed still false, so a blocking dialogue asked for by
    // one of the hooks is not shown.
    ApplyAnswer(result, dontShowAgain, silent, Options, Show);
  } catch (...) {
    gCurrent = nullptr;
  }
  DialogsAllowed = true;
  if (dimmed && !ProgramExiting)
    dimmed->setWindowOpacity(1.0);
  return result;
}

// Returns at once; the answer comes later through Answer. The form deletes itself after the
// answer, so a caller that keeps the pointer must let go of it by then.
TFormMessageDialogTemplate *OpenMessageDialogue(const QString &Text, TMsgDlgType DialogueType,
                                                TMsgDlgButtons Buttons, TMsgDlgBtn DefaultButton,
                                                int ButtonIfNotShown, int Options, bool Show,
                                                TMessageDialogueManner Manner,
                                                std::function<void(int Result, bool Show)> Answer) {
  if (!Show || ProgramExiting) {
    // Here Answer runs before this function returns, so whatever it uses must be ready before the
    // call.
    Answer(MessageNotShownResult(DefaultButton, ButtonIfNotShown), Show);
    return nullptr;
  }
  auto *form = new TFormMessageDialogTemplate();
  form->Build(Text, DialogueType, Buttons, DefaultButton, Options);
  QObject::connect(form, &QDialog::finished, form,
                   [form, Options, Show, Answer = std::move(Answer)](int Result) mutable {
                     // An answer and a withdrawal both ask Settle() first, and the one that gets
                     // false does nothing more.
                     if (!form->Settle())
                       return;
                     const bool dontShowAgain = form->DontShowAgainTicked();
                     const bool silent = form->SilentModeTicked();
                     // Deferred, because this code runs inside a signal of the form itself.
                     form->deleteLater();
                     bool show = Show;
                     ApplyAnswer(Result, dontShowAgain, silent, Options, show);
                     Answer(Result, show);
                   });
  if (Manner == TMessageDialogueManner::Unasked) {
    form->setWindowModality(Qt::NonModal);
    // The active window is noted and the transient parent set before show(), while the user's
    // window still has the focus.
    form->KeepFocusWith(QApplication::activeWindow());
    LieAbove(form, WindowToLieAbove(form));
    form->show();
    form->raise();
  } else {
    // Blocks input to the program's other windows as exec() would, yet without a nested event
    // loop.
    form->setWindowModality(Qt::ApplicationModal);
    form->show();
    form->raise();
    form->activateWindow();
  }
  return form;
}

// Takes the question back without calling Answer, since hide() does not emit finished. A null
// form, or one for which Settle() gives false, is left alone.
void WithdrawMessageDialogue(TFormMessageDialogTemplate *Form) {
  if (!Form || !Form->Settle())
    return;
  Form->StopCountdown();
  Form->hide();
  Form->deleteLater();
}

void BringMessageDialogueForward(TFormMessageDialogTemplate *Form) {
  if (!Form || !Form->isVisible())
    return;
  // Another modal window may have opened or closed since the dialogue was shown, so the window it
  // lies above is worked out again.
  if (Form->windowModality() == Qt::NonModal)
    LieAbove(Form, WindowToLieAbove(Form));
  Form->raise();
  Form->activateWindow();
}

// The changed Show value is dropped here. A caller that offers the "don't show again" box needs
// ShowMessageDialogue to learn whether it was ticked.
int ShowMessageDialogueWithOptions(const QString &Text, TMsgDlgType DialogueType,
                                   TMsgDlgButtons Buttons, TMsgDlgBtn DefaultButton,
                                   int ButtonIfNotShown, int Options) {
  bool show = true;
  return ShowMessageDialogue(Text, DialogueType, Buttons, DefaultButton, ButtonIfNotShown, Options,
                             show);
}

int ShowMessageDialogueWithResult(const QString &Text, TMsgDlgType DialogueType,
                                  TMsgDlgButtons Buttons, TMsgDlgBtn DefaultButton,
                                  int ButtonIfNotShown) {
  // Options of 0 means no check boxes.
  return ShowMessageDialogueWithOptions(Text, DialogueType, Buttons, DefaultButton,
                                        ButtonIfNotShown, 0);
}

int ShowMessageDialogueWithDefault(const QString &Text, TMsgDlgType DialogueType,
                                   TMsgDlgButtons Buttons, TMsgDlgBtn DefaultButton) {
  // When the dialogue is not shown, the result is derived from DefaultButton.
  return ShowMessageDialogueWithResult(Text, DialogueType, Buttons, DefaultButton,
                                       MessageNotShownDefault);
}

int ShowMessageDialogueWithButtons(const QString &Text, TMsgDlgType DialogueType,
                                   TMsgDlgButtons Buttons) {
  // If Buttons holds no OK, no button becomes the default, and a countdown that runs out ends with
  // mrCancel.
  return ShowMessageDialogueWithDefault(Text, DialogueType, Buttons, mbOK);
}

int ShowMessageDialogueOfType(const QString &Text, TMsgDlgType DialogueType) {
  return ShowMessageDialogueWithButtons(Text, DialogueType, mbOKOnly);
}

int ShowMessageDialogueInformation(const QString &Text) {
  return ShowMessageDialogueOfType(Text, mtInformation);
}
