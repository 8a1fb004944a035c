// Entry of the settings converter. A QApplication, because the start-up may
// have to ask (first start, unwritable settings folder); the converter itself
// shows no window and reads no arguments.
#include "settingsconverter/gui/converter_services.h"

#include <QApplication>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  return ConverterProgramMain(ConverterServices());
}
