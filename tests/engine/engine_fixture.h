// A settings folder of its own for each engine test, with the start-up state
// and the run state restored afterwards.
#pragma once

#include "engine/copy_process_vars.h"
#include "engine/gen_functions.h"
#include "engine/run_records.h"
#include "shared/startup_state.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

class EngineTest : public ::testing::Test {
protected:
  void SetUp() override {
    saved_ = StartUpState();
    StartUpState().SettingsFolder = tree_.folder("settings") + "/";
    StartUpState().ReadOnlyMode = false;
    CopyProcessVars().resetVars();
    CopyProcessVars().resetCopyErrorCnt();
    TGenFunctions::ResetRunCounters();
    CurrentProfile = nullptr;
  }
  void TearDown() override {
    CurrentProfile = nullptr;
    StartUpState() = saved_;
  }
  QString settings() const { return StartUpState().SettingsFolder; }

  TempTree tree_;

private:
  TStartUpState saved_;
};
