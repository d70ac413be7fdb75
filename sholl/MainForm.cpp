#include "sholl/MainForm.h"

TForm1 *Form1 = nullptr;

TForm1::TForm1(TComponent *AOwner) : TForm(AOwner, "MainForm") {
  finishCreate();
}
