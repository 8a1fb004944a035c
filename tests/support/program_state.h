// The process-wide state that the main program's windows read: the start-up
// state, the option records, the run and close flags and the language of the
// texts. A window test takes it over with this scope and gets it back as it
// was when the scope ends, so no test leaves a language, an option or a
// flag behind for the next one in the same process.
#pragma once

#include "language/text_records.h"
#include "shared/diff_variables.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "store/option_records.h"

#include <QString>

namespace testsupport {

class TProgramStateScope {
public:
  // The folders as the start-up gives them (each ending in "/"); the
  // program writes, is neither silent nor at its first start, and speaks
  // English. The option records keep their values until the test changes
  // them.
  TProgramStateScope(const QString &SettingsFolder, const QString &ProgramFolder)
      : FStartUp(StartUpState()), FOptions(OptionRecords) {
    TStartUpState &state = StartUpState();
    state.SettingsFolder = SettingsFolder;
    state.ProgramFolder = ProgramFolder;
    state.ReadOnlyMode = false;
    state.Silent = false;
    state.FirstStart = false;
    state.NoProfileFile = false;
    ClearFlags();
    GeneralOptions.FLanguage = TLanguageList::EN;
    SwitchTextLanguage(int(TLanguageList::EN));
  }
  ~TProgramStateScope() {
    StartUpState() = FStartUp;
    OptionRecords = FOptions;
    ClearFlags();
    SwitchTextLanguage(int(TLanguageList::EN));
  }
  TProgramStateScope(const TProgramStateScope &) = delete;
  TProgramStateScope &operator=(const TProgramStateScope &) = delete;

private:
  static void ClearFlags() {
    ProgramExiting = false;
    CloseWithoutWaiting = false;
    StartUpPhase = false;
    CancelAllRequested = false;
    PauseRequested = false;
  }

  TStartUpState FStartUp;
  TOptionRecords FOptions;
};

} // namespace testsupport
