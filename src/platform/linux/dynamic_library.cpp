// dlopen/dlsym behind the platform's library interface.
#include "platform/dynamic_library.h"

#include "platform/raw_names.h"

#include <cfenv>
#include <dlfcn.h>

namespace platform {

namespace {

// Address sanitizer builds refuse RTLD_DEEPBIND.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kDeepBind = 0;
#else
// The library's own symbols and those of its dependencies are looked up before the process's
// global ones.
constexpr int kDeepBind = RTLD_DEEPBIND;
#endif

// dlerror clears the pending error as it returns it, so a second call gives an empty string.
QString TakeLoaderError() {
  const char *text = ::dlerror();
  return text ? QString::fromLocal8Bit(text) : QString();
}

} // namespace

void *OpenLibrary(const QString &FileName, QString *ErrorText) {
  if (FileName.isEmpty()) {
    if (ErrorText)
      *ErrorText = QStringLiteral("No library file name given");
    return nullptr;
  }
  // Initialisers of the library run inside dlopen and may change rounding or exception masks; the
  // caller's state comes back on failure too.
  std::fenv_t environment;
  std::fegetenv(&environment);
  ::dlerror();
  void *handle = ::dlopen(StringToRawName(FileName).constData(), RTLD_NOW | RTLD_LOCAL | kDeepBind);
  const QString error = handle ? QString() : TakeLoaderError();
  std::fesetenv(&environment);
  if (ErrorText)
    *ErrorText = error;
  return handle;
}

void *LibrarySymbol(void *Library, const char *Name, QString *ErrorText) {
  if (!Library || !Name) {
    if (ErrorText)
      *ErrorText = QStringLiteral("No library or symbol name given");
    return nullptr;
  }
  ::dlerror();
  void *address = ::dlsym(Library, Name);
  // A symbol's address may itself be null, so the loader's error decides, which needs the older
  // error cleared first.
  const QString error = TakeLoaderError();
  if (ErrorText)
    *ErrorText = error;
  return error.isEmpty() ? address : nullptr;
}

} // namespace platform
