// What the log viewer shows of a day's run log, without widgets: the filter
// by profile and message class over the run blocks, the days of a month that
// have a log, and the reading of a day's file. Day logs grow to tens of
// megabytes, so a filter reads the file piece by piece as grep does, looks
// for the run markers in one pass over the bytes, copies only the kept lines
// and decodes nothing until it is shown; the end of a day, which the viewer
// shows first, is read from the end of the file.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The filter of the log viewer: a profile (its GUID; empty for every
// profile) and the message classes to keep.
struct TLogFilter {
  QString GUID;
  bool Informations = false;
  bool Errors = false;
  bool Advices = false;

  // The chosen classes in their order: "information", "error", "advice".
  QStringList Classes() const;
  // A profile or a class is chosen: the blocks are rebuilt.
  bool Active() const { return !GUID.isEmpty() || !Classes().isEmpty(); }
};

// Rebuilds a day's text as the filter asks. A block is a START marker line of
// the filter's profile (of any profile without one) and the END marker line
// that closes it, the next marker line after it; a block whose next marker
// line is another one has no end and is skipped. With classes, a block keeps
// its first three lines, each inner line once for every chosen class it
// carries, and its last four lines, or nothing when no line carries a chosen
// class; with a profile alone, a block keeps its inner lines (from the third
// line after its start to the line two before its end). Lines outside blocks
// are dropped. An inactive filter keeps every line.
// Bytes: lines end in CR LF, LF or CR; the kept lines are joined with CR LF.
// LineCount, when given, receives the number of kept lines.
QByteArray FilterLogBlocks(QByteArrayView Text, const TLogFilter &Filter,
                           qsizetype *LineCount = nullptr);

// The days of Month in Year that have a run log among the file names of the
// logs folder ("log-YYYYMMDD.log"), in ascending order. The year counts: a
// log of the same month in another year marks nothing.
QList<int> LogDaysOfMonth(const QStringList &FileNames, int Year, int Month);

// The number of lines of Text (a line end is CR LF, LF or CR); none for no
// text.
qsizetype CountLogLines(QByteArrayView Text);
// Where the last Count lines of Text begin.
qsizetype LogTailStart(QByteArrayView Text, qsizetype Count);
// The lines of Text, decoded from UTF-8.
QStringList SplitLogLines(QByteArrayView Text);

// A day's log as the viewer shows it: the filtered lines, the whole file,
// the damaged-log text, or none for a day without a log (or without a
// matching line).
struct TLogDayText {
  // The lines as UTF-8 (a legacy file's text is turned into UTF-8, and a
  // byte of a line that is no part of a UTF-8 character into a replacement
  // character); a line ends in CR LF, LF or CR.
  QByteArray Text;
  qsizetype LineCount = 0;
  // The file is damaged: it could not be read (Text is the damaged-log
  // text), or what a crash left NUL bytes in was left out.
  bool Damaged = false;

  QStringList Lines() const { return SplitLogLines(Text); }
};

// Reads FileName (missing: no lines) and filters it. Cancelled is asked
// between the steps; a cancelled read answers no lines. A line a run of NUL
// bytes cut is left out up to the run; what follows the run on its line is
// a line where it starts with a tag, as a line the program appended after
// the zeros does (the day is then damaged).
TLogDayText ReadLogDay(const QString &FileName, const TLogFilter &Filter,
                       const std::function<bool()> &Cancelled = {});
// The last Count lines of what ReadLogDay answers, read from the end of the
// file, so a long day's end shows before the whole day is read (NUL bytes
// left out as there). Answers no lines where that is not
// quick to tell: the lines lie further back than a few megabytes or reach
// the file's start, or the file needs the whole read (another encoding).
// The lines are decoded by their own bytes, where ReadLogDay decides on all
// the lines it keeps.
TLogDayText ReadLogDayTail(const QString &FileName, const TLogFilter &Filter, qsizetype Count,
                           const std::function<bool()> &Cancelled = {});
