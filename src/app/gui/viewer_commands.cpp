// The main window's commands are connected here, so the window can be built
// without knowing the viewers.
#include "app/gui/viewer_commands.h"

#include "app/gui/main_window.h"
#include "ui/intro_tour.h"
#include "viewers/contact_form.h"
#include "viewers/log_viewer.h"
#include "viewers/statistics_window.h"

#include <QAction>
#include <QToolButton>
#include <QWidget>

void OpenLogCommand() {
  TFormLog *form = OpenLogViewer();
  // The tour's step that points at the log waits for this window.
  if (IIntroTour *tour = IntroTour())
    tour->LogViewerShown(form);
}

void OpenStatisticsCommand() {
  OpenStatisticsWindow();
}

void OpenContactCommand() {
  OpenContactForm();
}

void ConnectViewerCommands(TKovraMainForm *Window) {
  if (!Window)
    return;
  const TMainWindowControls &c = Window->Controls();
  QObject::connect(c.ViewLog1, &QAction::triggered, Window, OpenLogCommand);
  QObject::connect(c.Image9, &QAbstractButton::clicked, Window, OpenLogCommand);
  QObject::connect(c.Statistic1, &QAction::triggered, Window, OpenStatisticsCommand);
  QObject::connect(c.Contact1, &QAction::triggered, Window, OpenContactCommand);
}
