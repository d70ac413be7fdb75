// The component semantics the windows rely on: names, ownership, clicks, change events,
// radio groups, stacking and exceptions at the event-loop boundary.
#include "support/fakes.h"
#include "vcl/dfm.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/stdctrls.h"
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// A form built entirely from the resource text it is given; the empty caption passed to TForm is
// replaced by the text's own Caption, as the first test checks.
class TTestForm : public TForm {
  VCL_CLASS(TTestForm)
public:
  explicit TTestForm(TComponent *owner, const QString &text) : TForm(owner, QString()) {
    loadFormText(this, text, "test");
  }
};

// RadioA and RadioB share Panel1 while RadioC sits on the form, giving the radio test two groups;
// RadioB and Button1 start hidden, Image1 spans the whole 300 by 200 client area, and Button1's
// caption joins quoted pieces, #-numbered characters and a + continuation into one text.
const char *kForm = R"(object Form9: TTestForm
  Caption = 'Test'
  ClientHeight = 200
  ClientWidth = 300
  object Panel1: TPanel
    Left = 10
    Top = 10
    Width = 100
    Height = 50
    object RadioA: TRadioButton
      Left = 1
      Top = 1
      Width = 20
      Height = 20
      Checked = True
    end
    object RadioB: TRadioButton
      Left = 1
      Top = 21
      Width = 20
      Height = 20
      Visible = False
    end
  end
  object RadioC: TRadioButton
    Left = 150
    Top = 1
    Width = 20
    Height = 20
    Checked = True
  end
  object Image1: TImage
    Left = 0
    Top = 0
    Width = 300
    Height = 200
  end
  object Button1: TButton
    Left = 5
    Top = 150
    Width = 75
    Height = 25
    Caption = 'It'#39's '#181'm' + ' here'
    Visible = False
  end
  object Edit1: TEdit
    Left = 100
    Top = 150
    Width = 80
    Height = 21
    Text = 'start'
  end
  object Label1: TLabel
    Left = 200
    Top = 150
    Caption = 'label'
    Font.Style = [fsBold]
  end
end
)";

// Members are built in order, so the fakes are installed before the application and form exist and
// every message box is recorded; destruction runs in reverse, so app and its owned form go before
// the real seams come back.
class Components : public ::testing::Test {
protected:
  FakeSystem fake;
  TApplication app;
  TTestForm *form = new TTestForm(&app, kForm);
};

TEST_F(Components, ResourceBuildsNamedComponentsWithTheirTextsAndParents) {
  EXPECT_EQ(form->Name(), "Form9");
  EXPECT_EQ(form->Caption(), "Test");
  EXPECT_EQ(form->ClientWidth(), 300);
  // Component names match without regard to case: "button1" finds Button1, just as ClassNameIs
  // accepts "tbutton" below.
  auto *button = form->findComponent<TButton>("button1");
  EXPECT_EQ(button->Caption(), QString::fromUtf8("It's µm here"));
  EXPECT_FALSE(button->Visible());
  EXPECT_EQ(form->findComponent<TRadioButton>("RadioA")->Parent(), form->findComponent<TPanel>("Panel1"));
  EXPECT_EQ(form->findComponent<TLabel>("Label1")->Font().Style(), fsBold);
  EXPECT_TRUE(button->ClassNameIs("tbutton"));
  // FindComponent answers null for an unknown name, while findComponent<T> throws logic_error both
  // when nothing has the name and when the component found is not a T.
  EXPECT_EQ(form->FindComponent("nothing"), nullptr);
  EXPECT_THROW(form->findComponent<TEdit>("Button1"), std::logic_error);
  EXPECT_THROW(form->findComponent<TEdit>("Missing"), std::logic_error);
}

TEST_F(Components, ResourceErrorsNameTheLine) {
  TForm bare(&app, QString());
  try {
    // The message names the source given as the third argument, the resource line (counted from 1)
    // where the unknown class stands, and that class.
    loadFormText(&bare, "object F: TForm\n  object X: TNoSuchThing\n  end\nend\n", "bad.dfm");
    FAIL() << "no error";
  } catch (const std::runtime_error &e) {
    EXPECT_STREQ(e.what(), "bad.dfm:2: unknown component class TNoSuchThing");
  }
}

// Every class a form resource may name builds a component of that very class; a class that
// lost its own name would come out as its base (or not be found at all).
TEST_F(Components, EachRegisteredClassBuildsItselfByName) {
  const char *names[] = {"TButton",      "TBitBtn",     "TSpeedButton", "TLabel",      "TEdit",
                         "TRadioButton", "TCheckBox",   "TListBox",     "TComboBox",   "TPanel",
                         "TImage",       "TTimer",      "TStringGrid",  "TUpDown",     "TScrollBar",
                         "TMemo",        "TRichEdit",   "TMainMenu",    "TPopupMenu",  "TMenuItem",
                         "TOpenDialog",  "TSaveDialog", "TColorDialog", "TPrintDialog"};
  // Each class is loaded into its own bare form as a child named X, and the built object's
  // ClassName must equal the resource name exactly.
  for (const char *name : names) {
    TForm bare(&app, QString());
    loadFormText(&bare, QString("object F: TForm\n  object X: %1\n  end\nend\n").arg(name));
    TComponent *built = bare.FindComponent("X");
    ASSERT_NE(built, nullptr) << name;
    EXPECT_EQ(built->ClassName(), name);
  }
}

TEST_F(Components, ClickRunsTheHandlerEvenOnHiddenAndDisabledControlsAndNests) {
  auto *button = form->findComponent<TButton>("Button1");
  auto *edit = form->findComponent<TEdit>("Edit1");
  QStringList order;
  edit->OnClick = [&](TComponent *) { order << "edit"; };
  button->OnClick = [&](TComponent *) {
    order << "button";
    // The edit's click runs inside the button's handler, so the recorded order shows the nesting:
    // button first, then edit.
    edit->Click();
  };
  button->setEnabled(false);
  button->Click();
  EXPECT_EQ(order, QStringList({"button", "edit"}));
}

TEST_F(Components, AnExceptionInAHandlerIsShownByTheApplicationAndGoesNoFurther) {
  auto *button = form->findComponent<TButton>("Button1");
  auto *edit = form->findComponent<TEdit>("Edit1");
  app.Title = "Cell measures";
  edit->OnClick = [](TComponent *) { throw EConvertError("'x' is not a valid integer value"); };
  button->OnClick = [&](TComponent *) { edit->Click(); };
  button->setVisible(true);
  // A real press goes through Qt's dispatch; the exception must stop at its boundary.
  static_cast<QPushButton *>(button->widget())->click();
  // The exception crossed both handlers and became exactly one message box, its text the
  // exception's message and its caption app.Title.
  ASSERT_EQ(fake.messages.shown.size(), 1u);
  EXPECT_EQ(fake.messages.shown[0].text, "'x' is not a valid integer value");
  EXPECT_EQ(fake.messages.shown[0].caption, "Cell measures");
}

TEST_F(Components, EditChangeRunsOnEveryRealChangeTypedOrSetByCode) {
  auto *edit = form->findComponent<TEdit>("Edit1");
  QStringList seen;
  edit->OnChange = [&](TComponent *) { seen << edit->Text(); };
  edit->setText("start"); // the same text: no change
  edit->setText("12");
  // The typed key goes through the line edit itself; the cursor sits after "12", so the text
  // becomes "123" and OnChange runs a second time.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier, "3");
  QApplication::sendEvent(qobject_cast<QLineEdit *>(edit->widget()), &press);
  EXPECT_EQ(seen, QStringList({"12", "123"}));
  EXPECT_EQ(edit->Text(), "123");
}

TEST_F(Components, RadioButtonsOfOneParentFormAGroupHiddenOnesIncluded) {
  auto *a = form->findComponent<TRadioButton>("RadioA");
  auto *b = form->findComponent<TRadioButton>("RadioB");
  auto *c = form->findComponent<TRadioButton>("RadioC");
  int clicks = 0;
  b->OnClick = [&](TComponent *) { ++clicks; };
  b->setChecked(true); // hidden, set from code: still turns its sibling off and runs OnClick
  EXPECT_TRUE(b->Checked());
  EXPECT_FALSE(a->Checked());
  EXPECT_TRUE(c->Checked()) << "another parent is another group";
  EXPECT_EQ(clicks, 1);
  b->setChecked(true);
  EXPECT_EQ(clicks, 1) << "no change, no click";
  b->setChecked(false); // code may switch one off
  EXPECT_FALSE(a->Checked() || b->Checked());
}

TEST_F(Components, ImagesAndLabelsStayBelowWindowedSiblings) {
  auto *image = form->findComponent<TImage>("Image1");
  auto *label = form->findComponent<TLabel>("Label1");
  auto *edit = form->findComponent<TEdit>("Edit1");
  // A widget's index among the client widget's children is its stacking order: a higher index lies
  // above a lower one.
  auto stackIndex = [&](TControl *c) { return form->clientWidget()->children().indexOf(c->widget()); };
  image->BringToFront();
  EXPECT_LT(stackIndex(image), stackIndex(edit));
  EXPECT_GT(stackIndex(image), stackIndex(label)) << "BringToFront reorders within the tier";
  // (110, 155) lies inside both Edit1 (100 to 180 across, 150 to 171 down) and Image1; the edit
  // wins because windowed controls stay above the image, while (250, 100) hits only the image.
  EXPECT_EQ(form->ControlAtPos(QPoint(110, 155)), edit);
  EXPECT_EQ(form->ControlAtPos(QPoint(250, 100)), image);
}

TEST_F(Components, OwnerFreesItsComponentsAndForgetsFreedOnes) {
  auto *button = form->findComponent<TButton>("Button1");
  int before = form->ComponentCount();
  // Deleting a component directly makes its owner drop it, so the count falls by one and the name
  // no longer resolves.
  delete button;
  EXPECT_EQ(form->ComponentCount(), before - 1);
  EXPECT_EQ(form->FindComponent("Button1"), nullptr);
}

TEST_F(Components, ScaleByScalesPositionSizeAndFont) {
  auto *panel = form->findComponent<TPanel>("Panel1");
  panel->Font().setSize(10);
  // Each measure is multiplied by 80/100: Left and Top 10 become 8, Width 100 becomes 80, Height
  // 50 becomes 40, and the 10-point font becomes 8.
  panel->ScaleBy(80, 100);
  EXPECT_EQ(panel->Left(), 8);
  EXPECT_EQ(panel->Top(), 8);
  EXPECT_EQ(panel->Width(), 80);
  EXPECT_EQ(panel->Height(), 40);
  EXPECT_EQ(panel->Font().Size(), 8);
}

// Controls made in code rather than from a resource start without size (whatever size Qt gives a
// new widget) and keep their bounds while hidden and across a change of parent; captions come back
// as they were set, accelerator marks included, whatever the widget shows.
TEST_F(Components, ControlsMadeInCodeKeepTheirBoundsAndCaptions) {
  auto box = [](const TControl *c) { return QRect(c->Left(), c->Top(), c->Width(), c->Height()); };
  auto *panel = form->findComponent<TPanel>("Panel1");
  auto *button = new TButton(form);
  EXPECT_EQ(box(button), QRect(0, 0, 0, 0));
  // The negative height is stored as 0, and these bounds must survive Hide and both changes of
  // parent unchanged.
  button->SetBounds(5, 6, 70, -3);
  button->Hide();
  button->setParent(form);
  EXPECT_EQ(box(button), QRect(5, 6, 70, 0));
  button->setParent(panel);
  EXPECT_EQ(box(button), QRect(5, 6, 70, 0));

  auto *label = new TLabel(form);
  auto *check = new TCheckBox(form);
  auto *combo = new TComboBox(form);
  // Each caption must read back exactly as set, single and doubled ampersands included, and the
  // form's caption also becomes the window title untouched.
  const std::pair<TControl *, QString> captions[] = {{button, "&Open"},        {label, "&Save && quit"},
                                                     {check, "&Lines"},        {panel, "Panel &1"},
                                                     {form, "Counts & marks"}, {combo, "um"}};
  for (const auto &[control, caption] : captions) {
    control->setCaption(caption);
    EXPECT_EQ(control->Caption(), caption) << control->ClassName().toStdString();
  }
  EXPECT_EQ(form->widget()->windowTitle(), "Counts & marks");
  // Picking from the list changes the text only when the item differs from it.
  combo->Items().Add("mm");
  combo->Items().Add("um");
  QStringList changes;
  combo->OnChange = [&](TComponent *) { changes << combo->Text(); };
  auto *list = qobject_cast<QComboBox *>(combo->widget());
  // setCaption gave the combo the text "um", so picking index 1 ("um") leaves the text as it was
  // and fires nothing, while index 0 ("mm") changes it and fires OnChange once.
  list->setCurrentIndex(1);
  list->setCurrentIndex(0);
  EXPECT_EQ(changes, QStringList({"mm"}));
}

} // namespace
