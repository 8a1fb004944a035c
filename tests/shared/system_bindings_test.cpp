// Library loading, the temporary folder, volume identities and the cluster
// helpers.
#include "shared/system_bindings.h"

#include "platform/dynamic_library.h"
#include "platform/volumes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(SystemBindings, LoadingAMissingLibraryGivesNullAndTheLoaderText) {
  QString error;
  EXPECT_EQ(nullptr,
            LoadLibraryNoErrorBox("/nonexistent/folder/7z.so", SEM_NOOPENFILEERRORBOX, &error));
  EXPECT_TRUE(error.contains("7z.so")) << error.toStdString();
  EXPECT_EQ(nullptr, LoadLibraryNoErrorBox(""));
}

TEST(SystemBindings, LoadsALibraryAndFindsItsSymbols) {
  QString error;
  void *library = LoadLibraryNoErrorBox("libm.so.6", 0, &error);
  ASSERT_NE(nullptr, library) << error.toStdString();
  EXPECT_TRUE(error.isEmpty());
  using CosFunction = double (*)(double);
  auto cosine = reinterpret_cast<CosFunction>(platform::LibrarySymbol(library, "cos"));
  ASSERT_NE(nullptr, cosine);
  EXPECT_DOUBLE_EQ(1.0, cosine(0.0));
  EXPECT_EQ(nullptr, platform::LibrarySymbol(library, "no_such_symbol_here", &error));
  EXPECT_FALSE(error.isEmpty());
}

TEST(SystemBindings, TempDirectoryEndsWithASeparator) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray previous = qgetenv("TMPDIR");
  qputenv("TMPDIR", dir.path().toLocal8Bit());
  EXPECT_EQ(dir.path() + "/", GetTempDirectory());
  if (previous.isEmpty())
    qunsetenv("TMPDIR");
  else
    qputenv("TMPDIR", previous);
  EXPECT_TRUE(GetTempDirectory().endsWith('/'));
}

TEST(SystemBindings, VolumeIdentityNeedsAMountPointWithTrailingSeparator) {
  platform::VolumeSources sources;
  sources.MountInfoPath = QStringLiteral(KOVRA_FIXTURES_DIR "/volumes/mountinfo");
  platform::ScopedVolumeSources scoped(sources);
  EXPECT_EQ(QString("dev:8:1"), GetVolumeGuidName("/"));
  EXPECT_EQ(QString("dev:8:17"), GetVolumeGuidName("/kvfix/usb stick/"));
  EXPECT_EQ(QString(), GetVolumeGuidName("/kvfix/usb stick"));
  EXPECT_EQ(QString(), GetVolumeGuidName("/kvfix/usb stick/sub/"));
  EXPECT_EQ(QString(), GetVolumeGuidName(""));
}

TEST(SystemBindings, LiveRootFilesystemHasAnIdentity) {
  const QString identity = GetVolumeGuidName("/");
  EXPECT_TRUE(identity.startsWith("dev:")) << identity.toStdString();
  EXPECT_EQ(identity, GetVolumeGuidName("/"));
}

TEST(SystemBindings, ClusterQueriesAnswerFalse) {
  QString out = "x";
  EXPECT_FALSE(ClusterIsPathOnSharedVolume("/"));
  EXPECT_FALSE(ClusterGetVolumePathName("/etc/hosts", out));
  EXPECT_TRUE(out.isEmpty());
  out = "x";
  EXPECT_FALSE(ClusterGetVolumeNameForVolumeMountPoint("/", out));
  EXPECT_TRUE(out.isEmpty());
}
