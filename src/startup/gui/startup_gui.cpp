// The Qt side of the start-up's dialogue interface.
#include "startup/gui/startup_gui.h"

#include "shared/diff_variables.h"
#include "shared/gui/screen_placement.h"
#include "shared/placement_rules.h"
#include "startup/gui/simple_message_dialog.h"
#include "startup/startup_strings.h"

#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

TStartUpSplashWindow::TStartUpSplashWindow(QWidget *Parent)
    : QWidget(Parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("StartUpSplash"));
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);

  auto *title = new QLabel(QString(DiffVariables::ProductTitle), this);
  QFont font = title->font();
  font.setPointSizeF(font.pointSizeF() * 2);
  font.setBold(true);
  title->setFont(font);
  title->setAlignment(Qt::AlignCenter);
  auto *description = new QLabel(SharedLanguage::GeneralStrings().ProgramDescriptionShort, this);
  description->setAlignment(Qt::AlignCenter);

  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(40, 30, 40, 30);
  layout->addWidget(title);
  layout->addWidget(description);
}

TQtStartUpDialogs::~TQtStartUpDialogs() {
  delete FSplash.data();
}

int TQtStartUpDialogs::ShowSimpleMessage(const TSimpleMessage &Message) {
  return ExecSimpleMessageDialog(Message);
}

void TQtStartUpDialogs::ShowErrorBox(const QString &Text, const QString &Caption) {
  QString text = Text;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QMessageBox::critical(nullptr, Caption, text);
}

QWidget *TQtStartUpDialogs::CreateSplash() {
  return new TStartUpSplashWindow;
}

void TQtStartUpDialogs::ShowSplash() {
  if (FSplash.isNull())
    FSplash = CreateSplash();
  // Centred in the work area of the screen under the mouse cursor, that
  // screen's origin counted like every placement of the program.
  FSplash->adjustSize();
  MoveFrameTo(FSplash,
              PlacementRules::CentredIn(WorkAreaUnderCursor(), FSplash->frameGeometry().size()));
  FSplash->show();
  FSplash->raise();
}

void TQtStartUpDialogs::HideSplash() {
  if (!FSplash.isNull())
    FSplash->hide();
}

TQtStartUpDialogs *InstallStartUpGui() {
  // Lives to the end of the process: a static destructor would run after the
  // application object is gone, when no widget may be deleted any more.
  static TQtStartUpDialogs *dialogs = new TQtStartUpDialogs;
  SetStartUpDialogs(dialogs);
  return dialogs;
}
