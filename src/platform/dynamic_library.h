// Loading shared libraries at run time (7-Zip's library and other optional
// parts). A failed load is answered with the loader's message text and never
// shows anything to the user.
#pragma once

#include <QString>

namespace platform {

// dlopen with RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND: the library's own symbols
// win over same-named ones of the program. The floating-point environment is
// restored afterwards (a library's initialisers may change it). Null on
// failure, with the loader's text in ErrorText when given.
void *OpenLibrary(const QString &FileName, QString *ErrorText = nullptr);

// The address of an exported symbol; null when the library lacks it.
void *LibrarySymbol(void *Library, const char *Name, QString *ErrorText = nullptr);

} // namespace platform
