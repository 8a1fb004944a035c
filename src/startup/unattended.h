// Whether anyone can answer a question. A program started without any
// display (a scheduler, an ssh session, a service) runs on Qt's offscreen
// platform, where a window is never seen; a program told to end by itself
// ("-exit", or the mail sender's "-sendreport") runs for a script that does
// not wait on a person. Questions then take their default answer instead of
// waiting for ever: at once without a display, after the dialogue countdown
// otherwise, and their text goes to the standard error output so the caller
// can read why the program did what it did.
#pragma once

#include <QString>

// Called by every program's entry before its QApplication exists, which is
// what aborts when there is no display to reach. Unless QT_QPA_PLATFORM
// names a platform or a Wayland session is there (WAYLAND_DISPLAY): without
// DISPLAY, and with a DISPLAY whose X server takes no connection, the
// offscreen platform is chosen. Records whether the program runs without a
// display (offscreen or minimal platform); such a run keeps the platform's
// notices that it cannot do what only a screen does ("This plugin does not
// support raise()") off the error output, which a scheduler mails.
void ChooseOffscreenPlatformWithoutDisplay();

// The program runs without a display (recorded by the entry; tests set it).
bool RunsWithoutDisplay();
void SetRunsWithoutDisplay(bool Value);
// No display could be reached: the entry chose the offscreen platform
// itself. A platform the user named (QT_QPA_PLATFORM=offscreen) is a choice,
// not a missing display.
bool DisplayUnreachable();

// Whether an X server takes a connection at a DISPLAY: ":0", ":1.0" and
// "unix:0" at its socket in /tmp/.X11-unix (abstract or in the file
// system), "host:10.0" at TCP port 6000 + 10 of that host (an ssh
// forwarding). Unknown for a text that is no display.
enum class TDisplayAnswer { Answers, Silent, Unknown };
TDisplayAnswer XServerAnswers(const QString &Display);

// Nobody answers: no display, or a switch that makes the program end by
// itself.
bool StartUpUnattended();

// Seconds after which an unattended question takes its default answer: 0
// without a display, else the dialogue countdown ("msgboxcountdown", 30
// when it is not set). -1 when someone may answer.
int UnattendedAnswerSeconds();

// Writes a question's or an error's caption and text to the standard error
// output (unattended runs only).
void ReportUnattendedMessage(const QString &Caption, const QString &Text);
