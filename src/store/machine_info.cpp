// The system's machine facts and the helpers that shape them for the options.
// The processor clock comes from "/proc/cpuinfo" (x86) or from cpufreq (ARM
// and others), which is where Linux reports it.
#include "store/machine_info.h"

#include "store/test_seams.h"

#include <QLocale>
#include <QSysInfo>
#include <QThread>
#include <mutex>

namespace {

std::mutex gProviderMutex;
std::shared_ptr<const TMachineInfoProvider> gProvider;

} // namespace

int TSystemMachineInfo::LogicalProcessorCount() const {
  return QThread::idealThreadCount();
}

bool TSystemMachineInfo::Is64BitSystem() const {
  const QString arch = QSysInfo::currentCpuArchitecture();
  return arch == QLatin1String("x86_64") || arch == QLatin1String("arm64");
}

QString TSystemMachineInfo::LocaleLanguageName() const {
  const QString name = QLocale::system().name();
  return name == QLatin1String("C") ? QString() : name;
}

std::shared_ptr<const TMachineInfoProvider> MachineInfo() {
  static const auto systemInfo = std::make_shared<const TSystemMachineInfo>();
  std::lock_guard<std::mutex> lock(gProviderMutex);
  return gProvider ? gProvider : systemInfo;
}

void SetMachineInfoProvider(std::shared_ptr<const TMachineInfoProvider> Provider) {
  std::lock_guard<std::mutex> lock(gProviderMutex);
  gProvider = std::move(Provider);
}

int GetProcessorCount() {
  const int count = static_cast<qint16>(MachineInfo()->LogicalProcessorCount());
  return count > 0 ? count : 1;
}

bool IsWindows64Bit() {
  return MachineInfo()->Is64BitSystem();
}

QString ArchitectureName(TArchitectureList Architecture) {
  return EnumToName(Architecture);
}

TLanguageList LanguageFromCode(const QString &Code, TLanguageList Default) {
  for (int i = 0; i < EnumCount<TLanguageList>(); ++i)
    if (EnumNameByOrdinal<TLanguageList>(i) == Code)
      return static_cast<TLanguageList>(i);
  return Default;
}
