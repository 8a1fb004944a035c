// The program's version text from the version block of its own file:
// "2026.12 Build 1", optionally with the product name before it.
#pragma once

#include <QString>

struct TBuiltVersion {
  QString Text;
  QString Version;      // "2026.12"
  QString VersionClean; // "2026.12.1"
  QString Build;        // "1"
  QString CopyFromTo;   // LegalCopyright, or the current year when unreadable
};

// Never throws: a missing or broken block gives an empty text.
TBuiltVersion BuildVersion(const QString &ProgramFile);
QString BuildVersionString(bool WithProductName, bool WithCodename,
                           const QString &ProgramFile = QString());

// Fills the program's version texts (AppVersionInfo()) from its own version
// block, once at start-up; readers such as the contact request take
// sVersionClean from there.
void FillAppVersionInfo(const QString &ProgramFile = QString());
