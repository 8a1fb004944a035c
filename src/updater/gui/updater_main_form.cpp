// One column in a layout: the icon, the progress bar (the Cancel button in
// its place while the updater waits), the advice and the status line. The
// window takes the layout's size and cannot be resized; the two text lines
// keep one width, so a longer status never resizes the window. Its colours
// come from the theme.
#include "updater/gui/updater_main_form.h"

#include "controls/color_value.h"
#include "language/text_format.h"
#include "language/updater_program_strings.h"
#include "language/updater_strings.h"
#include "shared/diff_variables.h"
#include "shared/placement_rules.h"
#include "shared/process_utils.h"
#include "shared/startup_state.h"
#include "startup/startup_dialogs.h"
#include "startup/startup_utils.h"
#include "startup/unattended.h"
#include "store/program_settings.h"
#include "ui/image_lists.h"
#include "ui/themes.h"
#include "updater/updater_program.h"
#include "updater/updater_sequence.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

TFormMain::TFormMain(TUpdaterSequence &Sequence, QWidget *Parent)
    : QWidget(Parent), FSequence(Sequence) {
  FormCreate();
  connect(&FSequence, &TUpdaterSequence::StatusChanged, Label1, &QLabel::setText);
  connect(&FSequence, &TUpdaterSequence::AdviceChanged, this, [this](const QString &Text) {
    Label2->setText(Text);
    // Advice is given only while the sequence waits: then it can be left.
    Button1->setVisible(FSequence.Waiting());
    ProgressBar1->setVisible(!FSequence.Waiting());
  });
  connect(Button1, &QPushButton::clicked, &FSequence, &TUpdaterSequence::Cancel);
  connect(&FSequence, &TUpdaterSequence::ProgressChanged, this, [this](int Position, int Maximum) {
    ProgressBar1->setMaximum(std::max(Maximum, 1));
    ProgressBar1->setValue(std::min(Position, ProgressBar1->maximum()));
  });
  connect(&FSequence, &TUpdaterSequence::Finished, this, [this] {
    FInstallFinished = true;
    close();
  });
}

void TFormMain::FormCreate() {
  setObjectName(QStringLiteral("FormMain"));
  setWindowTitle(UpdaterGeneralStrings()->Caption);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ColorToQColor(ThemeLabelBackgroundColor, palette));
  setPalette(palette);
  const QIcon icon = TDataModulImageLists::Instance().ProgramIcon(false);
  setWindowIcon(icon);

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setPixmap(icon.pixmap(128, 128));

  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setRange(0, 1);
  ProgressBar1->setValue(0);
  ProgressBar1->setFixedWidth(195);

  Button1 = new QPushButton(UpdaterGeneralStrings()->CancelWaiting, this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setVisible(false);
  // Either stands in the other's place: the row keeps its height.
  for (QWidget *w : {static_cast<QWidget *>(ProgressBar1), static_cast<QWidget *>(Button1)}) {
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
  }

  QFont bold = font();
  bold.setBold(true);
  Label2 = new QLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setAlignment(Qt::AlignCenter);
  Label2->setFont(bold);
  QPalette advice = Label2->palette();
  advice.setColor(QPalette::WindowText, ColorToQColor(ThemeAdviceTextColor, advice));
  Label2->setPalette(advice);

  QFont boldItalic = bold;
  boldItalic.setItalic(true);
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setFont(boldItalic);
  // Each line holds its height while it is empty.
  for (QLabel *line : {Label2, Label1}) {
    line->setFixedWidth(243);
    line->setMinimumHeight(QFontMetrics(line->font()).height());
  }

  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 16, 8, 8);
  layout->setSpacing(6);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(Image1, 0, Qt::AlignHCenter);
  layout->addSpacing(9);
  auto *place = new QGridLayout;
  place->addWidget(ProgressBar1, 0, 0, Qt::AlignCenter);
  place->addWidget(Button1, 0, 0, Qt::AlignCenter);
  layout->addLayout(place);
  layout->addSpacing(3);
  layout->addWidget(Label2, 0, Qt::AlignHCenter);
  layout->addWidget(Label1, 0, Qt::AlignHCenter);

  // Centred on the screen: where no window manager places a new window,
  // it would open in the screen's top-left corner.
  adjustSize();
  if (const QScreen *screen = QGuiApplication::primaryScreen())
    move(PlacementRules::CentredIn(screen->availableGeometry(), size()));
}

void TFormMain::paintEvent(QPaintEvent *Event) {
  QWidget::paintEvent(Event);
  if (FFirstPaintDone)
    return;
  FFirstPaintDone = true;
  // Posted: the work starts once this paint is on the screen.
  QTimer::singleShot(0, &FSequence, &TUpdaterSequence::Start);
}

void TFormMain::closeEvent(QCloseEvent *Event) {
  if (!FInstallFinished && FSequence.Waiting())
    FSequence.Cancel();
  if (FInstallFinished)
    Event->accept();
  else
    Event->ignore();
}

void TellMainProgramCannotRun(const QString &Program, const QString &Reason) {
  const auto texts = UpdaterGeneralStrings();
  const QString text = FormatText(texts->MainProgramCannotRun, {Program, Reason});
  // The updater ends by itself here, whoever started it: the error output
  // says why in every case, the box where someone can see it.
  ReportUnattendedMessage(texts->Caption, text);
  if (!RunsWithoutDisplay() && StartUpDialogs())
    StartUpDialogs()->ShowErrorBox(text, texts->Caption);
}

int RunUpdaterMainForm() {
  const QStringList parameters =
      StartUpHooks().Parameters ? StartUpHooks().Parameters() : QStringList();
  TUpdaterSequence sequence(
      StartUpState().ProgramFolder, SettingsFilePath(), StartUpState().ReadOnlyMode,
      MainProgramStartFor(parameters, !RunsWithoutDisplay()), MainProgramParameters(parameters));
  // The updater keeps the light look; the theme gives its colours.
  ApplyLightTheme(true);
  TFormMain form(sequence);
  QObject::connect(&sequence, &TUpdaterSequence::Finished, qApp, &QCoreApplication::quit,
                   Qt::QueuedConnection);
  form.show();
  QApplication::exec();
  if (!sequence.MainProgramFailure().isEmpty()) {
    TellMainProgramCannotRun(StartUpState().ProgramFolder + DiffVariables::MainProgramFileName,
                             sequence.MainProgramFailure());
    return 1;
  }
  // An installation that left the update out (refused, or a copy into the
  // program folder that failed) did not do what it was started for: where
  // the updater goes on as the main program, that program says why at its
  // start; where it ends by itself, its caller hears it on the error output
  // and from its status, as of a file it could not save.
  int status = 0;
  if (const std::optional<TUpdateRefusal> refusal = sequence.Installer().Refusal()) {
    status = 1;
    if (ProcessSuccessor().isEmpty())
      ReportUnattendedMessage(
          QString(), UpdateRefusalText(EnumToName(*refusal), sequence.Installer().RefusalCause()));
  }
  if (ReportUnwrittenFiles())
    status = 1;
  return status;
}
