// Every window is built from its form resource: a renamed or missing component fails here.
#include "app/Inicio_Form6.h"
#include "counting/Area_Form9.h"
#include "counting/Grid_Form8.h"
#include "counting/SimpleCounter_Form7.h"
#include "sholl/Data_Form4.h"
#include "sholl/MainForm.h"
#include "support/app_fixture.h"

class EveryWindow : public AppFixture {};

TEST_F(EveryWindow, BuildsFromItsResourceWithoutAnError) {
  ASSERT_NE(Form6, nullptr);
  new TForm7(Application);
  new TForm8(Application);
  new TForm9(Application);
  new TForm1(Application);
  new TForm4(Application);
  EXPECT_TRUE(fake->messages.shown.empty()) << fake->messages.texts().join("\n").toStdString();
}
