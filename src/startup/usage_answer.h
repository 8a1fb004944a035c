// What every program of the suite answers when asked how to use it or which
// version it is: "--help" (also "-help", "-h", "-?") or "--version" as its
// first argument. The answer comes before anything else happens: no display
// is looked for (a silent one would hold the answer for seconds), no
// settings are read, no installation is completed and no running instance
// is handed a command line; the text goes to the standard output, in the
// user's system language, and the program ends with 0 (1, with a line on
// the error output, where the text could not be written).
#pragma once

#include "language/startup_texts.h"

// The program's usage text among the start-up texts.
using TUsageText = QString TStartUpStrings::*;

// -1 when the first argument asks for neither; otherwise the answer is
// written and the status to end with is returned.
int AnswerUsageOrVersion(int argc, const char *const *argv, TUsageText Usage);
