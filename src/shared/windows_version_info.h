// The identity of the operating system, read once: the start-up sequence
// keeps one instance and takes the version index behind the program's version
// flags, the major version and the display name from it. On Linux the name
// comes from os-release and uname, and the index is the newest one, so every
// "newer than" test takes the modern code paths. The version-index table of
// the Windows family is kept as a pure function for a later Windows layer.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/os_identity.h"

// The version index; ordinals matter (start-up flags compare them).
enum TWindowsVersions {
  wvUnknown,
  wvWin95,
  wvWin95OSR2,
  wvWin95OSR21,
  wvWin95OSR25,
  wvWin98,
  wvWin98SE,
  wvWinME,
  wvWinNT31,
  wvWinNT35,
  wvWinNT351,
  wvWinNT4,
  wvWin2000,
  wvWinXP,
  wvWin2003,
  wvWinXP64,
  wvWin2003R2,
  wvWinVista,
  wvWinLonghorn,
  wvWinLHS,
  wvWinServer2008,
  wvWinServer2008R2,
  wvWindows7,
  wvWindows8,
  wvWindows81,
  wvWindows10
};

enum TWinEdition {
  weNil,
  weUnknown,
  weWinXPHome,
  weWinXPHomeN,
  weWinXPHomeK,
  weWinXPHomeKN,
  weWinXPProfessional,
  weWinXPProfessionalN,
  weWinXPProfessionalK,
  weWinXPProfessionalKN,
  weWinXPStarter,
  weWinXPFLP,
  weWinXPEmbedded,
  weWin2000Prof,
  weWebEdition,
  weStandard,
  weStandard_V,
  weStandardCore,
  weStandardCore_V,
  weEnterprise,
  weEnterprise_V,
  weEnterpriseCore,
  weEnterpriseCore_V,
  weDataCenter,
  weDataCenter_V,
  weDataCenterCore,
  weDataCenterCore_V,
  weClusterEdition,
  weServerForSBE,
  weSBS,
  weSBSPremEdit,
  weEBSManagement,
  weEBSMessaging,
  weEBSSecurity,
  weHyperV,
  weStorageEnterprise,
  weStorageExpress,
  weStorageStandard,
  weStorageWorkgroup,
  weWin2003KN,
  weWinHomeServer,
  weWorkstation,
  weServerCore,
  weServer,
  weAdvancedServer,
  weWinXPMCE,
  weWinXPMCE2004,
  weWinXPMCE2005,
  weWinXPTabletPC,
  weWinXPTabletPC2005,
  weVistaUnlicensed,
  weVistaStarter,
  weVistaHomeBasic,
  weVistaHomeBasicN,
  weVistaHomePremium,
  weVistaBusiness,
  weVistaBusinessN,
  weVistaEnterprise,
  weVistaUltimate,
  weWindows7Starter,
  weWindows7HomeBasic,
  weWindows7HomeBasicN,
  weWindows7HomePremium,
  weWindows7Business,
  weWindows7BusinessN,
  weWindows7Enterprise,
  weWindows7Ultimate,
  weWindows8ConsumerPreview,
  weWindows8CoreN,
  weWindows8CountrySpecific,
  weWindows8SingleLanguage,
  weWindows8Enterprise,
  weWindows8EnterpriseEvaluation,
  weWindows8Core,
  weWindows8Pro,
  weWindows81ConsumerPreview,
  weWindows81Core,
  weWindows81Pro,
  weWindows81Enterprise,
  weWindows81EnterpriseEvaluation,
  weWindows10Core,
  weWindows10ConsumerPreview,
  weWindows10Pro,
  weWindows10Education,
  weWindows10Enterprise,
  weWindows10EnterpriseEvaluation
};

enum TProcessorArchitecture { paUnknown, paAlpha, pax86, pax64, paIA64 };

enum TWinType { wtUnknown, wtWin32s, wtWin9x, wtWinNT };

// What the version query of the Windows family reports, as the table reads it.
struct TWindowsVersionQuery {
  TWinType Platform = wtWinNT;
  quint32 Major = 0;
  quint32 Minor = 0;
  quint32 Build = 0;
  quint32 BuildRevision = 0xFFFFFFFFu;
  // The service pack text (CSD version); 9x releases mark OSR2 and SE in it.
  QString CSDVersion;
  // Product type "workstation" (otherwise a server or domain controller).
  bool Workstation = true;
  bool IsX64 = false;
  // GetSystemMetrics(SM_SERVERR2) was non-zero.
  bool ServerR2 = false;
  // GetProductInfo answered.
  bool ProductInfoKnown = true;
};

struct TWindowsVersionName {
  TWindowsVersions Version = wvUnknown;
  // Ends in a blank, as every name part does; empty when not identified.
  QString BaseName;
  // The label a release build carries after the name ("(Update 1)").
  QString BuildLabel;
};

// The version index and base name of a Windows version query.
TWindowsVersionName DecodeWindowsVersion(const TWindowsVersionQuery &Query);

// Where the identity is read from; tests give their own files and uname values.
struct TOsIdentitySources {
  // Read in order; the first readable file that names the system wins.
  QStringList OsReleaseFiles{QStringLiteral("/etc/os-release"),
                             QStringLiteral("/usr/lib/os-release")};
  platform::TUnameInfo Uname;

  static TOsIdentitySources System();
};

class TWindowsVersionInfo {
public:
  TWindowsVersionInfo();
  explicit TWindowsVersionInfo(const TOsIdentitySources &Sources);

  quint8 MajorVersion() const { return FMajorVersion; }
  quint8 MinorVersion() const { return FMinorVersion; }
  quint32 BuildNumber() const { return FBuild; }
  quint32 BuildRevision() const { return FBuildRev; }
  QString ServicePack() const { return FServicePack; }
  QString ProcessorArchitectureEx() const { return FProcessorArchitectureEx; }
  // The full name; never empty on a working Linux system.
  QString WindowsVersionsString() const { return FFullName; }
  QString BuildLab() const { return FBuildLab; }
  QString BuildLabEx() const { return FBuildLabEx; }
  QString Codename() const { return FCodename; }
  quint8 ServicePackMajor() const { return FServicePackMajor; }
  quint8 ServicePackMinor() const { return FServicePackMinor; }
  bool IsBeta() const { return FIsBeta; }
  TWinType PlatformID() const { return FWinType; }
  TWindowsVersions WindowsVersion() const { return FWindowsVersion; }
  TWinEdition WindowsEdition() const { return FEdition; }
  TProcessorArchitecture ProcessorArchitecture() const { return FProcessorArchitecture; }

private:
  void Detect(const TOsIdentitySources &Sources);

  quint8 FMajorVersion = 255;
  quint8 FMinorVersion = 255;
  quint8 FServicePackMajor = 255;
  quint8 FServicePackMinor = 255;
  quint32 FBuild = 0xFFFFFFFFu;
  quint32 FBuildRev = 0xFFFFFFFFu;
  QString FServicePack;
  QString FProcessorArchitectureEx;
  QString FFullName;
  QString FBuildLab;
  QString FBuildLabEx;
  QString FCodename;
  bool FIsBeta = false;
  TProcessorArchitecture FProcessorArchitecture = paUnknown;
  TWinType FWinType = wtUnknown;
  TWindowsVersions FWindowsVersion = wvUnknown;
  TWinEdition FEdition = weNil;
};
