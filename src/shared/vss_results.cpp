// Result texts of the shadow-copy service codes. The table keeps the service's
// own wording, typing slips included, because users search for it.
#include "shared/vss_results.h"

#include <QHash>

namespace {

// Turns result codes into English text and raises failed calls as exceptions. Two constant tables
// back the lookups: VssErrorText tries the service table first, then hands codes of the Win32
// facility to Win32ErrorText, which has its own table and a numeric fallback. CheckVssResult
// builds on both: it logs a failed code and throws EOleSysError with the call's name and text. An
// EOleSysError made without a message finds its own text, reading small numbers as Win32 errors.
// The functions keep no changing state, so they need no order of calls.
struct CodeText {
  // Holds a full 32-bit HRESULT in kVssTexts but a bare Win32 number in kWin32Texts, so a code
  // must be searched for in the table of its own kind.
  std::uint32_t Code;
  // Points at a string literal, so nothing is freed. The lookups convert it with fromLatin1, so
  // keep new texts to ASCII: a multi-byte UTF-8 character would come out as several wrong ones.
  const char *Text;
};

// Searched from top to bottom for an exact match, so order is free as long as codes stay unique;
// of two equal codes the lower entry would never be found. An entry of the form 0x8007xxxx takes
// precedence over the Win32 text: 0x8007000E gives "Ran out of memory", not the wording
// kWin32Texts has for 14.
const CodeText kVssTexts[] = {
    {0x00042309u, "VSS: asynchronous operation is pending"},
    {0x0004230Au, "VSS: asynchronous operation has completed"},
    {0x0004230Bu, "VSS: asynchronous operation has been cancelled"},
    {0x00000000u, "Operation succeeded"},
    {0x00000001u, "Operation succeeded but returned \"FALSE\""},
    {0x80004001u, "Not implemented"},
    {0x8000FFFFu, "Catastrophic failure"},
    {0x8007000Eu, "Ran out of memory"},
    {0x80010119u, "Security must be initialized before any interfaces are marshalled or "
                  "unmarshalled. It cannot be changed once initialized."},
    {0x8001011Au, "No security packages are installed on this machine or the user is not logged on "
                  "or there are no compatible security packages between the client and server."},
    {0x80042301u, "VSS: called function was in incorrect state"},
    {0x80042302u, "VSS: an unexpected error was encountered"},
    {0x80042303u, "VSS: provider has already been registered"},
    {0x80042304u, "VSS: provider is not registered"},
    {0x80042306u, "VSS: provider had an error"},
    {0x80042307u, "VSS: provider is currently in use"},
    {0x80042308u, "VSS: specified object was not found"},
    {0x8004230Cu, "VSS: specified volume is not supported"},
    {0x8004230Du, "VSS: object already exists."},
    {0x8004230Eu, "VSS: provider does not support the specified volume"},
    {0x8004230Fu, "VSS:  unexpected provider error"},
    {0x80042310u, "VSS: XML document is invalid"},
    {0x80042311u, "VSS: XML document is invalid"},
    {0x80042312u, "VSS: maximum number of volumes reached"},
    {0x80042313u, "VSS: provider timed out while flushing data"},
    {0x80042314u, "VSS: provider timed out while holding writes"},
    {0x80042315u, "VSS: problems while sending events to writers"},
    {0x80042316u, "VSS: Another shadow copy creation is already in progress"},
    {0x80042317u, "VSS: maximum number of shadow copies reached"},
    {0x80042318u, "VSS: problem occurred while trying to contact writers"},
    {0x80042319u, "VSS: writer did not respond to a GatherWriterStatus"},
    {0x8004231Au, "VSS: writer has already successfully called the Subscribe function"},
    {0x8004231Bu, "VSS: provider does not support the specified shadow copy type"},
    {0x8004231Du, "VSS: specified shadow copy storage association is in use"},
    {0x8004231Eu, "VSS: Maximum number of shadow copy storage associations already reached"},
    {0x8004231Fu, "VSS: Insufficient storage available"},
    {0x80042320u, "VSS: No shadow copies were successfully imported"},
    {0x80042321u, "VSS: Some shadow copies were not successfully imported"},
    {0x80042322u, "VSS: maximum number of remote machines has been reached."},
    {0x80042323u, "VSS: remote server is unavailable"},
    {0x80042324u, "VSS: that does not support remote shadow-copy creation"},
    {0x80042325u, "VSS: revert is currently in progress"},
    {0x80042326u, "VSS: volume being reverted was lost during revert"},
    {0x80042327u, "VSS: reboot is required after this operation"},
    {0x80042328u, "VSS: timeout occurred while freezing a transaction manager"},
    {0x80042329u, "VSS: Too much time elapsed between freezing and thawing"},
    {0x8004232Au, "VSS: operation would overwrite a volume that is not explicitly selected"},
    {0x8004232Bu, "VSS: shadow copy ID was not found"},
    {0x8004232Cu, "VSS: specified volume is nested too deeply"},
    {0x8004232Du, "VSS: volume is not mounted on the local host"},
    {0x8004232Eu, "VSS: timeout occurred while preparing a cluster shared volume"},
    {0x800423F0u, "VSS: shadow-copy set contains only a subset of the volumes"},
    {0x800423F1u, "VSS: resource allocation failed"},
    {0x800423F2u, "VSS: timeout expired between Freeze and Thaw"},
    {0x800423F3u, "VSS: writer experienced a transient error"},
    {0x800423F4u, "VSS: writer experienced a non-transient error"},
    {0x800423F5u, "VSS: writer experienced an error while trying to recover"},
    {0x800423F6u, "VSS: break operation failed, partition identities could not be reverted"},
    {0x800423F7u, "VSS: version of hardware provider does not support this operation"},
    {0x800423F8u, "VSS: expected disk did not arrive in the system"},
    {0x800423F9u, "VSS: expected hidden volume did not arrive in the system"},
    {0x800423FAu, "VSS: expected volume did not arrive in the system"},
    {0x800423FBu, "VSS: autorecovery operation failed"},
    {0x800423FCu, "VSS: error processing the dynamic disks"},
    {0x800423FDu, "VSS: Rizero Components Document is non-transportable"},
    {0x800423FEu, "VSS: MBR signature or GPT ID could not be set"},
    {0x800423FFu, "VSS: LUN resynchronization operation could not be started"},
    {0x80042400u, "VSS: clustered disks could not be enumerated"},
    {0x80042401u, "VSS: too few disks on this computer"},
    {0x80042402u, "VSS: cannot create a disk on this computer needed to restore"},
    {0x80042403u,
     "VSS: computer needs to be restarted to finish preparing a hard disk for restore"},
    {0x80042404u, "VSS: backup failed due to a missing disk for a dynamic volume"},
    {0x80042405u, "VSS: Automated System Recovery failed"},
    {0x80042406u, "VSS: data disk is currently set as active in BIOS."},
    {0x80042407u, "VSS: disk that is set as active in BIOS is too small"},
    {0x80042408u, "VSS: failed to find enough suitable disks"},
    {0x80042409u, "VSS: writer status is not available"},
    {0x8004240Au, "critical dynamic disk is a Virtual Hard Disk"},
    {0x80042411u, "critical volume exists on a disk which cannot be backed up by ASR"},
    {0x80042412u, "No disk that can be used for recovering the system disk found"},
    {0x80042413u, "no fixed disk found that can be used to recreate volumes"},
    {0x80042414u, "no disk found which it can use for recreating volumes"},
    {0x80042415u, "Restore failed because a disk which was critical at backup is excluded"},
    {0x80042416u, "active system partition is hidden"},
};

// The Win32 messages that file-system and service calls of a snapshot run
// can end with; others fall back to their number.
const CodeText kWin32Texts[] = {
    {1, "Incorrect function."},
    {2, "The system cannot find the file specified."},
    {3, "The system cannot find the path specified."},
    {5, "Access is denied."},
    {6, "The handle is invalid."},
    {7, "The storage control blocks were destroyed."},
    {8, "Not enough memory resources are available to process this command."},
    {9, "The storage control block address is invalid."},
    {10, "The environment is incorrect."},
    {11, "An attempt was made to load a program with an incorrect format."},
    {12, "The access code is invalid."},
    {13, "The data is invalid."},
    {14, "Not enough memory resources are available to complete this operation."},
    {15, "The system cannot find the drive specified."},
    {19, "The media is write protected."},
    {21, "The device is not ready."},
    {32, "The process cannot access the file because it is being used by another process."},
    {33, "The process cannot access the file because another process has locked a portion of "
         "the file."},
    {50, "The request is not supported."},
    {87, "The parameter is incorrect."},
    {112, "There is not enough space on the disk."},
    {122, "The data area passed to a system call is too small."},
    {1223, "The operation was cancelled by the user."},
    {1460, "This operation returned because the timeout period expired."},
};

} // namespace

namespace {
// The system's message for a code raised without a message: a bare Win32
// number (a writer state) reads as that error, anything else by its table text.
QString SystemMessageOf(vss::HRESULT code) {
  // Unsigned, because a failure code has its top bit set and would be negative as a signed number,
  // while the range test and the tables work on values such as 0x80042301.
  const auto value = static_cast<std::uint32_t>(code);
  // Zero is left out so that it reads "Operation succeeded" from the service table. The range
  // matters for 1 as well: here it becomes "Incorrect function.", while VssErrorText would call it
  // a success that returned "FALSE".
  if (value > 0 && value < 0x10000)
    return Win32ErrorText(static_cast<int>(value));
  // Codes from 0x10000 upwards carry a facility or severity, which VssErrorText can take apart
  // itself.
  return VssErrorText(code);
}
} // namespace

// The base class is built before errorCode_ is set, so the text must come from the parameter, not
// the member. A message that is not empty is kept as given, and the code is stored in either case.
EOleSysError::EOleSysError(const QString &message, vss::HRESULT errorCode)
    : EVssException(message.isEmpty() ? SystemMessageOf(errorCode) : message),
      errorCode_(errorCode) {}

// Expects the bare number, not an HRESULT: 5 gives "Access is denied.", whereas 0x80070005 has to
// lose its upper half first, as VssErrorText does.
QString Win32ErrorText(int code) {
  for (const CodeText &entry : kWin32Texts)
    if (static_cast<int>(entry.Code) == code)
      return QString::fromLatin1(entry.Text);
  // Keeps the number visible for codes without an entry, so 1234 gives "Win32 error 1234" and the
  // result is never empty.
  return QStringLiteral("Win32 error %1").arg(code);
}

// Resolves in three steps: exact table entry, wrapped Win32 error, fixed unknown text. A bare
// Win32 number such as 5 has facility 0 and ends as unknown, which is why SystemMessageOf sorts
// those out beforehand.
QString VssErrorText(vss::HRESULT code) {
  const auto value = static_cast<std::uint32_t>(code);
  // Must run before the facility test, or the table's own text for 0x8007000E could not be
  // reached.
  for (const CodeText &entry : kVssTexts)
    if (entry.Code == value)
      return QString::fromLatin1(entry.Text);
  // The mask drops the severity bit and keeps the facility, where 7 means Win32. For 0x80070070
  // the upper half 0x8007 masks to 7 and the lower half is 0x70, or 112, giving "There is not
  // enough space on the disk."
  if (((value >> 16) & 0x7FF) == 7)
    return Win32ErrorText(static_cast<int>(value & 0xFFFF));
  // The text omits the code, so a caller that needs it must report it separately, as
  // CheckVssResult does with its hex line.
  return QStringLiteral("<Unknown error code>");
}

// States count from 1 while the array counts from 0, so state 9 reads index 8, "failed at freeze".
// The array order is therefore part of the mapping: inserting a text in the middle would shift the
// later states.
QString WriterStateText(int state) {
  static const char *const kTexts[] = {"Writer state : stable",
                                       "Writer state : waiting for freeze",
                                       "Writer state : waiting for thaw",
                                       "Writer state : waiting for post snapshot",
                                       "Writer state : waiting for backup complete",
                                       "Writer state : failed at identy",
                                       "Writer state : failed at prepare backup",
                                       "Writer state : failed at prepare snapshot",
                                       "Writer state : failed at freeze",
                                       "Writer state : failed at thaw",
                                       "Writer state : failed at post snapshot",
                                       "Writer state : failed at backup complete",
                                       "Writer state : failed at restore",
                                       "Writer state : failed at post restore"};
  // The upper bound equals the number of texts and must change along with the array, since a
  // larger one would read past its end.
  if (state >= 1 && state <= 14)
    return QString::fromLatin1(kTexts[state - 1]);
  // Zero, negative and too large states arrive here and keep their number, as in "Unknown
  // constant: 0".
  return QStringLiteral("Unknown constant: %1").arg(state);
}

// QUuid writes lower-case digits, so the result is raised to upper case; text compared with it
// must use the same case and braces. A null id still gives the full braced form with zeros.
QString GuidToString(const QUuid &guid) {
  return guid.toString(QUuid::WithBraces).toUpper();
}

// Pads to eight digits so that leading zeros survive: 0x0004230A becomes "0004230a". The digits
// are lower case and have no prefix; CheckVssResult adds the "$" itself.
QString HResultHex(vss::HRESULT code) {
  return QStringLiteral("%1").arg(static_cast<std::uint32_t>(code), 8, 16, QLatin1Char('0'));
}

// Returns normally unless the code is a failure, so informational codes with a clear severity bit,
// such as 0x0004230A for a completed operation, pass without a log line.
void CheckVssResult(vss::HRESULT code, const QString &context, const TOutputString &logger) {
  if (!vss::Failed(code))
    return;
  const QString name = context.isEmpty() ? QStringLiteral("<unknown>") : context;
  const QString text = VssErrorText(code);
  // An unset logger only skips the three lines; the exception is raised regardless. Logging comes
  // first because nothing after the throw would run.
  if (logger) {
    logger(QStringLiteral("ERROR : COM call \"%1\" failed.").arg(name));
    logger(QStringLiteral("- Returned HRESULT = $%1").arg(HResultHex(code)));
    logger(QStringLiteral("- Error text: %1").arg(text));
  }
  // The message is never empty, so EOleSysError keeps it instead of looking up its own. An empty
  // context and code 0x80042308 give "<unknown> (VSS: specified object was not found)", and the
  // code travels along for handlers.
  throw EOleSysError(name + " (" + text + ")", code);
}
