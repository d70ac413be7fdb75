// The Sholl window and its data window click each other's buttons by name: a name that is not
// there fails at once, as a renamed component does when a window is built.
#include "sholl/data_window_link.h"
#include "sholl/sholl_window_link.h"
#include "support/fakes.h"
#include "vcl/forms.h"
#include "vcl/stdctrls.h"
#include <gtest/gtest.h>
#include <stdexcept>
#include <type_traits>

namespace {

class TPlainForm : public TForm {
  VCL_CLASS(TPlainForm)
public:
  TPlainForm() : TForm(nullptr, QString()) {}
};

template <class Link> void checkClicks(const char *name) {
  SCOPED_TRACE(name);
  TPlainForm window;
  auto *button = new TButton(&window);
  button->setName(name);
  int clicks = 0;
  button->OnClick = [&](TComponent *) { ++clicks; };
  Link link;
  link.click(name); // no window yet: nothing to click
  link.attach(&window);
  link.click(name);
  EXPECT_EQ(clicks, 1);
  EXPECT_THROW(link.click("BtnNoSuchButton"), std::logic_error);
  auto *label = new TLabel(&window);
  label->setName("LabelCell");
  if constexpr (std::is_same_v<Link, DataWindowLink>) {
    EXPECT_THROW(link.click("LabelCell"), std::logic_error) << "not a button";
  }
  EXPECT_EQ(clicks, 1);
}

TEST(WindowLinks, AButtonClickedByNameMustBeThere) {
  FakeSystem fake;
  TApplication app;
  checkClicks<DataWindowLink>("BtnMean");
  checkClicks<ShollWindowLink>("BtnCircles");
}

} // namespace
