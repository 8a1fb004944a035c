// The record holds one line "key=value" per part of the rotation; paths
// and names are percent-encoded, so any bytes of them survive.
#include "engine/rotation_record.h"

#include "engine/archive_in_progress.h"
// by path: the record of the open rotation, in the settings folder
#include "shared/by_path.h"
#include "shared/logs.h"
#include "shared/startup_state.h"

#include <QList>

namespace {

// Gives device and inode in decimal with a colon between, so device 2049 and inode 131 become
// "2049:131", the form ParseIdentity splits again.
QByteArray IdentityText(const platform::FileIdentity &Identity) {
  return QByteArray::number(Identity.Device) + ':' + QByteArray::number(Identity.Inode);
}

// Anything but two parts leaves both flags false and so fails, as does a part that is no number.
// Identity may be partly overwritten by then, so use it only on true.
bool ParseIdentity(const QByteArray &Text, platform::FileIdentity &Identity) {
  const QList<QByteArray> parts = Text.split(':');
  bool device = false;
  bool inode = false;
  if (parts.size() == 2) {
    Identity.Device = parts[0].toULongLong(&device);
    Identity.Inode = parts[1].toULongLong(&inode);
  }
  return device && inode && Identity.Known();
}

} // namespace

bool RecordProfileRotation(const TProfileData &Profile, const TRecordedRotation &Rotation) {
  const QString record = ProfileRecordFile(Profile, RotationInProgressFileName);
  // Returns without a log line, unlike a failed write below.
  if (record.isEmpty() || StartUpState().ReadOnlyMode)
    return false;
  // Encoding turns "/", "=" and line breaks in a path into %XX, so a value can't end its line
  // early.
  const QByteArray text = "base=" + Rotation.Base.toPercentEncoding() + "\r\n" +
                          "base-folder=" + IdentityText(Rotation.BaseIdentity) + "\r\n" +
                          "retired=" + Rotation.Name.toPercentEncoding() + "\r\n" +
                          "retired-folder=" + IdentityText(Rotation.Identity) + "\r\n" +
                          "count=" + QByteArray::number(Rotation.Count) + "\r\n";
  // by path: the profile's record in the settings folder
  if (platform::AtomicWriteFile(record, text))
    return true;
  TLogsExceptions::WriteExceptionLog(
      QStringLiteral("Could not record the rotation of the backup directories in \"%1\"")
          .arg(record),
      true);
  return false;
}

// A damaged record gives none just as a missing one does; BeginRunVersions then forgets it.
std::optional<TRecordedRotation> RecordedProfileRotation(const TProfileData &Profile) {
  const QString record = ProfileRecordFile(Profile, RotationInProgressFileName);
  QByteArray bytes;
  // by path: the profile's record in the settings folder
  if (record.isEmpty() || !TFilesUtils::FileExists(record) ||
      !TFilesUtils::ReadFileBytes(record, bytes))
    return std::nullopt;
  TRecordedRotation rotation;
  int parts = 0;
  for (const QByteArray &line : bytes.split('\n')) {
    // Drops the "\r" that splitting at "\n" leaves behind.
    const QByteArray text = line.trimmed();
    const qsizetype equals = text.indexOf('=');
    // Skips the empty piece after the last line break (-1) and a line without a key (0).
    if (equals <= 0)
      continue;
    const QByteArray key = text.left(equals);
    const QByteArray value = text.mid(equals + 1);
    // Starts false on each line, so an unknown key isn't counted.
    bool ok = false;
    if (key == "base") {
      rotation.Base = QByteArray::fromPercentEncoding(value);
      // The trailing "/" matters because the settling appends the name directly to Base.
      ok = rotation.Base.startsWith('/') && rotation.Base.endsWith('/');
    } else if (key == "base-folder") {
      ok = ParseIdentity(value, rotation.BaseIdentity);
    } else if (key == "retired") {
      rotation.Name = QByteArray::fromPercentEncoding(value);
      // A "/" would let the name lead below or out of the base folder it is looked up in.
      ok = !rotation.Name.isEmpty() && !rotation.Name.contains('/');
    } else if (key == "retired-folder") {
      ok = ParseIdentity(value, rotation.Identity);
    } else if (key == "count") {
      rotation.Count = value.toInt(&ok);
      // The settling casts Count to quint8, where 256 would become 0.
      ok = ok && rotation.Count >= 1 && rotation.Count <= 255;
    }
    if (ok)
      ++parts;
  }
  // A record cut short, or with one of its five values damaged, ends below 5 and is dropped whole.
  if (parts != 5)
    return std::nullopt;
  return rotation;
}

// Also called when there is no record, which is then simply no work.
void ForgetProfileRotation(const TProfileData &Profile) {
  const QString record = ProfileRecordFile(Profile, RotationInProgressFileName);
  // by path: the profile's record in the settings folder
  if (!record.isEmpty() && !StartUpState().ReadOnlyMode && TFilesUtils::FileExists(record))
    RemoveProfileRecord(record);
}
