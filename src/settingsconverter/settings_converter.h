// The settings converter: a one-shot program without a window that rewrites
// the archive-method keys of the stored profiles written by a range of older
// main-program versions ("archivecompressmethod" with "cm" values) into the
// current keys ("archivecompressmethod7z" / "archivecompressmethodzip" and
// "compressfilemode"). The updater starts it after an update; it takes no
// arguments. The logic lives in this library so that tests can run it in
// process as well as through the program.
#pragma once

#include "shared/hook_record.h"
#include "startup/command_switches.h"
#include "startup/startup_utils.h"

#include <QString>
#include <QStringList>

class TMemIniFile;
class TStartUpDialogs;

// What the converter relies on, gathered in one place: its start-up and the
// start-up's questions (an unwritable settings folder). The
// program's start fills it (settingsconverter/gui/converter_services.h).
// StartUp: the shorter start-up: English texts, no admin switch, no
// first-start question (portable only with the marker).
// StartUpDialogs: the start-up's questions and error box (installed by the
// program body).
// clang-format off
#define KV_HOOKS_TConverterServices(HOOK, MEMBER) \
  MEMBER(TProgramStartUpOptions, StartUp) \
  HOOK(TStartUpDialogs *, StartUpDialogs)
// clang-format on
struct TConverterServices {
  KV_HOOK_RECORD(TConverterServices)
};

// The services without the dialogues. ProgramFile stands for the program's
// own file (empty: this process's executable); tests give a program folder
// with it.
TConverterServices ConverterCoreServices(const QString &ProgramFile = QString());

// The versions whose profiles still carry the old key, both bounds included.
constexpr qint64 ConverterFirstVersion = 20230236857;
constexpr qint64 ConverterLastVersion = 20230837015;

// The converter's command line: it takes no arguments of its own, only the
// start-up's "-noportabledialogue"; anything else is refused before the
// program runs.
const TCommandLineGrammar &ConverterCommandLine();

// The program body: installs the services' start-up dialogues, runs the
// start-up, then the conversion unless the start-up stopped. 0, or 1 when
// the start-up stopped.
int ConverterProgramMain(const TConverterServices &Services);

// The whole conversion of the settings folder's "profiles.dat", when the main
// program beside the converter has a version inside the range. Never raises.
void ConvertArchiveCompressMethods();

// The version number of a version text "a.b.c.d" as the conversion compares
// it: the dots removed, a leading "0" dropped, a one-digit month padded
// ("0.2023.9.37609" gives 20230937609); 0 when it is no number.
qint64 ConverterVersionNumber(const QString &FileVersion);
// The same, read from the version block of a program file.
qint64 ConverterVersionNumberOfFile(const QString &FileName);
bool IsConvertibleVersion(qint64 Number);

// The store's section names, each as the store read it, sorted.
// Without a store the settings folder's "profiles.dat" is opened for the call
// (honouring read-only mode).
void ReadProfileSections(QStringList &Sections, TMemIniFile *IniF = nullptr);

// The new value of an old method value for an archive type ("zip" or any
// other text for 7z): "cmLZMA2" counts as "cmLZMA", then every old value
// found in the text is replaced by the new name of the same index.
QString ConvertedCompressMethod(const QString &Method, const QString &ArchiveType);
// The key the converted value goes to for that archive type.
QString ConvertedCompressMethodKey(const QString &ArchiveType);
