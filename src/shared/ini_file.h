// The INI store of every data file ("settings.dat", "profiles.dat", presets,
// statistics, export files). Our own in-memory store rather than QSettings:
// stored files need ordered sections and keys, names matched without case and
// values kept byte for byte. It detects the file's encoding on load, ignores
// writes in read-only mode, saves only when something changed, and saves
// atomically (temporary file, flush, rename) when told to or when destroyed.
#pragma once

#include "shared/date_time_value.h"
#include "shared/ini_name.h"
#include "shared/strings_utils.h"
#include "shared/text_encoding.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

// Whether the text holds a character a stored line cannot carry: a line
// break (CR or LF), which would end the line. The writer turns each into a
// blank and keeps every other character, control characters too; callers
// that must not change a text (a profile's name and folders) refuse it.
bool IniTextHasLineBreaks(const QString &Text);

// What a load makes of a section whose name (compared without case) an
// earlier section of the file has.
enum class TSectionTwins {
  // Its lines join the earlier section's (a key given in both is read from
  // the first).
  Join,
  // It stays a section of its own, a twin: read by nobody (every read and
  // write by name reaches the first), listed by TwinSections only, and
  // saved as its very lines. For a file whose sections are records of their
  // own (profiles), where joining would make one record of two.
  Keep,
};

class TMemIniFile {
public:
  // A name without a "/" lies in the program folder. A file that exists but
  // cannot be read raises EFOpenError / EReadError; a missing file gives an
  // empty store. A blank name gives a store bound to no file (never saved).
  explicit TMemIniFile(const QString &aFileName, bool aReadOnlyMode = false,
                       TSectionTwins Twins = TSectionTwins::Join);
  // A read-only store bound to no file that holds Bytes as a file of those
  // bytes loads them: a caller that needs the very bytes it read as well
  // reads the file once.
  static std::unique_ptr<TMemIniFile> FromBytes(const QByteArray &Bytes,
                                                TSectionTwins Twins = TSectionTwins::Join);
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

  // A line break in the section, key or value is written as a blank: it
  // would end the line and let text become keys or sections of its own.
  // Every other character is kept as it is.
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
  // Hands a section nobody read over to IniDest as it was read: it reads as
  // it read here, and is saved as the very lines it was loaded from (its
  // section line through the line before the next section) until a write
  // or a deletion changes it. A section already parsed, or one IniDest has,
  // is copied as CopySection copies it.
  void CarrySection(TMemIniFile &IniDest, const QString &Section) const;

  // Calls Visit with the name and value of each "key=value" pair of a
  // section, in order, both trimmed, as the reads find them. A section not
  // parsed yet stays so: a reader that takes every key of a section once
  // spares the store the parse, the look-ups and the entries. The views
  // point into the text returned, for a section not parsed yet, or else
  // into the section's lines: they stay valid while that text is kept and
  // the section is not changed.
  QString ForEachPair(const QString &Section,
                      const std::function<void(QStringView Name, QStringView Value)> &Visit) const;
  // The stored text as ReadInteger, ReadInt64 and ReadISO8601 read it.
  static int IntegerValue(QStringView Text, int Default);
  static qint64 Int64Value(QStringView Text, qint64 Default);
  static TDateTime ISO8601Value(QStringView Text);

  // The section names, in order; a twin (TSectionTwins::Keep) is not one.
  QStringList ReadSections() const;
  // The names of the twins a load kept, in order.
  QStringList TwinSections() const;
  // Hands the twins over to IniDest as they were read, after its sections:
  // still twins there, saved as their very lines.
  void CarryTwins(TMemIniFile &IniDest) const;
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
  // The whole file as it is saved in Encoding, its byte-order mark first.
  // The legacy code pages give way to UTF-8 where they cannot hold the text
  // (UTF-7 always does), and Encoding then says UTF-8. In UTF-8 a section
  // carried as read from a UTF-8 file is its very bytes, and a name of the
  // file system that is not UTF-8 (as the platform's raw names carry it in
  // a value) is written as its bytes after the mark: a load reads such a
  // file back without loss where those bytes lie only in values naming
  // paths ("key=/..."). A file without the mark that is not UTF-8 is a
  // legacy one, read in the ANSI code page throughout.
  QByteArray ToBytes(TEncoding &Encoding) const;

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
    // A loaded section's lines are parsed on its first use: loading only
    // finds where each section lies in the loaded text, which the section
    // shares rather than copies, so a section never read costs no entries.
    // A UTF-8 file is kept as its bytes (Raw, InBytes): a section is decoded
    // only when it is used, and one carried unread never is. Other encodings
    // are decoded whole into Source.
    mutable QString Source;
    mutable QByteArray Raw;
    mutable bool InBytes = false;
    mutable qsizetype Begin = 0;
    mutable qsizetype End = 0;
    mutable bool Pending = false;
    // Taken over by CopySection while unparsed: its lines become what the
    // copy's writes would have made of them once they are parsed.
    mutable bool AsCopied = false;
    // Taken over by CarrySection: saved as the text from HeaderBegin to End
    // of Source (kept after parsing) until a write changes the section.
    mutable bool Verbatim = false;
    // A twin of an earlier section (TSectionTwins::Keep): never indexed by
    // its name, always saved verbatim.
    bool Twin = false;
    mutable qsizetype HeaderBegin = 0;
    // Built on the first look-up of a large section: small sections are
    // searched without one.
    mutable QHash<TIniName, int> Index;
    mutable bool Indexed = false;
    // The lines, parsed first when still pending.
    std::vector<TEntry> &Lines() const;
    // The first entry of that name, -1 when none.
    int Find(const QString &Ident) const;
    void Added(int Position) const;
    void Invalidate() const { Indexed = false; }
    // Before a write or a deletion: the section is saved from its lines now.
    void Edited() const;
    // Whether any line of a pending section is a "key=value" line.
    bool HasPairs() const;
    // A carried section not parsed yet answers a look-up from its text: the
    // few keys read of a section kept for its text cost no parse. False
    // when the section must be parsed to answer; else Found tells whether
    // it has the key, and Value (when given) gets its value.
    bool Peek(const QString &Ident, bool &Found, QString *Value) const;

    // Calls Visit with the view of the loaded text from From to To: a
    // QStringView or, for a section kept as bytes, a QByteArrayView.
    template <class F> decltype(auto) OnText(qsizetype From, qsizetype To, F &&Visit) const;
    // Shares the loaded text of Other (the offsets stay the caller's).
    void ShareText(const TSection &Other) const;
    void DropText() const;

  private:
    mutable std::vector<TEntry> FLines;
    void Parse() const;
  };

  // One trimmed "key=value" line, or a line without "=".
  template <class View> static TEntry ParseEntry(View Line);
  void Load(const QString &aFileName);
  void LoadBytes(const QByteArray &Bytes);
  // One pass over the loaded text from From finds the sections; Bind gives
  // each new section the text its offsets refer to. Passed is told each
  // place up to which the text was looked at; the search stops when it
  // answers false.
  template <class View, class Bind, class Check>
  void FindSections(View Text, qsizetype From, Bind &&BindText, Check &&Passed);
  // The text of a section as saved, appended to Text.
  void AppendSectionText(QString &Text, const TSection &S) const;
  qsizetype SavedSize() const;
  const TSection *FindSection(const QString &Section) const;
  TSection *FindSection(const QString &Section);
  TSection &AddSection(const QString &Section);
  // A new section at the end; the name must not be in the store yet.
  TSection &AppendSection(const QString &Section);
  void ReindexSections();

  bool FModified = false;
  bool FReadOnlyMode = false;
  TSectionTwins FTwins = TSectionTwins::Join;
  QString FFileName;
  TEncoding FEncoding = TEncoding::UTF8;
  std::vector<TSection> FSections;
  QHash<TIniName, int> FSectionIndex;
  // The section found last: readers ask for one section many times in a row.
  mutable int FLastSection = -1;
  mutable QString FLastSectionName;
};
