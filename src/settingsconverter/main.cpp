// Entry of the settings converter. A QApplication, because the start-up may
// have to ask (first start, unwritable settings folder); the converter itself
// shows no window and reads no arguments.
#include "settingsconverter/settings_converter.h"
#include "startup/gui/startup_gui.h"

#include <QApplication>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  InstallStartUpGui();
  return ConverterProgramMain();
}
