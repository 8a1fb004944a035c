// A settings and a program folder of their own while the windows are built.
#pragma once

#include "shared/hook_record.h"
#include "shared/startup_state.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

class WindowNamesTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    StartUpState().SettingsFolder = dir_.path() + "/settings/";
    StartUpState().ProgramFolder = dir_.path() + "/program/";
    StartUpState().ReadOnlyMode = false;
  }

  QTemporaryDir dir_;
  const TRestoreScope<TStartUpState> saved_{StartUpState()};
};
