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

// Called by a program's entry before its QApplication exists: without
// DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM the offscreen platform is
// chosen (a Qt GUI program would otherwise abort). Records whether the
// program runs without a display (offscreen or minimal platform).
void ChooseOffscreenPlatformWithoutDisplay();

// The program runs without a display (recorded by the entry; tests set it).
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
