// The new-drive window.
#include "app/gui/new_drive_window.h"

#include "controls/color_value.h"
#include "controls/kv_html_label.h"
#include "language/general_strings.h"
#include "language/gui/translate_form.h"
#include "language/small_window_strings.h"
#include "store/option_records.h"
#include "ui/image_lists.h"
#include "ui/themes.h"
#include "ui/unasked_windows.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

// Only 1 takes the singular word; 0 takes the plural, and Tick does show 0 just before it closes
// the window.
QString NewDriveCountdownText(int Seconds) {
  const auto texts = GeneralStrings();
  return texts->ThisWindowsClosesAutoIn + QLatin1Char(' ') + QString::number(Seconds) +
         QLatin1Char(' ') + (Seconds == 1 ? texts->Second : texts->Seconds);
}

// Builds "volume (mount point)" without trailing slashes: "/media/usb/" with the volume "BACKUP"
// gives "BACKUP (/media/usb)". The loops stop at one character, so the root "/" is kept.
QString NewDriveProfileName(const QString &MountPoint, const QString &VolumeName) {
  QString point = MountPoint.trimmed();
  while (point.size() > 1 && point.endsWith(QLatin1Char('/')))
    point.chop(1);
  QString volume = VolumeName.trimmed();
  while (volume.size() > 1 && volume.endsWith(QLatin1Char('/')))
    volume.chop(1);
  // Without a useful volume name the last part of the path stands in: "/media/usb" gives "usb
  // (/media/usb)". The root has no last part, so its name is just "/".
  if (volume.isEmpty() || volume == point) {
    volume = point.section(QLatin1Char('/'), -1);
    if (volume.isEmpty())
      return point;
  }
  return volume + QStringLiteral(" (") + point + QLatin1Char(')');
}

// FIgnoreNewDrives works the other way round from its name: true lets the notice appear, and
// ApplyDriveChoice sets it to false to switch notices off. The mount point is looked up as given,
// so it must have the form in which ApplyDriveChoice stored it.
bool NewDriveNoticeWanted(const QString &MountPoint, bool ProfilesRunForDrive) {
  return !ProfilesRunForDrive && GeneralOptions.FIgnoreNewDrives &&
         !GeneralOptions.FDrivesToIgnore.contains(MountPoint);
}

// Builds the widgets without their texts, which TranslateOnce fills in before the first show. The
// object is meant to be used again: Offer sets the drive, ShowOffer starts the countdown and shows
// the window, and closeEvent clears everything for the next drive. The window flags leave out the
// close button.
TFormNewDriveInfo::TFormNewDriveInfo(QWidget *Parent)
    : TDialogue(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("FormNewDriveInfo"));
  setProperty(HandCursorButtonsProperty, true);
  // The offer comes unasked, whatever the user works in: its native window
  // is made with the request not to be activated (ShowOffer makes it before
  // the show, to place it as the main window's transient).
  setAttribute(Qt::WA_ShowWithoutActivating);
  // Being static, the registration runs once however many windows are made. The procedure gets the
  // window as an argument and does not capture this one; a window of another class fails the cast
  // and is left alone.
  static const bool registered =
      RegisterCaptionProcedure(QStringLiteral("TFormNewDriveInfo"), [](int, QWidget *Window) {
        if (auto *form = qobject_cast<TFormNewDriveInfo *>(Window))
          form->ApplyTexts();
      });
  Q_UNUSED(registered);
  resize(417, 377);
  const auto label = [this](const char *Name, QWidget *Parent) {
    auto *result = new QLabel(Parent);
    result->setObjectName(QLatin1String(Name));
    return result;
  };
  auto *column = new QVBoxLayout(this);
  auto *panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setAutoFillBackground(true);
  // Background and text colour are set together, so the panel stays readable when the theme's own
  // text colour is light.
  QPalette white = panel->palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, Qt::black);
  panel->setPalette(white);
  auto *grid = new QGridLayout(panel);
  auto *image1 = label("Image1", panel);
  image1->setPixmap(TDataModulImageLists::Instance().ProgramIcon(false).pixmap(48, 48));
  grid->addWidget(image1, 0, 0, 2, 1, Qt::AlignTop);
  FLabel1 = label("Label1", panel);
  QFont bold = FLabel1->font();
  bold.setBold(true);
  FLabel1->setFont(bold);
  grid->addWidget(FLabel1, 0, 1, 1, 2);
  FLabel2 = label("Label2", panel);
  grid->addWidget(FLabel2, 1, 1, 1, 2);
  FLabel3 = label("Label3", panel);
  grid->addWidget(FLabel3, 2, 1);
  FLabel4 = label("Label4", panel);
  grid->addWidget(FLabel4, 2, 2);
  FLabel5 = label("Label5", panel);
  grid->addWidget(FLabel5, 3, 1);
  FLabel6 = label("Label6", panel);
  grid->addWidget(FLabel6, 3, 2);
  column->addWidget(panel);

  FRadio3 = new QRadioButton(this);
  FRadio3->setObjectName(QStringLiteral("RadioButton3"));
  FRadio1 = new QRadioButton(this);
  FRadio1->setObjectName(QStringLiteral("RadioButton1"));
  FRadio2 = new QRadioButton(this);
  FRadio2->setObjectName(QStringLiteral("RadioButton2"));
  // One choice of three, as radio buttons are (and so a screen reader
  // reports them, and the arrow keys move between them); the window clears
  // all three where its rules say so (UncheckChoices).
  for (QRadioButton *radio : {FRadio3, FRadio1, FRadio2})
    column->addWidget(radio);
  FLabel7 = label("Label7", this);
  FLabel7->setFont(bold);
  column->addWidget(FLabel7);
  FTip = new TKvHTMLLabel(this);
  FTip->setObjectName(QStringLiteral("KvHTMLLabel1"));
  column->addWidget(FTip);
  FCheckBox3 = new QCheckBox(this);
  FCheckBox3->setObjectName(QStringLiteral("CheckBox3"));
  column->addWidget(FCheckBox3);
  // Connected to clicked, which setChecked does not emit, so clearing the box in closeEvent does
  // not come through here.
  connect(FCheckBox3, &QCheckBox::clicked, this, [this] {
    StopCountdown();
    UncheckChoices();
  });
  auto *buttons = new QHBoxLayout();
  buttons->addStretch(1);
  FButton1 = new QPushButton(this);
  FButton1->setObjectName(QStringLiteral("Button1"));
  FButton2 = new QPushButton(this);
  FButton2->setObjectName(QStringLiteral("Button2"));
  buttons->addWidget(FButton1);
  buttons->addWidget(FButton2);
  column->addLayout(buttons);
  connect(FButton1, &QPushButton::clicked, this, &TFormNewDriveInfo::Yes);
  connect(FButton2, &QPushButton::clicked, this, &TFormNewDriveInfo::No);

  FTimer = new QTimer(this);
  FTimer->setObjectName(QStringLiteral("Timer1"));
  // One tick a second, which makes FCountDown a number of seconds.
  FTimer->setInterval(1000);
  connect(FTimer, &QTimer::timeout, this, &TFormNewDriveInfo::Tick);
  // A mouse moving over any part of the window stops the countdown.
  setMouseTracking(true);
  installEventFilter(this);
  // Finds the children at every depth, but only those that exist now: a widget added after this
  // loop would not stop the countdown. Tracking is needed because a widget otherwise reports moves
  // only while a button is held.
  for (QWidget *child : findChildren<QWidget *>()) {
    child->setMouseTracking(true);
    child->installEventFilter(this);
  }
}

TFormNewDriveInfo::~TFormNewDriveInfo() = default;

// Runs on the first show and again through the registered caption procedure. Labels 4 and 6 are
// left out because they hold the drive. The countdown label is cleared, and the next tick or
// showEvent fills it again.
void TFormNewDriveInfo::ApplyTexts() {
  const auto texts = NewDriveInfoStrings();
  setWindowTitle(texts->Caption);
  FLabel1->setText(texts->Headline);
  FLabel2->setText(texts->Question);
  FLabel3->setText(texts->DriveLetter);
  FLabel5->setText(texts->DriveName);
  FRadio3->setText(texts->DontNotifyForDrive);
  FRadio1->setText(texts->RunWithSourceDrive);
  FRadio2->setText(texts->RunWithDestinationDrive);
  FLabel7->clear();
  FTip->SetCaption(texts->Tip);
  FCheckBox3->setText(texts->DontShowWindowAgain);
  FButton1->setText(texts->Yes);
  FButton2->setText(texts->No);
}

// While an offer waits for a modal window to go, a further drive only replaces the labels, so the
// one pending callback shows the latest drive. For a window already visible, the drive is replaced
// and the countdown starts over.
void TFormNewDriveInfo::Offer(const QString &MountPoint, const QString &VolumeName) {
  FLabel4->setText(MountPoint);
  FLabel6->setText(VolumeName);
  if (FWaiting)
    return;
  // Set before the call: if the callback runs at once, its reset to false is the last word.
  FWaiting = true;
  WhenNoModalWindow(this, [this] {
    FWaiting = false;
    ShowOffer();
  });
}

bool TFormNewDriveInfo::Offered() const {
  return FWaiting || isVisible();
}

void TFormNewDriveInfo::ShowOffer() {
  FCountDown = CountdownSeconds;
  // Started before the show, because showEvent writes the countdown text only while the timer is
  // active. On a running timer, start begins a fresh full second.
  FTimer->start();
  if (!isVisible()) {
    QWidget *owner = MainWindow ? MainWindow() : nullptr;
    // Asking for the id creates the native window; before that windowHandle is null and no
    // transient parent could be set. The owner needs the same.
    winId();
    if (owner && owner != this && windowHandle()) {
      owner->winId();
      windowHandle()->setTransientParent(owner->windowHandle());
    }
    // The size it shows at: its texts and this drive's laid out.
    TranslateOnce();
    if (layout())
      layout()->activate();
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    // On a free area of 1920 by 1080 at the origin the centre is (959, 539); a window of 417 by
    // 377 then goes to (751, 351). The layout has to be activated first, or the size used here
    // could be an old one.
    if (screen)
      move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  }
  // Shown in front, but the focus stays where the user works (a run's
  // question waiting for its answer, say): a key meant for that window
  // must not answer this offer.
  ShowWithoutActivating(this);
}

// ShowOffer calls this early to measure the window with its texts, showEvent calls it for any
// other way of showing; the flag makes the second call do nothing. ApplyTexts comes after
// TranslateForm, so its texts are the ones that stay.
void TFormNewDriveInfo::TranslateOnce() {
  if (FTranslated)
    return;
  TranslateForm(static_cast<int>(GeneralOptions.FLanguage), this, true);
  ApplyTexts();
  FTranslated = true;
}

void TFormNewDriveInfo::showEvent(QShowEvent *Event) {
  TranslateOnce();
  // Read at each show, so a theme changed in between is followed.
  FTip->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                          .arg(ColorToQColor(ThemeLabelBackgroundColor).name(),
                               ColorToQColor(ThemeLabelTextColor).name()));
  if (FTimer->isActive())
    FLabel7->setText(NewDriveCountdownText(FCountDown));
  QDialog::showEvent(Event);
}

// With 2 seconds left, the first tick shows 1; the second shows 0 and calls No, whose close stops
// the timer.
void TFormNewDriveInfo::Tick() {
  if (FCountDown <= 0)
    return;
  --FCountDown;
  FLabel7->setText(NewDriveCountdownText(FCountDown));
  if (FCountDown == 0)
    No();
}

// Only the next ShowOffer starts the countdown again; until then the window waits for an answer.
void TFormNewDriveInfo::StopCountdown() {
  FTimer->stop();
  FLabel7->clear();
}

bool TFormNewDriveInfo::CountdownRunning() const {
  return FTimer->isActive();
}

// Has to run before close, because closeEvent overwrites the drive label with "-" and clears the
// choices read here.
void TFormNewDriveInfo::ApplyDriveChoice() {
  if (FRadio3->isChecked())
    GeneralOptions.DrivesToIgnoreAddItem(FLabel4->text());
  // The check box switches the notices off for every drive.
  if (FCheckBox3->isChecked())
    GeneralOptions.FIgnoreNewDrives = false;
}

void TFormNewDriveInfo::Yes() {
  // Filled from the widgets before close resets them; being a local, it is still whole when the
  // wizard opens.
  TNewDriveProfileRequest request;
  request.Source = FLabel4->text();
  request.ProfileName = NewDriveProfileName(FLabel4->text(), FLabel6->text());
  // The third radio button, or no choice at all, gives arDisabled.
  request.AutoRun = FRadio1->isChecked()   ? arWhenSourceConnected
                    : FRadio2->isChecked() ? arWhenDestConnected
                                           : arDisabled;
  ApplyDriveChoice();
  close();
  if (OpenWizard)
    OpenWizard(request);
}

// The countdown ends here as well, so an offer left alone still applies a choice that was made
// from the keyboard.
void TFormNewDriveInfo::No() {
  ApplyDriveChoice();
  close();
}

void TFormNewDriveInfo::keyPressEvent(QKeyEvent *Event) {
  if (Event->key() == Qt::Key_Escape) {
    // Escape leaves the drive choice unapplied.
    FTimer->stop();
    // Closes directly instead of going through No, and so skips ApplyDriveChoice; closeEvent still
    // resets the window.
    close();
    Event->accept();
    return;
  }
  QDialog::keyPressEvent(Event);
}

bool TFormNewDriveInfo::eventFilter(QObject *Watched, QEvent *Event) {
  // The event is only observed and goes on to its widget. The timer check keeps later moves from
  // clearing the label again and again.
  if (Event->type() == QEvent::MouseMove && FTimer->isActive())
    StopCountdown();
  return QDialog::eventFilter(Watched, Event);
}

void TFormNewDriveInfo::UncheckChoices() {
  // An exclusive radio button keeps its check: it lets go only while it is
  // not exclusive.
  for (QRadioButton *radio : {FRadio3, FRadio1, FRadio2}) {
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    radio->setAutoExclusive(true);
  }
}

// Every way out through close ends here, leaving no drive or choice for the next offer to inherit.
// The timer has to stop too, or a hidden window would go on ticking and call No.
void TFormNewDriveInfo::closeEvent(QCloseEvent *Event) {
  FLabel4->setText(QStringLiteral("-"));
  FLabel6->setText(QStringLiteral("-"));
  UncheckChoices();
  FCheckBox3->setChecked(false);
  FTimer->stop();
  QDialog::closeEvent(Event);
}
