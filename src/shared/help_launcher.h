// The help buttons of every window open the help viewer through this one
// function: "kovra-help" from the program folder with the single argument
// "#loadHelpPage=" followed by a page identifier, started on its own (the
// caller does not wait) and never through a shell.
#pragma once

#include <QString>

// Starts the help viewer on PageId (an empty identifier opens its
// overview). Nothing happens, and false is returned, when the program
// folder holds no help viewer or it could not be started.
bool StartHelpViewer(const QString &PageId);
