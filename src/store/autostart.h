// "Start with the system": an XDG autostart entry for the main program,
// written when the option is on and removed when it is off.
#pragma once

#include <QString>

class TAutostart {
public:
  // "$XDG_CONFIG_HOME/autostart/kovra-rizero.desktop" ($HOME/.config when
  // XDG_CONFIG_HOME is unset or not absolute).
  static QString EntryFileName();
  // The entry's text for the program file ProgramPath.
  static QString EntryText(const QString &ProgramPath);
  // The value of "Exec=" that starts ProgramPath: the path quoted by the
  // Desktop Entry rules, then escaped as a string value.
  static QString QuoteExec(const QString &ProgramPath);
  // Writes (On) or removes the entry; true when the file is as asked.
  static bool Apply(bool On, const QString &ProgramPath);
};
