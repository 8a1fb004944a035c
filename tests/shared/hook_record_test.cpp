// A record of hooks reports each hook it declares, by whether it is set,
// and nothing else: a hook added to its list is walked from then on, and a
// member that is not the program's to install is left out.
#include "shared/hook_record.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

struct TWidgetLike;

// clang-format off
#define KV_HOOKS_TSampleHooks(HOOK, MEMBER) \
  HOOK(std::function<void()>, Refresh) \
  HOOK(TWidgetLike *, Window) \
  MEMBER(std::function<void()>, PerRun) \
  MEMBER(bool, ManualTicks)
// clang-format on
struct TSampleHooks {
  KV_HOOK_RECORD(TSampleHooks)
};

KV_DEFINE_HOOK_RECORD(TSampleHooks, SampleHooks)

QStringList Walk(bool Set) {
  QStringList hooks;
  VisitHookRecords([&](const char *Record, const char *Hook, bool IsSet) {
    if (QLatin1String(Record) == QLatin1String("TSampleHooks") && IsSet == Set)
      hooks << QLatin1String(Hook);
  });
  return hooks;
}

TEST(HookRecordTest, TheProcessRecordReportsEveryHookAndNoOtherMember) {
  SampleHooks() = TSampleHooks();
  EXPECT_FALSE(SampleHooks().ManualTicks);
  EXPECT_EQ(Walk(false), QStringList({"Refresh", "Window"}));
  EXPECT_EQ(Walk(true), QStringList());

  SampleHooks().PerRun = [] {};
  SampleHooks().ManualTicks = true;
  EXPECT_EQ(Walk(false), QStringList({"Refresh", "Window"}));

  SampleHooks().Refresh = [] {};
  EXPECT_EQ(Walk(false), QStringList({"Window"}));
  EXPECT_EQ(Walk(true), QStringList({"Refresh"}));
  SampleHooks() = TSampleHooks();
}

void *gSlot = nullptr;
KV_REGISTER_HOOK_SLOT(SampleSlot, gSlot)

TEST(HookRecordTest, ASlotIsARecordOfOneHook) {
  const auto slot = [] {
    QStringList seen;
    VisitHookRecords([&](const char *Record, const char *Hook, bool IsSet) {
      if (QLatin1String(Record) == QLatin1String("SampleSlot"))
        seen << QStringLiteral("%1:%2").arg(QLatin1String(Hook)).arg(IsSet);
    });
    return seen;
  };
  EXPECT_EQ(slot(), QStringList({":0"}));
  int target = 0;
  gSlot = &target;
  EXPECT_EQ(slot(), QStringList({":1"}));
  gSlot = nullptr;
}

} // namespace
