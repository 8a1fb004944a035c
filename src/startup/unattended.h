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

// Called by every program's entry before its QApplication exists, whose own
// connection to an X server aborts the program where the server refuses it
// and hangs it where the server never answers. Unless QT_QPA_PLATFORM names
// a platform or a Wayland session is there (WAYLAND_DISPLAY): without
// DISPLAY, and with a DISPLAY whose X server does not take the program (it
// refuses, cannot be reached, or does not answer the connection set-up
// within a few seconds), the offscreen platform is chosen for the
// application object, and DISPLAY, XAUTHORITY and QT_QPA_PLATFORMTHEME
// leave the environment: nothing in the program and nothing it starts
// reaches that display (the programs it starts decide for themselves and
// find none). Where the server takes it, that connection is held until the
// application object has its own, and the offscreen platform stands behind
// the X one in case the server refuses the toolkit's connection after all.
// With a display, the session bus is settled too, for the whole process
// (platform::SettleSessionBusAddress): before any thread exists.
// Records whether the program runs without a display (offscreen or minimal
// platform); such a run keeps the platform's notices that it cannot do what
// only a screen does ("This plugin does not support raise()", "... setting
// window opacity") off the error output, which a scheduler mails.
void ChooseOffscreenPlatformWithoutDisplay();

// Writes the one line that says why a DISPLAY that is set was not used,
// once, in the start-up texts' language; nothing when none was set or it
// was used. Called by the start-up sequence: a program that cannot run
// without a window says so in its own line instead.
void ReportUnusableDisplay();

// The program runs without a display (recorded by the entry, and by the
// main program once its display's connection is lost; tests set it): on
// the offscreen platform, whether the entry chose it for want of a display
// or the user named it (QT_QPA_PLATFORM=offscreen). A program that is
// nothing but a window does not run there.
bool RunsWithoutDisplay();
void SetRunsWithoutDisplay(bool Value);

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

// Names on the error output each log that could not be written and each
// file of the program's own that could not be saved since the last call,
// with its cause (TLogWriteFailures). Returns whether there was any.
bool ReportUnwrittenFiles();
