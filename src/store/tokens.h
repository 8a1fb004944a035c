// Path tokens and volume-label paths. A profile's paths and texts may hold
// tokens such as "{yyyy}" or "{profilename}", replaced when the path is used,
// and may begin with a volume label in brackets ("[BACKUP]/Data"), replaced
// by the mount point of the volume that carries that label. This is what
// lets a profile write to a folder named after the day of the run, or to the
// removable disk labelled BACKUP wherever it is mounted.
#pragma once

#include "shared/diff_enums_types.h"
#include "shared/diff_variables.h"

#include <QString>
#include <QtGlobal>

// Token classes, combined as bits of a byte; 0 stands for the first three.
enum : quint8 {
  TokenClassDateTime = 1,       // TTokens_DateTime
  TokenClassExtra = 2,          // TTokens_Extra
  TokenClassFileList = 4,       // TTokens_ExtendedPaths
  TokenClassSourceDestData = 8, // TTokens_SourceDestData
  TokenClassesAll = 15,
  TokenClassesDefault = 7,
};

// Steps of ReplaceTokens, as bits; 0 stands for both.
enum : int {
  ReplaceTokensStepTokens = 1,
  ReplaceTokensStepLabel = 2,
};

// The values a profile gives its tokens. The profile fills one from its own
// fields; the per-file expansion of a file list also sets the two file names.
struct TTokenContext {
  QString ProfileName;
  // The display name of the profile's copy mode in the current language.
  QString CopyModeName;
  QString SaveFileListToFilePath;
  QString SourceDirectory;
  QString DestinationDirectory;
  QString SourceFileName;
  QString DestinationFileName;
  // Left null, the computer's host name and the effective user's login name.
  QString ComputerName;
  QString UserName;
};

// Replaces the tokens of the given classes in Text (class 1 always, the
// others only with a context). Each token is replaced once: a value that
// itself contains a token is not expanded again. Tokens match with letter
// case respected; a token without a value stays as written. The text is
// trimmed, and blanks before a final separator are removed.
void ExpandTokens(QString &Text, const TTokenContext *Context, quint8 TokenClasses);

// The token step (Flags bit 1) and the label step (bit 2) on a path; Flags 0
// means both. psNoPathGiven for an empty path, psDriveNotFound when the path
// is empty after the label step, else psNone.
TPathParseResponse ReplaceTokens(QString &Text, int Flags, quint8 TokenClasses,
                                 const TTokenContext *Context);

// For a volume-label path: the leading "[LABEL]" (with a ":" after it) is
// replaced by the mount point of the first mounted volume whose name is LABEL
// without regard to case, or the path becomes empty when no volume carries
// it. True when Path was a label path.
bool ResolveVolumeLabelPath(QString &Path);

// Begins with "[" and contains "]".
bool IsVolumeLabelPath(const QString &Path);
// The text between the "[" and the first "]"; empty for other paths.
QString ExtractVolumeLabel(const QString &Path);
// The language's member name ("DE", "EN", "FR", "IT", "RO").
QString LanguageCode(TLanguageList Language);
