// The file in which a start that stopped keeps the commands it had taken
// for the next start (see single_instance.h). It lies in the instance's
// folder, which is the user's own, but whatever stands at its name is
// looked at before it is believed: only a regular file of this user that
// nobody else may write is read, never through a link and never waiting (a
// FIFO there would hold the start before it listens), and it counts only
// where it was kept in this boot, by a start of this login, within the last
// hours, by a clock that has not gone back since (a file dated at the
// clock's zero, as archive tools and copies leave it, or ahead of the clock
// tells nothing of when it was kept).
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

// How long texts a stopped start kept are carried out by the next start.
inline constexpr qint64 kKeptTextsLifeSeconds = 3 * 60 * 60;

// The first frame of the kept texts' file: the boot and the login they were
// kept in ("kept boot=... session=..."), never a command text (those are
// quoted). The login is the runtime folder's own identity where the
// instance's folder is that folder ($XDG_RUNTIME_DIR, which the session
// manager makes at the login's first session and removes at its last
// logout, and which every start of the login shares, a terminal's and an
// autostart entry's alike, whatever session variables each was given);
// elsewhere (a folder of the temporary folder, which outlives every login)
// the kernel's audit session the process descends from.
QString KeptTextsStamp();

// What the next start found at the file's name.
struct TKeptTexts {
  // The frames after the stamp: the commands, each after its identity and
  // its mark where it has them.
  QStringList Texts;
  // Why they are not carried out (the system-log line of one of them);
  // empty when they are.
  std::function<QString(const QString &Text)> Refusal;
  // The system-log line of a file that was not read at all; empty when it
  // was read or none was there.
  QString NotRead;
};

// Takes the file Path: reads it where it may be believed, and removes what
// stood at its name (a link itself, never what it leads to) either way.
TKeptTexts TakeKeptTextsFile(const QString &Path, qint64 MaxBytes);
