// The main program's splash window.
#include "app/gui/splash_window.h"

#include "app/version_text.h"
#include "shared/diff_variables.h"
#include "shared/main_flags.h"
#include "store/option_records.h"
#include "ui/image_lists.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The release's code name (none: the build line has no code-name part).
constexpr const char *kReleaseCodename = "";

} // namespace

// Builds the start-up splash, a frameless window of fixed size whose labels are filled once and
// whose gauge moves afterwards. The constructor registers the window with ProgressHandler() and
// the destructor removes it; between the two, progress arrives through SplashGauge. closeEvent
// refuses to close the window during StartUpPhase unless CancelLoading was called first.
// InstallMainStartUpDialogs puts the window to use through TMainStartUpDialogs, which creates it.
QString SplashBuildLine(const QString &Build, bool Is64Bit, const QString &Codename) {
  QString line = QStringLiteral("Build ") + Build;
  // Each optional part brings its own dash, so a missing one leaves no stray separator: build 12
  // on 64 bits without a code name gives "Build 12 - 64bit".
  if (Is64Bit)
    line += QStringLiteral(" - 64bit");
  if (!Codename.isEmpty())
    line += QStringLiteral(" - ") + Codename;
  return line;
}

TFormSplashScreen::TFormSplashScreen(QWidget *Parent)
    : QWidget(Parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("FormSplashScreen"));
  setFixedSize(ClientWidth, ClientHeight);
  const bool dark = ThemeOptions.FDarkTheme;
  // The frame's colour in the dark theme is RGB(50, 47, 45); labels silver.
  const QColor frame = dark ? QColor(50, 47, 45) : QColor(Qt::white);
  const QColor text = dark ? QColor(192, 192, 192) : QColor(Qt::black);
  auto *shape = new QFrame(this);
  shape->setObjectName(QStringLiteral("Shape1"));
  shape->setFrameShape(QFrame::Box);
  // A child widget does not paint its own background by default, so without this the Window colour
  // set below would not show.
  shape->setAutoFillBackground(true);
  QPalette palette = shape->palette();
  palette.setColor(QPalette::Window, frame);
  // This colour draws the box line and also reaches the labels, which inherit the palette as
  // children of the frame.
  palette.setColor(QPalette::WindowText, text);
  shape->setPalette(palette);
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(shape);

  auto *column = new QVBoxLayout(shape);
  column->setContentsMargins(1, 1, 1, 1);
  FGauge = new QProgressBar(shape);
  FGauge->setObjectName(QStringLiteral("Gauge1"));
  FGauge->setFixedHeight(7);
  FGauge->setTextVisible(false);
  FGauge->setRange(0, 100);
  FGauge->setValue(0);
  // Back RGB(92, 162, 223), fore RGB(92, 223, 107), no border.
  FGauge->setStyleSheet(QStringLiteral("QProgressBar { border: none; background: rgb(92,162,223); }"
                                       "QProgressBar::chunk { background: rgb(92,223,107); }"));
  column->addWidget(FGauge);

  auto *row = new QHBoxLayout();
  auto *image = new QLabel(shape);
  image->setObjectName(QStringLiteral("Image5"));
  image->setFixedSize(128, 128);
  image->setPixmap(TDataModulImageLists::Instance().ProgramIcon(false).pixmap(128, 128));
  row->addWidget(image);
  auto *texts = new QVBoxLayout();
  const TBuiltVersion version = BuildVersion(QCoreApplication::applicationFilePath());
  // Labels go into the column in the order of the calls below. Their size is set in pixels, not
  // points, so the text does not grow with the screen's DPI inside a window of fixed size.
  const auto label = [&](const char *Name, const QString &Text, int PixelHeight, bool Bold) {
    auto *result = new QLabel(Text, shape);
    result->setObjectName(QLatin1String(Name));
    QFont font = result->font();
    font.setPixelSize(PixelHeight);
    font.setBold(Bold);
    result->setFont(font);
    texts->addWidget(result);
    return result;
  };
  label("Label1", QString(DiffVariables::ProductTitle), 29, true);
  label("Label8", version.Version, 29, true);
  label("Label10",
        SplashBuildLine(version.Build, QT_POINTER_SIZE == 8, QLatin1String(kReleaseCodename)), 16,
        false);
  label("Label3", version.CopyFromTo, 12, false);
  // Takes up the spare height, which keeps the labels together at the top.
  texts->addStretch(1);
  row->addLayout(texts, 1);
  column->addLayout(row, 1);
  // Comes last because SplashGauge uses FGauge, which must exist before any progress arrives.
  ProgressHandler().AddView(this);
}

TFormSplashScreen::~TFormSplashScreen() {
  // The handler was given a plain pointer to this view, so it has to be withdrawn before the
  // window is gone.
  ProgressHandler().RemoveView(this);
}

void TFormSplashScreen::SplashGauge(int Percent) {
  // A progress bar ignores a value outside its range. Without the clamp, 104 would leave the gauge
  // where it was instead of filling it.
  FGauge->setValue(std::clamp(Percent, 0, 100));
}

void TFormSplashScreen::closeEvent(QCloseEvent *Event) {
  // An ignored close event leaves the window open. This holds for the program's own calls to
  // close() too, so code that must close the splash during the start-up calls CancelLoading first.
  if (StartUpPhase && !FCancelLoading) {
    Event->ignore();
    return;
  }
  QWidget::closeEvent(Event);
}

void InstallMainStartUpDialogs() {
  // Lives to the end of the process, as the plain dialogues do.
  static TMainStartUpDialogs *dialogs = new TMainStartUpDialogs;
  // The static pointer is set up once, so a repeated call installs the same object again.
  SetStartUpDialogs(dialogs);
}
