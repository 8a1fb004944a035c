// The program's settings keys as the file formats list them, kept once in
// tests/fixtures/enums/program_setting_keys.txt: every key under its
// section's block in the order a new file's first save writes it, and for
// the keys the options pages show a stored value other than the default.
#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

namespace testsupport {

struct TFixtureSettingKey {
  // The block's section ("settings", "update", "mail"), or "*" for the keys
  // other saves write or only a read knows.
  QString Section;
  QString Name;
  // The value of its own as the file stores it; null for a key without one.
  QString Value;
};

inline QList<TFixtureSettingKey> ProgramSettingKeys() {
  QList<TFixtureSettingKey> keys;
  QFile file(QStringLiteral(KOVRA_FIXTURES_DIR "/enums/program_setting_keys.txt"));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    return keys;
  QString section;
  for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
    if (line.startsWith(u'#'))
      continue;
    if (line.startsWith(u'[') && line.endsWith(u']')) {
      section = line.mid(1, line.size() - 2);
      continue;
    }
    const qsizetype equals = line.indexOf(u'=');
    keys.append({section, equals < 0 ? line : line.left(equals),
                 equals < 0 ? QString() : line.mid(equals + 1)});
  }
  return keys;
}

// The names of the keys of one section's block in their order; of every
// block when Section is empty.
inline QStringList ProgramSettingKeyNames(const QString &Section = {}) {
  QStringList names;
  for (const TFixtureSettingKey &key : ProgramSettingKeys())
    if (Section.isEmpty() || key.Section == Section)
      names << key.Name;
  return names;
}

} // namespace testsupport
