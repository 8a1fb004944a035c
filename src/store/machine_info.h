// What the option defaults and gates learn about the computer: processor
// count and clock, the 64-bit flag and the language of the user's locale.
// They come through one replaceable provider, so the settings load reads the
// same values in every test whatever machine runs it.
#pragma once

#include "shared/diff_variables.h"

#include <QString>
#include <memory>

class TMachineInfoProvider {
public:
  virtual ~TMachineInfoProvider() = default;
  // Logical processors as the system reports them (may be 0 or negative).
  virtual int LogicalProcessorCount() const = 0;
  // The operating system runs on a 64-bit architecture.
  virtual bool Is64BitSystem() const = 0;
  // ISO 639 name of the user's locale language ("de"); empty when unknown.
  virtual QString LocaleLanguageName() const = 0;
};

// The system's own answers: idealThreadCount,
// QSysInfo's architecture (x86_64 and arm64 count), QLocale::system().
class TSystemMachineInfo : public TMachineInfoProvider {
public:
  int LogicalProcessorCount() const override;
  bool Is64BitSystem() const override;
  QString LocaleLanguageName() const override;
};

// The provider in use; the system's until a test installs another
// (test_seams.h).
std::shared_ptr<const TMachineInfoProvider> MachineInfo();

// Logical processors as a 16-bit value; 1 when that is not positive.
int GetProcessorCount();
// True on a 64-bit operating system.
bool IsWindows64Bit();
// The member name of an architecture ("x86", "x64").
QString ArchitectureName(TArchitectureList Architecture);
// The language whose code equals Code ("DE" ... "RO"), else Default.
TLanguageList LanguageFromCode(const QString &Code, TLanguageList Default);
