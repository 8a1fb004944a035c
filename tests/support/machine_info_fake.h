// A computer whose facts a test chooses: processor count and clock, the
// 64-bit flag and the locale's language, installed as the machine-info
// provider for as long as a scope holds it, so no test sees the machine
// that runs it.
#pragma once

#include "store/machine_info.h"
#include "store/test_seams.h"

#include <QString>

#include <memory>

class TFakeMachineInfo : public TMachineInfoProvider {
public:
  int Processors = 8;
  bool Is64Bit = true;
  QString Language = QStringLiteral("en_GB");

  int LogicalProcessorCount() const override { return Processors; }
  bool Is64BitSystem() const override { return Is64Bit; }
  QString LocaleLanguageName() const override { return Language; }
};

namespace testsupport {

// Installs a fake machine with Processors logical processors; the system's
// own answers come back when the scope ends.
class TFakeMachineScope {
public:
  explicit TFakeMachineScope(int Processors) : FMachine(std::make_shared<TFakeMachineInfo>()) {
    FMachine->Processors = Processors;
    SetMachineInfoProvider(FMachine);
  }
  ~TFakeMachineScope() { SetMachineInfoProvider(nullptr); }
  TFakeMachineScope(const TFakeMachineScope &) = delete;
  TFakeMachineScope &operator=(const TFakeMachineScope &) = delete;

  TFakeMachineInfo &Machine() { return *FMachine; }

private:
  std::shared_ptr<TFakeMachineInfo> FMachine;
};

} // namespace testsupport
