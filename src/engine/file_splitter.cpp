// Volumes of an archive: plain reads and writes with a 1 MiB buffer, the
// sizes checked after the last part so a short write can never be mistaken
// for a finished split.
#include "engine/file_splitter.h"
#include "shared/paths_utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr qint64 kBufferSize = 1048576;

qint64 SizeOf(const QByteArray &Path) {
  struct stat status {};
  return ::stat(Path.constData(), &status) == 0 ? static_cast<qint64>(status.st_size) : -1;
}

QString PartBaseName(const QString &FileName) {
  const QString name = QFileInfo(FileName).fileName();
  const int dot = name.lastIndexOf(QLatin1Char('.'));
  return dot > 0 ? name.left(dot) : name;
}

bool WriteAll(int Descriptor, const char *Data, qint64 Size) {
  qint64 written = 0;
  while (written < Size) {
    const ssize_t done = ::write(Descriptor, Data + written, static_cast<size_t>(Size - written));
    if (done < 0 && errno == EINTR)
      continue;
    if (done <= 0) {
      if (done == 0)
        errno = EIO;
      return false;
    }
    written += done;
  }
  return true;
}

// Removes "Base.NNN" parts numbered above Count that an earlier split of a
// larger archive of the same name left behind.
void RemoveStaleParts(const QString &Folder, const QString &FileName, int Count) {
  const QString prefix = PartBaseName(FileName) + QLatin1Char('.');
  const QDir folder(Folder);
  for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    if (!name.startsWith(prefix))
      continue;
    const QString digits = name.mid(prefix.size());
    bool isNumber = false;
    const int number = digits.toInt(&isNumber);
    if (!isNumber || number <= Count || digits.startsWith(QLatin1Char('+')) ||
        SplitPartName(FileName, number) != name)
      continue;
    QFile::remove(folder.filePath(name));
  }
}

} // namespace

QString SplitPartName(const QString &FileName, int Number) {
  return PartBaseName(FileName) + QLatin1Char('.') +
         QStringLiteral("%1").arg(Number, 3, 10, QLatin1Char('0'));
}

TSplitResult SplitFileParts(const QString &FileName, const QString &Folder, qint64 PartSize) {
  TSplitResult result;
  const QString file = FileName.trimmed();
  const QString folder = WithoutTrailingSlash(Folder.trimmed()).trimmed();
  if (file.isEmpty() || folder.isEmpty() || PartSize <= 0)
    return result;
  const QByteArray source = QFile::encodeName(file);
  const qint64 size = SizeOf(source);
  if (size <= PartSize)
    return result;

  const int fd = ::open(source.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    result.Code = errno;
    return result;
  }
  const qint64 count = (size + PartSize - 1) / PartSize;
  std::vector<char> buffer(static_cast<size_t>(kBufferSize));
  int error = 0;
  qint64 total = 0;
  for (qint64 number = 1; number <= count && error == 0; ++number) {
    const QString part = folder + QLatin1Char('/') + SplitPartName(file, static_cast<int>(number));
    const QByteArray partName = QFile::encodeName(part);
    const int out = ::open(partName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (out < 0) {
      error = errno;
      break;
    }
    result.Parts.append(part);
    qint64 left = number < count ? PartSize : size - PartSize * (count - 1);
    while (left > 0) {
      const ssize_t got = ::read(fd, buffer.data(), static_cast<size_t>(qMin(left, kBufferSize)));
      if (got < 0 && errno == EINTR)
        continue;
      if (got <= 0) {
        error = got < 0 ? errno : EIO;
        break;
      }
      if (!WriteAll(out, buffer.data(), got)) {
        error = errno;
        break;
      }
      left -= got;
    }
    if (error == 0 && ::fdatasync(out) != 0)
      error = errno;
    if (::close(out) != 0 && error == 0)
      error = errno;
    if (error == 0)
      total += SizeOf(partName);
  }
  ::close(fd);
  result.Code = error;
  result.Complete = error == 0 && result.Parts.size() == count && total == size;
  if (result.Complete) {
    RemoveStaleParts(folder, file, static_cast<int>(count));
    WriteJoinBatch(folder + QLatin1Char('/') + QFileInfo(file).fileName(), result.Parts);
  }
  return result;
}

int SplitFile(const QString &FileName, const QString &Folder, qint64 PartSize) {
  return SplitFileParts(FileName, Folder, PartSize).Code;
}

void WriteJoinBatch(const QString &FileName, const QStringList &Parts) {
  QStringList quoted;
  for (const QString &part : Parts)
    quoted.append(QLatin1Char('"') + QFileInfo(part).fileName() + QLatin1Char('"'));
  const QString line = QStringLiteral("copy /b ") + quoted.join(QStringLiteral(" + ")) +
                       QStringLiteral("  \"") + QFileInfo(FileName).fileName() +
                       QStringLiteral("\"\r\n");
  QSaveFile batch(FileName + QStringLiteral(".bat"));
  if (!batch.open(QIODevice::WriteOnly))
    return;
  batch.write(line.toUtf8());
  batch.commit();
}
