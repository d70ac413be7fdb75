#pragma once
// A fresh program for each test: fake system seams, a new application object and the four
// start-up windows (welcome, calibration, brightness and contrast, transform). Tool windows
// are created by the test, usually by clicking the welcome window's launchers.
#include "support/fakes.h"
#include "support/files.h"
#include "vcl/forms.h"
#include <gtest/gtest.h>
#include <memory>

class AppFixture : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  // Builds the start-up windows; SetUp calls it unless startWindows is false before SetUp.
  void startProgram();
  // Runs pending events (repaints, deferred deletes) without waiting.
  static void processEvents();
  bool startWindows = true;
  std::unique_ptr<FakeSystem> fake;
  std::unique_ptr<TApplication> app;
};
