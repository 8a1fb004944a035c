// Library loading through the platform layer and the cluster helpers.
#include "shared/system_bindings.h"

#include "platform/dynamic_library.h"

#include <gtest/gtest.h>

// Loads shared libraries through the platform layer and asks the cluster helpers about local
// paths. A failed load or symbol lookup gives null and fills the error text, which the caller may
// leave out.
TEST(SystemBindings, LoadingAMissingLibraryGivesNullAndTheLoaderText) {
  QString error;
  EXPECT_EQ(nullptr, platform::OpenLibrary("/nonexistent/folder/7z.so", &error));
  EXPECT_TRUE(error.contains("7z.so")) << error.toStdString();
  EXPECT_EQ(nullptr, platform::OpenLibrary(""));
}

TEST(SystemBindings, LoadsALibraryAndFindsItsSymbols) {
  QString error;
  void *library = platform::OpenLibrary("libm.so.6", &error);
  ASSERT_NE(nullptr, library) << error.toStdString();
  EXPECT_TRUE(error.isEmpty());
  using CosFunction = double (*)(double);
  auto cosine = reinterpret_cast<CosFunction>(platform::LibrarySymbol(library, "cos"));
  // Stops the test here, as the next line calls through the pointer.
  ASSERT_NE(nullptr, cosine);
  EXPECT_DOUBLE_EQ(1.0, cosine(0.0));
  EXPECT_EQ(nullptr, platform::LibrarySymbol(library, "no_such_symbol_here", &error));
  EXPECT_FALSE(error.isEmpty());
}

TEST(SystemBindings, ClusterQueriesAnswerFalse) {
  // Starts non-empty to prove that a query answering false also clears its output.
  QString out = "x";
  EXPECT_FALSE(ClusterIsPathOnSharedVolume("/"));
  EXPECT_FALSE(ClusterGetVolumePathName("/etc/hosts", out));
  EXPECT_TRUE(out.isEmpty());
  out = "x";
  EXPECT_FALSE(ClusterGetVolumeNameForVolumeMountPoint("/", out));
  EXPECT_TRUE(out.isEmpty());
}
