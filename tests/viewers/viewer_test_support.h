// What the window tests of the viewers share: a settings folder of their
// own, English texts, a fixed day, and waiting for a window's signal.
#pragma once

#include "language/gui/test_seams.h"
#include "language/gui/translate_form.h"
#include "language/language_state.h"
#include "shared/clock.h"
#include "shared/diff_variables.h"
#include "shared/format_settings.h"
#include "shared/hook_record.h"
#include "shared/startup_state.h"
#include "shared/test_seams.h"
#include "store/option_records.h"
#include "support/temp_tree.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

class ViewerTest : public ::testing::Test {
protected:
  void SetUp() override {
    StartUpState().SettingsFolder = tree_.folder("settings") + "/";
    StartUpState().ReadOnlyMode = false;
    GeneralOptions.FLanguage = TLanguageList::EN;
    ClearTranslatedForms();
    clock_ = std::make_unique<Clock::ScopedFixedTime>(QDateTime(QDate(2025, 3, 7), QTime(10, 0)));
  }
  void TearDown() override {
    // A test that switched the language leaves English behind.
    if (CurrentLanguage() != static_cast<int>(TLanguageList::EN))
      TranslateForm(static_cast<int>(TLanguageList::EN), nullptr, false);
    clock_.reset();
    ClearTranslatedForms();
  }
  QString settings() const { return StartUpState().SettingsFolder; }

  TempTree tree_;

private:
  const TRestoreScope<TStartUpState> saved_{StartUpState()};
  const TRestoreScope<TOptionRecords> savedOptions_{OptionRecords};
  const TRestoreScope<TFormatSettings> savedFormats_{FormatSettings()};
  std::unique_ptr<Clock::ScopedFixedTime> clock_;
};

// Waits for the next emission (the limit only turns a hang into a failure).
inline bool WaitFor(QSignalSpy &Spy, int Count = 1) {
  while (Spy.count() < Count)
    if (!Spy.wait(120000))
      return false;
  return true;
}
