// Window placement from "settings.dat" (see the header).
#include "ui/form_placement.h"

#include "shared/file_errors.h"
#include "shared/ini_file.h"
#include "shared/logs.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "store/program_settings.h"

#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace {

using K = TIniProgramSettings;

// The forms placed in this program run (a destroyed form drops out by itself).
QList<QPointer<QWidget>> &FormsDone() {
  static QList<QPointer<QWidget>> forms;
  return forms;
}

bool FormInList(const QWidget *Form) {
  for (const QPointer<QWidget> &done : FormsDone())
    if (done.data() == Form)
      return true;
  return false;
}

QScreen *NearestScreen(const QWidget *Form) {
  if (QScreen *screen = QGuiApplication::screenAt(Form->frameGeometry().center()))
    return screen;
  return QGuiApplication::primaryScreen();
}

// The screen of the main window, which is the parent of the program's windows.
QScreen *MainWindowScreen(const QWidget *Form) {
  if (const QWidget *parent = Form->parentWidget())
    if (QScreen *screen = parent->window()->screen())
      return screen;
  return QGuiApplication::primaryScreen();
}

} // namespace

void TFormsUtils::CenterFormIfOffScreen(QWidget *Form) {
  const QList<QScreen *> screens = QGuiApplication::screens();
  if (!Form || screens.isEmpty())
    return;
  const QRect frame = Form->frameGeometry();
  for (const QScreen *screen : screens)
    if (screen->geometry().intersects(frame))
      return;
  const QRect first = screens.first()->geometry();
  Form->move(first.left() + (first.width() - frame.width()) / 2,
             first.top() + (first.height() - frame.height()) / 2);
}

void TFormsUtils::FitFormToMonitor(QWidget *Form) {
  if (!Form)
    return;
  int width = Form->width();
  int height = Form->height();
  if (const QScreen *screen = NearestScreen(Form)) {
    width = qMin(width, screen->geometry().width());
    height = qMin(height, screen->geometry().height());
  }
  if (width <= 150)
    width = DefaultFormWidth;
  if (height <= 100)
    height = DefaultFormHeight;
  Form->resize(width, height);
}

void TFormsUtils::RestoreFormPosition(QWidget *Form, TIniSections Section,
                                      const TMemIniFile &IniF) {
  if (!Form)
    return;
  // The centre of the main window's screen, its origin included, so a
  // window belonging to a second screen opens on it.
  QRect area(0, 0, Form->width(), Form->height());
  if (const QScreen *screen = MainWindowScreen(Form))
    area = screen->geometry();
  int left = area.left() + (area.width() - Form->width()) / 2;
  int top = area.top() + (area.height() - Form->height()) / 2;
  const QString x = ReadSettingString(IniF, Section, K::posx, QString());
  const QString y = ReadSettingString(IniF, Section, K::posy, QString());
  if (!x.isEmpty() && !y.isEmpty()) {
    bool ok = false;
    const int storedLeft = x.trimmed().toInt(&ok);
    if (ok)
      left = storedLeft;
    const int storedTop = y.trimmed().toInt(&ok);
    if (ok)
      top = storedTop;
  }
  Form->move(left, top);
  CenterFormIfOffScreen(Form);
}

void TFormsUtils::SaveFormPosition(const QWidget *Form, TIniSections Section, TMemIniFile *IniF,
                                   bool Save) {
  if (!Form || !Save)
    return;
  const auto write = [&](TMemIniFile &File) {
    WriteSettingString(File, Section, K::width, QString::number(Form->width()));
    WriteSettingString(File, Section, K::height, QString::number(Form->height()));
    WriteSettingString(File, Section, K::posx, QString::number(Form->x()));
    WriteSettingString(File, Section, K::posy, QString::number(Form->y()));
  };
  if (IniF) {
    write(*IniF);
    return;
  }
  if (StartUpState().ReadOnlyMode)
    return;
  try {
    TMemIniFile file(SettingsFilePath());
    write(file);
    file.UpdateFile();
  } catch (const std::exception &E) {
    TLogsExceptions::LogException(E);
  }
}

void RestoreFormSizeAndPosition(QWidget *Form, TIniSections Section) {
  if (!Form || FormInList(Form))
    return;
  std::unique_ptr<TMemIniFile> file;
  try {
    file = std::make_unique<TMemIniFile>(SettingsFilePath(), StartUpState().ReadOnlyMode);
  } catch (const std::exception &E) {
    // An unreadable file places the window as if nothing were stored.
    TLogsExceptions::LogException(E);
    file = std::make_unique<TMemIniFile>(QString(), true);
  }
  Form->resize(ReadSettingInteger(*file, Section, K::width, DefaultFormWidth),
               ReadSettingInteger(*file, Section, K::height, DefaultFormHeight));
  TFormsUtils::CenterFormIfOffScreen(Form);
  TFormsUtils::FitFormToMonitor(Form);
  TFormsUtils::RestoreFormPosition(Form, Section, *file);
  FormsDone().append(Form);
}
