// The list constants of the shared vocabulary, built once on first use.
#include "shared/diff_variables.h"

QString LanguageCode(int LanguageIndex) {
  return EnumNameByOrdinal<TLanguageList>(LanguageIndex);
}

// Debian 12's p7zip-full build of /usr/lib/p7zip/7z.so.
QStringList DiffVariables::Accepted7zLibraryDigests() {
  static const QStringList digests = {
      QStringLiteral("496dc455eb5da96b75d3e7148d17a10e3fa2720dfa1a2835efb9a4510ab479f8"),
  };
  return digests;
}

TAppVersionInfo &AppVersionInfo() {
  static TAppVersionInfo info;
  return info;
}
