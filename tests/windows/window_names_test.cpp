// Every window that a test can build (window_lists.h), checked for two
// controls under one name (shared_names.h).
#include "shared_names.h"
#include "window_lists.h"
#include "window_names_fixture.h"

#include <memory>

namespace {

void ExpectNoSharedNames(const std::vector<TWindowCase> &Windows) {
  for (const TWindowCase &window : Windows) {
    const std::unique_ptr<QWidget> built(window.Build());
    EXPECT_EQ(SharedNames(*built).join(", ").toStdString(), "") << window.Title;
  }
}

} // namespace

TEST_F(WindowNamesTest, NoTwoControlsOfAMainProgramWindowShareAName) {
  ExpectNoSharedNames(MainProgramWindows());
}

TEST_F(WindowNamesTest, NoTwoControlsOfAWindowOfTheOtherProgramsShareAName) {
  ExpectNoSharedNames(OtherProgramWindows(dir_.path()));
}
