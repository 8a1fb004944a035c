// The update notice pop-up as assistive technology meets it: its two links
// are found by the texts they show, and pressing one does what clicking it
// does - the first asks for the update, the second opens the change log.
#include "app/gui/update_available_popup.h"
#include "controls/control_accessibility.h"
#include "controls/kv_html_label.h"
#include "shared/desktop_services.h"
#include "shared/hook_record.h"
#include "store/option_records.h"
#include "support/wait_for.h"
#include "ui/info_windows.h"
#include "update/gui/update_available_content.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

QAccessibleInterface *FindByName(QAccessibleInterface *Root, const QString &Name) {
  if (Root == nullptr)
    return nullptr;
  if (Root->text(QAccessible::Name) == Name)
    return Root;
  for (int i = 0; i < Root->childCount(); ++i)
    if (QAccessibleInterface *found = FindByName(Root->child(i), Name))
      return found;
  return nullptr;
}

TEST(UpdateNoticeAccessTest, ThePopupsLinksAreFoundByTextAndPressedLikeAClick) {
  // As the program does before its first window.
  InstallControlAccessibility();
  QList<QUrl> opened;
  const TSlotScope<DesktopUrlOpener, SetDesktopUrlOpener> opener([&opened](const QUrl &Url) {
    opened << Url;
    return true;
  });
  // The notice takes its texts in the program's language.
  const TRestoreScope language(GeneralOptions.FLanguage);
  GeneralOptions.FLanguage = TLanguageList::EN;
  TFormUpdateAvailable popup;
  auto *content = new TUpdateAvailableContent;
  content->Load(0);
  QSignalSpy shown(&TInfoWindowEvents::Instance(), &TInfoWindowEvents::Shown);
  popup.ShowNotice(content);
  if (!popup.isVisible()) {
    ASSERT_TRUE(shown.wait(testsupport::kWaitLimitMs));
  }
  QSignalSpy updates(content, &TUpdateAvailableContent::UpdateRequested);
  QAccessibleInterface *root = QAccessible::queryAccessibleInterface(&popup);
  ASSERT_NE(root, nullptr);

  const struct {
    const char *Text;
    const char *Label;
    int Updates;
    int Opened;
  } links[] = {{"Download updates now", "KvLabel1", 1, 0},
               {"Open changelog in browser", "KvLabel2", 0, 1}};
  for (const auto &link : links) {
    SCOPED_TRACE(link.Text);
    QAccessibleInterface *found = FindByName(root, QLatin1String(link.Text));
    ASSERT_NE(found, nullptr) << "nothing reads " << link.Text;
    EXPECT_EQ(found->role(), QAccessible::Link);
    EXPECT_EQ(found->object(), popup.findChild<TKvHTMLLabel *>(QLatin1String(link.Label)));
    QAccessibleActionInterface *actions = found->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    updates.clear();
    opened.clear();
    actions->doAction(QAccessibleActionInterface::pressAction());
    const int pressedUpdates = int(updates.count());
    const QList<QUrl> pressedOpened = opened;
    EXPECT_EQ(pressedUpdates, link.Updates);
    EXPECT_EQ(pressedOpened.size(), link.Opened);

    // A click does the same.
    updates.clear();
    opened.clear();
    QTest::mouseClick(qobject_cast<QWidget *>(found->object()), Qt::LeftButton);
    EXPECT_EQ(int(updates.count()), pressedUpdates);
    EXPECT_EQ(opened, pressedOpened);
  }
  popup.HideNotice();
}

} // namespace
