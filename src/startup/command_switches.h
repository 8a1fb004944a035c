// The command lines of the suite's programs. Each program has one table of
// the switches it takes: the word, what it takes after it, and, for the
// main program, its group. The table serves the whole-line check every
// program makes before it does anything (a mistyped line is refused whole:
// nothing of it is done, and the status is 2), the reading of the line, and
// the main program's console, which proposes its words; so a new switch is
// written in one place.
//
// What is refused: a word that begins with a dash-like character that is
// not the minus sign (pasted from formatted text), a switch the program
// does not know, a word that follows no switch that takes it, a run or
// profile switch without a name, a switch without the value it needs (one
// that stands last or before another switch), a value a switch cannot take
// at all (none of its value words, where nothing says what another does),
// and one switch given twice with two different values. Everything else is
// a form with an outcome the program defines, and is taken as such: where a
// line asks for two things, one of them wins; where a value is out of
// range, the setting it would change stays as it was.
#pragma once

#include "shared/command_words.h"

#include <QString>
#include <QStringList>

#include <span>

// What a switch takes after it.
enum class TSwitchTakes : quint8 {
  Nothing,
  Names,        // one or more names, up to the next switch; given again, its names add up
  Name,         // one name
  Value,        // one value of any words (a folder)
  OneOf,        // one of its value words
  AnyWord,      // one word: its value words act, another leaves the setting as it was
  OptionalWord, // one of its value words, or nothing
  OptionalName, // one name, or nothing
  ThreadCount,  // "disabled", or "enabled" and a count (no number: the setting stays)
  Rest,         // every word after it (another program's command line)
};

struct TSwitchRule {
  const char *Word;
  TSwitchTakes Takes = TSwitchTakes::Nothing;
  // Its value words, separated by blanks.
  const char *Values = "";
  // The program's grouping of its switches (the main program's
  // TSwitchGroup). Of the switches of one group that a line gives, the one
  // first in the table is acted on.
  int Group = 0;
  // Another spelling of the switch named here ("minimize" of "minimise").
  const char *SameAs = nullptr;
  // Given twice with two different values it asks for two things.
  bool Once = false;
  // Words after its value are taken and do nothing ("-jumplist web x").
  bool ThenWords = false;
};

// A program's command line: its switches, and the words a starter may put
// first (the updater's mark on the main program's line, a restart's marker).
struct TCommandLineGrammar {
  std::span<const TSwitchRule> Switches;
  QStringList FirstWords;
  // Words that are no switch are the program's own arguments (the help
  // viewer's page), taken as they are.
  bool PlainWords = false;
};

enum class TCommandLineFaultKind {
  None,
  DashLike,      // a word that begins with a dash-like character ("—exit")
  UnknownSwitch, // a word beginning with "-" that is no switch of the program
  StrayWord,     // a word that follows no switch that takes it ("/runprofile")
  NoName,        // a run or profile switch without a name after it (or a blank one)
  NoValue,       // a switch that takes a value stands without one
  BadValue,      // a switch's value is none of the words it takes
  Conflict,      // one switch given twice for two values
};
struct TCommandLineFault {
  TCommandLineFaultKind Kind = TCommandLineFaultKind::None;
  QString Word;  // the word at fault, as written (a switch with its value for a conflict)
  QString Other; // DashLike: its first character; BadValue: the value words; Conflict: the
                 // earlier switch
  explicit operator bool() const { return Kind != TCommandLineFaultKind::None; }
};

// The rule of Parameter ("-" and a word of the table, without regard to
// case), or none.
const TSwitchRule *FindSwitch(const TCommandLineGrammar &Grammar, const QString &Parameter);

// A switch may be written with two dashes, as Linux tools take their
// switches: "--exit" is "-exit". Each parameter that is a switch of the
// grammar after two dashes loses one; every other parameter stays as it is,
// and so does every word after a switch that takes the rest of the line.
QStringList NormaliseSwitches(const QStringList &Parameters, const TCommandLineGrammar &Grammar);

// The first fault of a command line (after NormaliseSwitches), or none.
TCommandLineFault CheckCommandLine(const QStringList &Parameters,
                                   const TCommandLineGrammar &Grammar);

// Writes the one line that names the fault (in the start-up texts'
// language) to the error output; returns the status to end with, 2.
int RefuseCommandLine(const TCommandLineFault &Fault);
