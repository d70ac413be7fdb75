// The save dialog adds the default extension to a name typed without one.
#include "support/fakes.h"
#include "vcl/dialogs.h"
#include "vcl/forms.h"
#include <gtest/gtest.h>

TEST(SaveDialog, AddsTheDefaultExtensionOnlyToANameWithoutOne) {
  struct Case {
    QString defaultExt, typed, expected;
  } cases[] = {
      {"mvq", "/data/slide", "/data/slide.mvq"},
      {".mvq", "/data/slide", "/data/slide.mvq"},
      {"mvq", "/data/slide.txt", "/data/slide.txt"},
      {"mvq", "/data.v2/slide", "/data.v2/slide.mvq"},
      {"", "/data/slide", "/data/slide"},
  };
  FakeSystem fake;
  TApplication app;
  for (const Case &c : cases) {
    TSaveDialog dialog(&app);
    dialog.DefaultExt = c.defaultExt;
    fake.dialogs.saveAnswers.push_back(c.typed);
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, c.expected) << c.defaultExt.toStdString() << " " << c.typed.toStdString();
  }
  TSaveDialog cancelled(&app);
  fake.dialogs.saveAnswers.push_back("");
  EXPECT_FALSE(cancelled.Execute());
  EXPECT_TRUE(cancelled.FileName.isEmpty());
}
