// A settings folder of its own for each engine test, with the start-up state
// restored afterwards; a test may make a run active, whose session holds
// the run's state.
#pragma once

#include "engine/copy_process_vars.h"
#include "engine/gen_functions.h"
#include "engine/run_log.h"
#include "engine/run_records.h"
#include "engine/run_session.h"
#include "engine/statistics.h"
#include "shared/hook_record.h"
#include "shared/startup_state.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

class EngineTest : public ::testing::Test {
protected:
  void SetUp() override {
    StartUpState().SettingsFolder = tree_.folder("settings") + "/";
    StartUpState().ReadOnlyMode = false;
  }
  void TearDown() override { EndRun(); }
  QString settings() const { return StartUpState().SettingsFolder; }
  // A session of Profile made the active run, as a run does when it starts
  // (its copy of the profile is taken now); its lines go to runLog_.
  TRunSession &ActivateRun(TProfileData &Profile) {
    EndRun();
    // The lines stay the test's: the session only shares them.
    session_ = std::make_unique<TRunSession>(
        Profile, std::shared_ptr<TRunLogLines>(std::shared_ptr<TRunLogLines>(), &runLog_));
    SetActiveRunSession(session_.get());
    return *session_;
  }
  // The test's run, its progress figures and a statistics counter
  // (ActivateRun first).
  TRunSession &Session() const { return *session_; }
  TCopyProcessVars &Figures() const { return session_->Progress(); }
  qint64 Statistic(TIniStatistic Counter) const {
    return TLogsStatistics::RunCounter(*session_, Counter);
  }
  void EndRun() {
    SetActiveRunSession(nullptr);
    session_.reset();
  }

  TempTree tree_;
  // The run-log lines of the test's runs, as a queue's pass collects them.
  TRunLogLines runLog_;

private:
  const TRestoreScope<TStartUpState> saved_{StartUpState()};
  const TSlotScope<ActiveRunSession, SetActiveRunSession> active_{nullptr};
  std::unique_ptr<TRunSession> session_;
};
