// Volumes of an archive: plain reads and writes with a 1 MiB buffer, the
// sizes checked after the last part so a short write can never be mistaken
// for a finished split. Each part and the join file is a new file of the
// folder the run holds, named only once it is complete and on disk.
#include "engine/file_splitter.h"

#include "platform/file_copy.h"

#include <QtGlobal>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr qint64 kBufferSize = 1048576;

QByteArray PartBaseName(const QByteArray &FileName) {
  const QByteArray name = FileName.mid(FileName.lastIndexOf('/') + 1);
  const int dot = name.lastIndexOf('.');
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

// Something other than a regular file holds Name in the folder.
bool HeldByNonFile(int Dir, const QByteArray &Name) {
  struct stat st {};
  return ::fstatat(Dir, Name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode);
}

// Removes the regular files "Base.NNN" numbered above Count that an earlier
// split of a larger archive of the same name left in the folder.
void RemoveStaleParts(int Dir, const QByteArray &FileName, int Count) {
  const QByteArray prefix = PartBaseName(FileName) + '.';
  const int listFd = ::openat(Dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listFd < 0)
    return;
  DIR *folder = ::fdopendir(listFd);
  if (!folder) {
    ::close(listFd);
    return;
  }
  std::vector<QByteArray> stale;
  while (const dirent *de = ::readdir(folder)) {
    const QByteArray name(de->d_name);
    if (!name.startsWith(prefix))
      continue;
    const QByteArray digits = name.mid(prefix.size());
    bool isNumber = false;
    const int number = digits.toInt(&isNumber);
    if (isNumber && number > Count && !digits.startsWith('+') &&
        SplitPartName(FileName, number) == name)
      stale.push_back(name);
  }
  ::closedir(folder);
  for (const QByteArray &name : stale) {
    struct stat st {};
    if (::fstatat(Dir, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
      ::unlinkat(Dir, name.constData(), 0);
  }
}

// Removes the regular file Name of the folder (a join file of an earlier
// split that no longer joins what is there).
void RemoveFileAt(int Dir, const QByteArray &Name) {
  struct stat st {};
  if (::fstatat(Dir, Name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
    ::unlinkat(Dir, Name.constData(), 0);
}

// Writes Data as the new file Name of the folder; false with errno set.
bool WriteNewFile(int Dir, const QByteArray &Name, const QByteArray &Data) {
  platform::NewFileAt file;
  return file.Open(Dir) && WriteAll(file.Fd(), Data.constData(), Data.size()) && file.Commit(Name);
}

// The one line that joins the parts back into FileName.
QByteArray JoinBatchLine(const QByteArray &FileName, const std::vector<QByteArray> &Parts) {
  QByteArray line = "copy /b ";
  for (size_t i = 0; i < Parts.size(); ++i) {
    if (i > 0)
      line += " + ";
    line += '"' + Parts[i] + '"';
  }
  return line + "  \"" + FileName + "\"\r\n";
}

} // namespace

QByteArray SplitPartName(const QByteArray &FileName, int Number) {
  QByteArray number = QByteArray::number(Number);
  while (number.size() < 3)
    number.prepend('0');
  return PartBaseName(FileName) + '.' + number;
}

TSplitResult SplitFileParts(const TRunPlace &Archive, qint64 PartSize) {
  TSplitResult result;
  if (!Archive.Ok() || Archive.Name.isEmpty() || PartSize <= 0)
    return result;
  const int dir = Archive.Dir();
  const int fd = ::openat(dir, Archive.Name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0)
    return result;
  struct stat archive {};
  if (::fstat(fd, &archive) != 0 || !S_ISREG(archive.st_mode) || archive.st_size <= PartSize) {
    ::close(fd);
    return result;
  }
  const qint64 size = archive.st_size;
  const qint64 count = (size + PartSize - 1) / PartSize;
  const QByteArray folder =
      Archive.Path.left(qMax(1, Archive.Path.size() - Archive.Name.size() - 1));
  const auto pathOf = [&](const QByteArray &Name) {
    return PathText(folder == "/" ? "/" + Name : folder + '/' + Name);
  };

  std::vector<QByteArray> names;
  for (qint64 number = 1; number <= count; ++number)
    names.push_back(SplitPartName(Archive.Name, static_cast<int>(number)));
  const QByteArray batch = Archive.Name + ".bat";
  // Nothing is written when one of the names cannot be ours.
  std::vector<QByteArray> ours = names;
  ours.push_back(batch);
  for (const QByteArray &name : ours) {
    if (HeldByNonFile(dir, name)) {
      ::close(fd);
      result.Code = platform::kErrorNameTaken;
      result.FailedName = name;
      return result;
    }
  }

  std::vector<char> buffer(static_cast<size_t>(kBufferSize));
  int error = 0;
  qint64 total = 0;
  std::vector<QByteArray> written;
  for (qint64 number = 1; number <= count && error == 0; ++number) {
    const QByteArray &name = names[static_cast<size_t>(number - 1)];
    platform::NewFileAt part;
    if (!part.Open(dir)) {
      error = errno;
      result.FailedName = name;
      break;
    }
    qint64 left = number < count ? PartSize : size - PartSize * (count - 1);
    while (left > 0) {
      const ssize_t got = ::read(fd, buffer.data(), static_cast<size_t>(qMin(left, kBufferSize)));
      if (got < 0 && errno == EINTR)
        continue;
      if (got <= 0) {
        error = got < 0 ? errno : EIO;
        result.FailedName = Archive.Name;
        break;
      }
      if (!WriteAll(part.Fd(), buffer.data(), got)) {
        error = errno;
        result.FailedName = name;
        break;
      }
      left -= got;
    }
    struct stat st {};
    if (error == 0 && ::fstat(part.Fd(), &st) != 0)
      error = errno;
    if (error == 0 && !part.Commit(name)) {
      error = errno;
      result.FailedName = name;
    }
    if (error == 0) {
      written.push_back(name);
      total += st.st_size;
    }
  }
  ::close(fd);
  result.Code = error;
  result.Complete = error == 0 && static_cast<qint64>(written.size()) == count && total == size;
  if (!result.Complete) {
    // The parts written so far cannot rebuild the archive. They replaced
    // parts of an earlier split of the same name, so that split's join file
    // names parts that are gone: it goes too.
    for (const QByteArray &name : written)
      ::unlinkat(dir, name.constData(), 0);
    if (!written.empty())
      RemoveFileAt(dir, batch);
    if (result.Code == 0)
      result.Code = EIO;
    return result;
  }
  RemoveStaleParts(dir, Archive.Name, static_cast<int>(count));
  // A join file that cannot be written is left out: the parts join as well
  // by hand. An earlier one would name the parts of another split.
  if (!WriteNewFile(dir, batch, JoinBatchLine(Archive.Name, names)))
    RemoveFileAt(dir, batch);
  for (const QByteArray &name : written)
    result.Parts.append(pathOf(name));
  return result;
}
