// The start-up's own texts, in the five program languages. They are needed
// before the language subsystem has loaded anything (and by programs that
// never load it), so they are compiled in; the record is separate from the
// main program's text record of the same name, hence its namespace.
#pragma once

#include "shared/diff_variables.h"

#include <QString>

namespace SharedLanguage {

struct TGeneralStrings {
  QString WindowsVersionUnknown;
  QString WindowsOlderThanXP;
  QString ProgramDescriptionShort;
  QString IgnoreSaveSettings;
  QString RestartWithAdmin;
  // "%s" stands for the quoted settings folder.
  QString CannotWriteToPath;
  QString FirstStartMessage;
  QString ErrorCaption;
  QString QuestionCaption;
  QString ButtonYes;
  QString ButtonNo;
  QString ButtonClose;
  QString ButtonCancel;
  QString ButtonIgnore;
};

// The texts of one language.
TGeneralStrings GeneralStringsFor(TLanguageList Language);

// The texts in force (English until the start-up loads the user's language).
const TGeneralStrings &GeneralStrings();
void SetGeneralStrings(const TGeneralStrings &Strings);

} // namespace SharedLanguage
