// The list constants of the shared vocabulary, built once on first use.
#include "shared/diff_variables.h"

QString LanguageCode(int LanguageIndex) {
  return EnumNameByOrdinal<TLanguageList>(LanguageIndex);
}

QStringList DiffVariables::ForbiddenNameChars() {
  static const QStringList chars = {
      QStringLiteral("\\"), QStringLiteral("/"), QStringLiteral(":"),
      QStringLiteral("*"),  QStringLiteral("?"), QStringLiteral("\""),
      QStringLiteral("<"),  QStringLiteral(">"), QStringLiteral("|"),
  };
  return chars;
}

QStringList DiffVariables::DriveLetters() {
  static const QStringList letters = [] {
    QStringList list;
    for (char c = 'A'; c <= 'Z'; ++c)
      list.append(QString(QLatin1Char(c)));
    return list;
  }();
  return letters;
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

QStringList GlobalVars::NoCompressionExtensions() {
  static const QStringList extensions = {
      QStringLiteral("7z"),   QStringLiteral("7zip"), QStringLiteral("aac"),
      QStringLiteral("avi"),  QStringLiteral("bz2"),  QStringLiteral("cab"),
      QStringLiteral("docx"), QStringLiteral("flac"), QStringLiteral("gif"),
      QStringLiteral("gz"),   QStringLiteral("gze"),  QStringLiteral("jpeg"),
      QStringLiteral("lha"),  QStringLiteral("lzh"),  QStringLiteral("mkv"),
      QStringLiteral("mp3"),  QStringLiteral("mp4"),  QStringLiteral("mpg"),
      QStringLiteral("mpg"),  QStringLiteral("odg"),  QStringLiteral("odp"),
      QStringLiteral("ods"),  QStringLiteral("odt"),  QStringLiteral("ogg"),
      QStringLiteral("ott"),  QStringLiteral("pdf"),  QStringLiteral("png"),
      QStringLiteral("pptx"), QStringLiteral("rar"),  QStringLiteral("wma"),
      QStringLiteral("xlsx"), QStringLiteral("zip"),  QStringLiteral("zipx"),
  };
  return extensions;
}

TAppVersionInfo &AppVersionInfo() {
  static TAppVersionInfo info;
  return info;
}
