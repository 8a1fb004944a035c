// The commands are found by their object names, so the main window can be
// built without knowing the viewers.
#include "app/gui/viewer_commands.h"

#include "ui/intro_tour.h"
#include "viewers/contact_form.h"
#include "viewers/log_viewer.h"
#include "viewers/statistics_window.h"

#include <QAbstractButton>
#include <QAction>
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

void ConnectViewerCommands(QWidget *Window) {
  if (!Window)
    return;
  const struct {
    const char *Name;
    void (*Open)();
  } commands[] = {{"ViewLog1", OpenLogCommand},          {"ViewLog2", OpenLogCommand},
                  {"ViewLog3", OpenLogCommand},          {"Image9", OpenLogCommand},
                  {"Statistic1", OpenStatisticsCommand}, {"Contact1", OpenContactCommand}};
  for (const auto &command : commands) {
    const QString name = QLatin1String(command.Name);
    if (auto *action = Window->findChild<QAction *>(name))
      QObject::connect(action, &QAction::triggered, Window, command.Open);
    else if (auto *button = Window->findChild<QAbstractButton *>(name))
      QObject::connect(button, &QAbstractButton::clicked, Window, command.Open);
  }
}
