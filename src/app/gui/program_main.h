// The main program's body: the instance search, the start-up sequence, the
// single-instance lock, the main window, the start options and the loop.
#pragma once

#include <QApplication>
#include <QStringList>

// The application: exceptions thrown by an event handler are logged to
// "exceptions.log" here, never carried across Qt's event dispatch.
class TKovraApplication : public QApplication {
  Q_OBJECT
public:
  TKovraApplication(int &Argc, char **Argv);
  bool notify(QObject *Receiver, QEvent *Event) override;
};

// What the program installs before anything may show a window: the
// interfaces of its own controls for assistive technology (Qt keeps the
// interface it made first for a widget), Shift+F10 for context menus and
// the start-up dialogues with the splash.
void InstallProgramStartUpGui();

// Runs the program with these parameters (without the program itself),
// which the entry checked and wrote each switch of with one dash, and
// returns the exit code.
int ProgramMain(const QStringList &Parameters);
