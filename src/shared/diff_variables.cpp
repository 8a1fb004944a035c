// The list constants of the shared vocabulary, built once on first use.
#include "shared/diff_variables.h"

QString LanguageCode(int LanguageIndex) {
  return EnumNameByOrdinal<TLanguageList>(LanguageIndex);
}

QStringList DiffVariables::CommandWords() {
  static const QStringList words = {
      QStringLiteral("start"),
      QStringLiteral("exit"),
      QStringLiteral("restart"),
      QStringLiteral("silent"),
      QStringLiteral("switchtosilentmode"),
      QStringLiteral("nopreview"),
      QStringLiteral("previewonly"),
      QStringLiteral("multithreading"),
      QStringLiteral("runprofile"),
      QStringLiteral("rungroup"),
      QStringLiteral("runprofilegroup"),
      QStringLiteral("cancel"),
      QStringLiteral("pause"),
      QStringLiteral("resume"),
      QStringLiteral("jumplist"),
      QStringLiteral("set"),
      QStringLiteral("silentmode"),
      QStringLiteral("normalmode"),
      QStringLiteral("minimise"),
      QStringLiteral("minimize"),
      QStringLiteral("restore"),
      QStringLiteral("minimisetotray"),
      QStringLiteral("minimizetotray"),
      QStringLiteral("profilelist"),
      QStringLiteral("admin"),
      QStringLiteral("startupdater"),
      QStringLiteral("showresultsonprofilefinish"),
      QStringLiteral("destinationdir"),
      QStringLiteral("lowmemorywarning"),
      QStringLiteral("checkforupdates"),
      QStringLiteral("unbufferedfilecopy"),
      QStringLiteral("debuglog"),
      QStringLiteral("enableprofiles"),
      QStringLiteral("disableprofiles"),
      QStringLiteral("setforeground"),
  };
  return words;
}

QStringList DiffVariables::CommandValueWords() {
  static const QStringList words = {
      QStringLiteral("mainform"), QStringLiteral("progressdetails"), QStringLiteral("traywindow"),
      QStringLiteral("enabled"),  QStringLiteral("disabled"),        QStringLiteral("force"),
  };
  return words;
}

QStringList DiffVariables::CommandWordsAll() {
  static const QStringList words = CommandWords() + CommandValueWords();
  return words;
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
