// Appends go straight to the end of the file (O_APPEND): a log entry is small
// and its file is never rewritten. Whole-file writes use the atomic save.
#include "shared/files_utils.h"

#include "platform/atomic_file.h"
#include "platform/descriptor_reserve.h"
#include "platform/last_error.h"
#include "platform/raw_names.h"
#include "shared/file_errors.h"
#include "shared/text_encoding.h"

#include <QHash>

#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The head of the file tells its encoding; an append never reads the whole
// file.
constexpr qint64 kEncodingScanBytes = 4 * 1024;

// The encoding found in a file whose head was whole, with the size the file
// had after this process's last append to it. While the size is that one,
// only appends happened since and the head, hence the encoding, is the same:
// a log that gets an entry at a time is not read again for each.
struct TKnownEncoding {
  qint64 Size = -1;
  TEncoding Encoding = TEncoding::UTF8;
};
std::mutex gKnownMutex;
QHash<QString, TKnownEncoding> gKnownEncodings;
constexpr int kKnownEncodingsKept = 64;

TEncoding AppendEncoding(const QString &FileName, qint64 &Size, bool &Exists, struct stat &St) {
  // One look at the file for all answers: a log gets many entries in a row.
  Exists = ::stat(StringToRawName(FileName).constData(), &St) == 0;
  Size = Exists ? static_cast<qint64>(St.st_size) : 0;
  {
    const std::lock_guard<std::mutex> lock(gKnownMutex);
    const auto it = gKnownEncodings.constFind(FileName);
    if (it != gKnownEncodings.constEnd() && it->Size == Size)
      return it->Encoding;
  }
  return DetectFileEncoding(FileName, TEncoding::UTF8, kEncodingScanBytes);
}

void RememberEncoding(const QString &FileName, qint64 SizeBefore, qint64 Written,
                      TEncoding Encoding) {
  const std::lock_guard<std::mutex> lock(gKnownMutex);
  if (SizeBefore < kEncodingScanBytes) {
    gKnownEncodings.remove(FileName);
    return;
  }
  if (gKnownEncodings.size() >= kKnownEncodingsKept && !gKnownEncodings.contains(FileName))
    gKnownEncodings.clear();
  gKnownEncodings.insert(FileName, {SizeBefore + Written, Encoding});
}

// The burst of appends this thread has open, the innermost when nested.
thread_local TAppendBurst::TFile *gBurst = nullptr;

} // namespace

// The file a burst holds open, and which file that is.
struct TAppendBurst::TFile {
  QString Name;
  int Fd = -1;
  dev_t Device = 0;
  ino_t Inode = 0;
  // The size the held file had after this burst's last entry, and the
  // encoding that entry found.
  qint64 Size = -1;
  TEncoding Found = TEncoding::UTF8;
  // Entries written without looking at the name are not told to the
  // process's record of known encodings one by one (a hash insert under a
  // lock for each); the burst's end tells it the last. Until then an append
  // outside the burst finds an older size there and reads the head again.
  bool Untold = false;

  // The held file is still linked and no one else appended to it since this
  // burst's last entry, and its head is long enough that no append changes
  // its encoding: its name need not be looked at again for the next entry.
  bool Unchanged() const {
    struct stat held {};
    return Fd >= 0 && Size >= kEncodingScanBytes && ::fstat(Fd, &held) == 0 && held.st_nlink > 0 &&
           held.st_size == Size;
  }

  // Writes through the held descriptor while the file found at the name (St,
  // when Exists) is the one held; opens the name again otherwise.
  bool Append(bool Exists, const struct stat &St, const QByteArray &Bytes) {
    if (Fd >= 0 && !(Exists && St.st_dev == Device && St.st_ino == Inode))
      Close();
    if (Fd < 0) {
      Fd = platform::OpenForAppend(Name);
      struct stat held {};
      if (Fd < 0 || ::fstat(Fd, &held) != 0) {
        Close();
        return false;
      }
      Device = held.st_dev;
      Inode = held.st_ino;
    }
    if (platform::AppendAll(Fd, Bytes))
      return true;
    Close();
    return false;
  }
  void Close() {
    if (Fd >= 0)
      ::close(Fd);
    Fd = -1;
  }
};

TAppendBurst::TAppendBurst(const QString &FileName)
    : FFile(std::make_unique<TFile>()), FOuter(gBurst) {
  FFile->Name = FileName;
  gBurst = FFile.get();
}

TAppendBurst::~TAppendBurst() {
  if (FFile->Untold)
    RememberEncoding(FFile->Name, FFile->Size, 0, FFile->Found);
  FFile->Close();
  gBurst = FOuter;
}

QString TFilesUtils::ToCrLf(const QString &Text) {
  // A log entry is mostly one line without a break of its own.
  if (!Text.contains(QLatin1Char('\r')) && !Text.contains(QLatin1Char('\n')))
    return Text;
  QString out;
  out.reserve(Text.size() + Text.size() / 32);
  for (qsizetype i = 0; i < Text.size(); ++i) {
    const QChar c = Text[i];
    if (c == '\r') {
      out += QLatin1String("\r\n");
      if (i + 1 < Text.size() && Text[i + 1] == '\n')
        ++i;
    } else if (c == '\n') {
      out += QLatin1String("\r\n");
    } else {
      out += c;
    }
  }
  return out;
}

namespace {

// A burst's entries name its file with the very string it was made with, so
// the comparison of their characters is mostly not needed.
bool SameName(const QString &A, const QString &B) {
  return (A.constData() == B.constData() && A.size() == B.size()) || A == B;
}

// Appends the bytes Make gives for the file's encoding (and whether the file
// exists) to the file.
template <typename TMake> bool AppendEncodedOnce(const QString &FileName, TMake Make) {
  // Logs grow for months and get an entry at a time.
  qint64 size = 0;
  bool exists = false;
  struct stat st {};
  TAppendBurst::TFile *burst = gBurst && SameName(gBurst->Name, FileName) ? gBurst : nullptr;
  TEncoding found = TEncoding::UTF8;
  const bool held = burst && burst->Unchanged();
  if (held) {
    exists = true;
    size = burst->Size;
    found = burst->Found;
    st.st_dev = burst->Device;
    st.st_ino = burst->Inode;
  } else {
    found = AppendEncoding(FileName, size, exists, st);
  }
  const QByteArray bytes = Make(found == TEncoding::UTF7 ? TEncoding::UTF8 : found, exists);
  if (!(burst ? burst->Append(exists, st, bytes) : platform::AppendToFile(FileName, bytes)))
    return false;
  if (burst) {
    burst->Size = size + bytes.size();
    burst->Found = found;
    burst->Untold = held;
  }
  if (!held)
    RememberEncoding(FileName, size, bytes.size(), found);
  return true;
}

// The same; a program at its limit of open files still writes its logs
// (what they say may be why a run failed): with the descriptors it holds
// back for that.
template <typename TMake> bool AppendEncoded(const QString &FileName, TMake Make) {
  if (AppendEncodedOnce(FileName, Make))
    return true;
  if (!platform::NoDescriptorLeft(platform::LastError()))
    return false;
  return platform::WithDescriptorReserve([&] { return AppendEncodedOnce(FileName, Make); });
}

QByteArray EncodedEntry(const QString &Text, TEncoding Encoding, bool Break) {
  const QString text =
      Break ? QStringLiteral("\r\n") + TFilesUtils::ToCrLf(Text) : TFilesUtils::ToCrLf(Text);
  // An ANSI file that cannot hold the text stays as it is rather than gain
  // question marks; the entry is written in UTF-8.
  if (Encoding == TEncoding::ANSI && !IsAnsiRepresentable(text))
    Encoding = TEncoding::UTF8;
  return EncodeText(text, Encoding);
}

} // namespace

bool TFilesUtils::AppendTextToFile(const QString &FileName, const QString &Text,
                                   bool BreakIfExists) {
  return AppendEncoded(FileName, [&](TEncoding Encoding, bool Exists) {
    return EncodedEntry(Text, Encoding, Exists && BreakIfExists);
  });
}

bool TFilesUtils::AppendUtf8ToFile(const QString &FileName, const QByteArray &Utf8,
                                   bool BreakIfExists) {
  return AppendEncoded(FileName, [&](TEncoding Encoding, bool Exists) -> QByteArray {
    const bool brk = Exists && BreakIfExists;
    if (Encoding != TEncoding::UTF8)
      return EncodedEntry(QString::fromUtf8(Utf8), Encoding, brk);
    if (!brk)
      return Utf8;
    QByteArray entry;
    entry.reserve(Utf8.size() + 2);
    entry.append("\r\n", 2);
    entry.append(Utf8);
    return entry;
  });
}

bool TFilesUtils::AppendUtf8EntryToFile(const QString &FileName, const QByteArray &BreakAndUtf8) {
  Q_ASSERT(BreakAndUtf8.startsWith("\r\n"));
  return AppendEncoded(FileName, [&](TEncoding Encoding, bool Exists) -> QByteArray {
    // The bytes after the break, without a copy: they live as long as the
    // caller's entry, longer than this append.
    const QByteArray utf8 =
        QByteArray::fromRawData(BreakAndUtf8.constData() + 2, BreakAndUtf8.size() - 2);
    if (Encoding != TEncoding::UTF8)
      return EncodedEntry(QString::fromUtf8(utf8), Encoding, Exists);
    return Exists ? BreakAndUtf8 : utf8;
  });
}

QString TFilesUtils::ReadTextFromFile(const QString &FileName) {
  const QByteArray bytes = ReadFileBytesOrRaise(FileName);
  // Bytes that are no clean UTF-8 are read again as ANSI.
  TEncoding encoding = DetectBytesEncoding(bytes, TEncoding::UTF8);
  return DecodeTextOrAnsi(bytes, encoding);
}
