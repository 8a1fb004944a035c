// The INI store of every data file ("settings.dat", "profiles.dat", presets,
// statistics, export files). Our own in-memory store rather than QSettings:
// stored files need ordered sections and keys, names matched without case and
// values kept byte for byte. It detects the file's encoding on load, ignores
// writes in read-only mode, saves only when something changed, and saves
// atomically (temporary file, flush, rename) when told to or when destroyed.
#pragma once

#include "shared/date_time_value.h"
#include "shared/text_encoding.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

// A section or key name as a hash key that matches without case, so look-ups
// need no folded copy of the name.
struct TIniName {
  QString Text;
  friend bool operator==(const TIniName &A, const TIniName &B) {
    return A.Text.compare(B.Text, Qt::CaseInsensitive) == 0;
  }
};
size_t qHash(const TIniName &Name, size_t Seed = 0) noexcept;

// Whether the text holds a character a stored line cannot carry: a line
// break or another control character. The writer turns each into a blank;
// callers that must not change a name (the editor's profile name) refuse it.
bool IniTextHasControlChars(const QString &Text);

class TMemIniFile {
public:
  // A name without a "/" lies in the program folder. A file that exists but
  // cannot be read raises EFOpenError / EReadError; a missing file gives an
  // empty store. A blank name gives a store bound to no file (never saved).
  explicit TMemIniFile(const QString &aFileName, bool aReadOnlyMode = false);
  // The same with a given encoding instead of detection.
  TMemIniFile(const QString &aFileName, TEncoding aEncoding, bool aReadOnlyMode);
  // Saves through UpdateFile.
  virtual ~TMemIniFile();

  TMemIniFile(const TMemIniFile &) = delete;
  TMemIniFile &operator=(const TMemIniFile &) = delete;

  QString ReadString(const QString &Section, const QString &Ident, const QString &Default) const;
  int ReadInteger(const QString &Section, const QString &Ident, int Default) const;
  bool ReadBool(const QString &Section, const QString &Ident, bool Default) const;
  qint64 ReadInt64(const QString &Section, const QString &Ident, qint64 Default) const;
  // Blank or whole-number text gives 0 ("not set"); Default is not used.
  TDateTime ReadISO8601(const QString &Section, const QString &Ident, TDateTime Default) const;

  // A line break or control character in the section, key or value is
  // written as a blank: it would end the line and let text become keys or
  // sections of its own.
  void WriteString(const QString &Section, const QString &Ident, const QString &Value);
  void WriteInteger(const QString &Section, const QString &Ident, int Value);
  void WriteBool(const QString &Section, const QString &Ident, bool Value);
  void WriteInt64(const QString &Section, const QString &Ident, qint64 Value);
  void WriteISO8061(const QString &Section, const QString &Ident, TDateTime Value);

  // These two act in read-only mode too (in memory only).
  virtual void DeleteKey(const QString &Section, const QString &Ident);
  virtual void EraseSection(const QString &Section);
  // Replaces SectionDest of IniDest with the pairs of SectionSource, in order.
  void CopySection(TMemIniFile &IniDest, const QString &SectionSource,
                   const QString &SectionDest) const;

  QStringList ReadSections() const;
  // The key names of a section, in order.
  QStringList ReadSection(const QString &Section) const;
  // The "key=value" lines of a section, in order.
  QStringList ReadSectionValues(const QString &Section) const;
  bool SectionExists(const QString &Section) const;
  bool ValueExists(const QString &Section, const QString &Ident) const;
  // Empties the store (a change like any other).
  void Clear();

  // The whole file as it is saved: lines joined by CR LF, no byte-order mark.
  QString ToText() const;

  // Saves when modified and not read-only: creates missing folders, writes
  // atomically, never raises. Modified is false afterwards either way. True
  // when the file was written; a failed save leaves the old file and writes
  // one line to exceptions.log.
  virtual bool UpdateFile();

  QString FileName() const { return FFileName; }
  void SetFileName(const QString &Value) { FFileName = Value; }
  bool Modified() const { return FModified; }
  void SetModified(bool Value) { FModified = Value; }
  bool ReadOnlyMode() const { return FReadOnlyMode; }
  void SetReadOnlyMode(bool Value) { FReadOnlyMode = Value; }
  TEncoding Encoding() const { return FEncoding; }

  // Where a name given to the store lies: a name without "/" in the program folder.
  static QString ResolveFileName(const QString &aFileName);

private:
  struct TEntry {
    QString Name;
    QString Value;
    bool HasSeparator = true;
  };
  struct TSection {
    QString Name;
    std::vector<TEntry> Entries;
    // Built on the first look-up of a large section: loading stays a plain
    // parse, and small sections are searched without one.
    mutable QHash<TIniName, int> Index;
    mutable bool Indexed = false;
    // The first entry of that name, -1 when none.
    int Find(const QString &Ident) const;
    void Added(int Position) const;
    void Invalidate() const { Indexed = false; }
  };

  void Load(const QString &aFileName, bool Detect, TEncoding aEncoding);
  void SetText(const QString &Text);
  const TSection *FindSection(const QString &Section) const;
  TSection *FindSection(const QString &Section);
  TSection &AddSection(const QString &Section);
  void ReindexSections();

  bool FModified = false;
  bool FReadOnlyMode = false;
  QString FFileName;
  TEncoding FEncoding = TEncoding::UTF8;
  std::vector<TSection> FSections;
  QHash<TIniName, int> FSectionIndex;
};
