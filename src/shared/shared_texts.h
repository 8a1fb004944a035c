// The few language texts the shared library formats with: byte-unit words,
// duration words, day and month names, and the messages of the error codes
// of our own. English until the language
// subsystem fills them from the chosen language (never from the system locale).
#pragma once

#include <QString>
#include <QStringList>

struct TSharedTexts {
  // Short unit words of the steps 0 to 8 ("Byte", "KiB", ...).
  QStringList ByteUnitsShort;
  // Long unit prefixes of the steps 0 to 8 ("B", "Kibib", ...).
  QStringList ByteUnitsLongPrefix;
  // "and", then singular and plural of second, minute, hour, day, month, year.
  QStringList DurationWords;
  // Monday first is not used here: index 0 is Sunday, as Delphi's name arrays.
  QStringList ShortDayNames;
  QStringList LongDayNames;
  // Index 0 is January.
  QStringList ShortMonthNames;
  QStringList LongMonthNames;
  // The messages of platform::kErrorSourceChanged, kErrorReadOnlyTarget,
  // kErrorNameTaken, kErrorTargetChanged, kErrorTargetMade and
  // kErrorSourceNotRegular.
  QString SourceChangedError;
  QString ReadOnlyTargetError;
  QString NameTakenError;
  QString TargetChangedError;
  QString TargetMadeError;
  QString SourceNotRegularError;

  static TSharedTexts English();
};

// A copy of the texts in force (cheap: the lists are shared), so a worker
// thread keeps consistent texts while the language subsystem replaces them.
TSharedTexts SharedTexts();
void SetSharedTexts(const TSharedTexts &texts);
// Changes with every SetSharedTexts: a text made from the names in force
// (a day name in a date) is still right while this stays the same.
unsigned SharedTextsGeneration();
