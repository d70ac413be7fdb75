// The hourglass over the program while a file is read or written: it comes back as it was however
// the work ends, nested scopes included.
#include "frame/busy_cursor.h"
#include "support/fakes.h"
#include <QCursor>
#include <QGuiApplication>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

Qt::CursorShape shown() {
  const QCursor *cursor = QGuiApplication::overrideCursor();
  return cursor ? cursor->shape() : Qt::ArrowCursor;
}

TEST(BusyCursor, ShowsTheHourglassWhileItLastsAndPutsBackWhatWasThereHoweverItEnds) {
  FakeSystem fake;
  TApplication app;
  ASSERT_EQ(Screen->Cursor(), crDefault);
  {
    BusyCursor outer;
    EXPECT_EQ(Screen->Cursor(), crHourGlass);
    EXPECT_EQ(shown(), Qt::WaitCursor);
    {
      BusyCursor inner;
      EXPECT_EQ(shown(), Qt::WaitCursor);
    }
    EXPECT_EQ(Screen->Cursor(), crHourGlass) << "the inner scope leaves the outer one's hourglass";
    EXPECT_EQ(shown(), Qt::WaitCursor);
  }
  EXPECT_EQ(Screen->Cursor(), crDefault);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  EXPECT_THROW(
      {
        BusyCursor busy;
        throw std::runtime_error("the file cannot be read");
      },
      std::runtime_error);
  EXPECT_EQ(Screen->Cursor(), crDefault);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
