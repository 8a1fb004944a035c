// A record of hooks reports each hook it declares, by whether it is set,
// and nothing else: a hook added to its list is walked from then on, and a
// member that is not the program's to install is left out. What installs
// hooks gives back what was there before, in the reverse order of making,
// and never takes back a member that is not its own.
#include "shared/hook_record.h"

#include "shared/startup_state.h"
#include "support/temp_tree.h"

#include <QString>
#include <QStringList>

#include <memory>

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

// A hook scope gives back the hooks as they were at its start, the one
// installed before it included; the members it does not own (a run's own
// hook, a test's switch) stay as the time in between left them. A whole
// scope gives back every member.
TEST(HookRecordTest, AScopeGivesBackTheHooksAndLeavesTheOtherMembers) {
  int earlier = 0;
  SampleHooks() = TSampleHooks();
  SampleHooks().Refresh = [&earlier] { ++earlier; };
  {
    THookScope<TSampleHooks> scope(SampleHooks());
    scope->Refresh = nullptr;
    scope->Window = reinterpret_cast<TWidgetLike *>(&earlier);
    SampleHooks().PerRun = [] {};
    SampleHooks().ManualTicks = true;
  }
  ASSERT_TRUE(SampleHooks().Refresh);
  SampleHooks().Refresh();
  EXPECT_EQ(earlier, 1);
  EXPECT_EQ(SampleHooks().Window, nullptr);
  EXPECT_TRUE(SampleHooks().PerRun);
  EXPECT_TRUE(SampleHooks().ManualTicks);
  {
    const TRestoreScope whole(SampleHooks());
    SampleHooks().ManualTicks = false;
    SampleHooks().PerRun = nullptr;
  }
  EXPECT_TRUE(SampleHooks().PerRun);
  EXPECT_TRUE(SampleHooks().ManualTicks);
  SampleHooks() = TSampleHooks();
}

void *GetSlot() {
  return gSlot;
}
void SetSlot(void *Value) {
  gSlot = Value;
}

// An installer's scopes end in the reverse order of their making: each
// hook is back before the object it called goes, and an adopted installer's
// scopes end in their place. A slot gets its earlier value, not nothing.
TEST(HookRecordTest, AnInstallersScopesEndInReverseOrder) {
  struct TTarget {
    explicit TTarget(QStringList &Log) : FLog(Log) {}
    ~TTarget() {
      FLog << QStringLiteral("target goes, hooked: %1").arg(bool(SampleHooks().Refresh));
    }
    QStringList &FLog;
  };
  QStringList log;
  int outer = 0;
  gSlot = &outer;
  SampleHooks() = TSampleHooks();
  {
    THookScopes scopes;
    TTarget *target = scopes.Own(std::make_unique<TTarget>(log));
    scopes.Hooks(SampleHooks()).Refresh = [target] { target->FLog << "refreshed"; };
    int inner = 0;
    THookScopes adopted;
    adopted.Slot<GetSlot, SetSlot>(&inner);
    scopes.Adopt(std::move(adopted));
    EXPECT_EQ(gSlot, &inner);
    scopes.Value(SampleHooks().ManualTicks) = true;
    SampleHooks().Refresh();
    scopes.End();
    EXPECT_EQ(gSlot, &outer);
    EXPECT_FALSE(SampleHooks().ManualTicks);
    log << "ended";
  }
  EXPECT_EQ(log, QStringList({"refreshed", "target goes, hooked: 0", "ended"}));
  gSlot = nullptr;
}

// Scopes over the same hooks that end out of order: the one made first
// ends while the later one is still in place. That is reported in the
// exceptions log (a build with assertions stops there); the later scope's
// hooks stay while it is in place, and once it ends the hooks are what they
// were before both. Scopes over other hooks may end in any order, and
// scopes that end in order write nothing.
TEST(HookRecordTest, AScopeEndedOutOfOrderIsReportedAndTheHooksStillComeBack) {
#ifndef QT_NO_DEBUG
  GTEST_SKIP() << "assertions are on: the report would stop the test";
#endif
  TempTree tree;
  const TRestoreScope state(StartUpState());
  StartUpState().SettingsFolder = tree.root() + "/";
  StartUpState().ReadOnlyMode = false;
  const auto reports = [&tree] {
    return QString::fromUtf8(tree.read("logs/system/exceptions.log"))
        .count(QStringLiteral("A hook scope ended while a scope made later"));
  };
  int first = 0, second = 0, third = 0;
  const auto which = [&](const std::function<void()> &Hook) {
    if (!Hook)
      return 0;
    const int before = first + 2 * second + 3 * third;
    Hook();
    return first + 2 * second + 3 * third - before;
  };
  const auto install = [](int &Counter) { return [&Counter] { ++Counter; }; };
  SampleHooks() = TSampleHooks();
  SampleHooks().Refresh = install(first);
  gSlot = &first;

  struct TCase {
    const char *Kind;
    std::function<std::shared_ptr<void>(int &)> Make;
    std::function<int()> Shown;
  } cases[] = {
      {"record's hooks",
       [&](int &Counter) {
         auto scope = std::make_shared<THookScope<TSampleHooks>>(SampleHooks());
         (*scope)->Refresh = install(Counter);
         return scope;
       },
       [&] { return which(SampleHooks().Refresh); }},
      {"whole value",
       [&](int &Counter) {
         auto scope = std::make_shared<TRestoreScope<std::function<void()>>>(SampleHooks().Refresh);
         SampleHooks().Refresh = install(Counter);
         return scope;
       },
       [&] { return which(SampleHooks().Refresh); }},
      {"slot",
       [&](int &Counter) { return std::make_shared<TSlotScope<GetSlot, SetSlot>>(&Counter); },
       [&] {
         return gSlot == &first ? 1 : gSlot == &second ? 2 : gSlot == &third ? 3 : 0;
       }},
  };
  int reported = reports();
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Kind);
    std::shared_ptr<void> early = c.Make(second);
    std::shared_ptr<void> late = c.Make(third);
    early.reset();
    EXPECT_EQ(reports(), ++reported);
    EXPECT_EQ(c.Shown(), 3) << "the later scope's hook stays while it is in place";
    late.reset();
    EXPECT_EQ(c.Shown(), 1) << "the hook from before both is back";

    early = c.Make(second);
    late = c.Make(third);
    late.reset();
    early.reset();
    EXPECT_EQ(c.Shown(), 1);
    EXPECT_EQ(reports(), reported) << "in order: nothing reported";
  }

  // Over other hooks the order does not matter.
  TSampleHooks other;
  auto onOther = std::make_shared<THookScope<TSampleHooks>>(other);
  auto onSample = std::make_shared<THookScope<TSampleHooks>>(SampleHooks());
  onOther.reset();
  onSample.reset();
  EXPECT_EQ(reports(), reported);
  SampleHooks() = TSampleHooks();
  gSlot = nullptr;
}

} // namespace
