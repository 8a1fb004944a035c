// Digests in lower-case hexadecimal: known values, chunked files and open
// errors.
#include "shared/file_errors.h"
#include "shared/hashing_utils.h"
#include "support/temp_tree.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

TEST(HashingUtils, KnownDigests) {
  TempTree tree;
  const QString empty = tree.file("empty");
  const QString abc = tree.file("abc", "abc");
  // The 17 extra bytes keep the size off any round chunk boundary, so the last read is a short
  // one.
  const QString big = tree.sizedFile("big", 3 * 1024 * 1024 + 17);
  // With no data to read, the result must still be the finished digest of an empty input, not an
  // empty string.
  EXPECT_EQ("d41d8cd98f00b204e9800998ecf8427e", THashingUtils::GetFileMD5(empty));
  EXPECT_EQ("900150983cd24fb0d6963f7d28e17f72", THashingUtils::GetFileMD5(abc));
  EXPECT_EQ("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855",
            THashingUtils::GetFileSHA256(empty));
  EXPECT_EQ("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
            THashingUtils::GetFileSHA256(abc));
  // A file larger than one read chunk.
  const QByteArray bigBytes = tree.read("big");
  // The expected value is hashed in one piece from the bytes read back, so a chunk that was
  // skipped, repeated or padded would show as a difference.
  EXPECT_EQ(
      QString::fromLatin1(QCryptographicHash::hash(bigBytes, QCryptographicHash::Sha256).toHex()),
      THashingUtils::GetFileSHA256(big));
  EXPECT_EQ(
      QString::fromLatin1(QCryptographicHash::hash(bigBytes, QCryptographicHash::Md5).toHex()),
      THashingUtils::GetFileMD5(big));
}

TEST(HashingUtils, UnreadableFilesRaise) {
  TempTree tree;
  EXPECT_THROW(THashingUtils::GetFileMD5(tree.path("missing")), EFOpenError);
  EXPECT_THROW(THashingUtils::GetFileSHA256(tree.path("missing")), EFOpenError);
  tree.folder("folder");
  // EXPECT_THROW also accepts derived types, so this leaves open which kind of file error a folder
  // raises.
  EXPECT_THROW(THashingUtils::GetFileSHA256(tree.path("folder")), EFileError);
}
