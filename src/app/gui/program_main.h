// The main program's body: the instance search, the start-up sequence, the
// single-instance lock, the main window, the start options and the loop.
#pragma once

#include <QApplication>
#include <QStringList>

#include <memory>

class TKovraMainForm;
class TUpdateWindows;

// The application: exceptions thrown by an event handler are logged to
// "exceptions.log" here, never carried across Qt's event dispatch.
class TKovraApplication : public QApplication {
  Q_OBJECT
public:
  TKovraApplication(int &Argc, char **Argv);
  bool notify(QObject *Receiver, QEvent *Event) override;
};

// The update windows of the main window: its about and update-check
// commands and its close reach them, the settings start the periodic
// checker, and the program's version texts are filled for the update client.
std::unique_ptr<TUpdateWindows> InstallUpdateWindows(TKovraMainForm &Window);

// Runs the program with these parameters (without the program itself) and
// returns the exit code.
int ProgramMain(const QStringList &Parameters);
