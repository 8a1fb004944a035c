// A settings and a program folder of their own while the windows are built.
#pragma once

#include "shared/startup_state.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

class WindowNamesTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    saved_ = StartUpState();
    StartUpState().SettingsFolder = dir_.path() + "/settings/";
    StartUpState().ProgramFolder = dir_.path() + "/program/";
    StartUpState().ReadOnlyMode = false;
  }
  void TearDown() override { StartUpState() = saved_; }

  QTemporaryDir dir_;
  TStartUpState saved_;
};
