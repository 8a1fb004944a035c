// The sections of an INI file as maps of keys to values, for tests that
// compare what a program wrote with what they expect, whatever the order of
// the keys and the form of the lines.
#pragma once

#include "shared/ini_file.h"

#include <QMap>
#include <QString>

namespace testsupport {

using TIniKeys = QMap<QString, QString>;

// Each section of the file: its keys (in lower case) and their values.
inline QMap<QString, TIniKeys> IniSections(const QString &File) {
  const TMemIniFile ini(File, true);
  QMap<QString, TIniKeys> sections;
  for (const QString &section : ini.ReadSections())
    for (const QString &key : ini.ReadSection(section))
      sections[section][key.toLower()] = ini.ReadString(section, key, QString());
  return sections;
}

} // namespace testsupport
