// The update notice pop-up's head pictures come from the chosen icon pack's
// tray pictures: with the custom pack chosen, picture files in the program
// folder's "custom-icons/tray-windows" replace its options and close
// pictures each time it is shown; with any other pack they do nothing.
#include "app/gui/update_available_popup.h"
#include "shared/hook_record.h"
#include "shared/startup_state.h"
#include "support/wait_for.h"
#include "ui/icon_packs.h"
#include "ui/info_windows.h"
#include "update/gui/update_available_content.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class UpdateNoticeIconsTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    StartUpState().ProgramFolder = dir_.path() + "/";
  }
  // The pack in force has nothing to read it back by: the test leaves the
  // first one, the program's default, behind.
  void TearDown() override { SetIconPack(1); }
  void Picture(const QString &Name, QColor Colour) {
    const QString folder = dir_.path() + "/custom-icons/tray-windows/";
    ASSERT_TRUE(QDir().mkpath(folder));
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Colour);
    ASSERT_TRUE(image.save(folder + Name + ".png", "PNG"));
  }
  // The colour in the middle of a head picture of the shown notice.
  static QColor Centre(const QWidget &Popup, const char *Name) {
    const auto *label = Popup.findChild<QLabel *>(QLatin1String(Name));
    EXPECT_NE(label, nullptr) << Name;
    return label ? label->pixmap().toImage().pixelColor(8, 8) : QColor();
  }

  QTemporaryDir dir_;
  const TRestoreScope<TStartUpState> saved_{StartUpState()};
};

TEST_F(UpdateNoticeIconsTest, CustomTrayPicturesReachTheNoticesHead) {
  Picture("settings", Qt::red);
  Picture("close_window", Qt::blue);
  for (const int pack : {1, 7}) {
    SCOPED_TRACE(pack);
    SetIconPack(pack);
    TFormUpdateAvailable popup;
    auto *content = new TUpdateAvailableContent;
    content->Load(0);
    QSignalSpy shown(&TInfoWindowEvents::Instance(), &TInfoWindowEvents::Shown);
    popup.ShowNotice(content);
    if (!popup.isVisible()) {
      ASSERT_TRUE(shown.wait(testsupport::kWaitLimitMs));
    }
    const bool custom = pack == 7;
    EXPECT_EQ(Centre(popup, "Image2") == QColor(Qt::red), custom);
    EXPECT_EQ(Centre(popup, "InfoWindowCloseImage") == QColor(Qt::blue), custom);
    popup.HideNotice();
  }
}

} // namespace
