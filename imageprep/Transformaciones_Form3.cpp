#include "imageprep/Transformaciones_Form3.h"
#include "frame/clear_placement.h"
#include "frame/window_chrome.h"
#include "imageprep/BrilloContraste.h"
#include "imageprep/image_operations.h"
#include "imageprep/tool_image.h"
#include "vcl/buttons.h"
#include "vcl/comctrls.h"
#include <QWidget>

TForm3 *Form3 = nullptr;

namespace {

// Anything a person presses: push buttons, radio buttons and check boxes, up-down arrows.
bool isButton(const TControl *c) {
  return dynamic_cast<const TButton *>(c) || dynamic_cast<const TButtonControl *>(c) ||
         dynamic_cast<const TUpDown *>(c);
}

// What a window shows, on the screen, each rectangle cut to what its containers show.
struct ShownControls {
  QList<QRect> buttons;
  // The innermost controls that are not buttons (edits, labels, logos, tables), off the picture:
  // the layers of the picture and its frame are not among them.
  QList<QRect> others;
};

void shownControls(const TWinControl &parent, QRect clip, QRect picture, ShownControls &shown) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    const TControl *c = parent.Controls(i);
    if (!c->Visible())
      continue;
    const QRect bounds =
        QRect(parent.ClientToScreen(QPoint(c->Left(), c->Top())), QSize(c->Width(), c->Height())) & clip;
    if (bounds.isEmpty())
      continue;
    const auto *container = dynamic_cast<const TWinControl *>(c);
    if (isButton(c))
      shown.buttons << bounds;
    else if (container && container->ControlCount() > 0)
      shownControls(*container, bounds, picture, shown);
    else if (!bounds.intersects(picture))
      shown.others << bounds;
  }
}

ShownControls shownControls(const TForm &window, QRect picture = {}) {
  ShownControls shown;
  // A maximised window shows its controls up to the screen's edge, beyond its design size.
  if (window.Visible())
    shownControls(window, QRect(window.ClientToScreen(QPoint(0, 0)), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)),
                  picture, shown);
  return shown;
}

// The picture control's rectangle on the screen.
QRect pictureOnScreen(const TImage &picture) {
  return QRect(picture.Parent()->ClientToScreen(QPoint(picture.Left(), picture.Top())),
               QSize(picture.Width(), picture.Height()));
}

// Runs an operation on the tool image's bitmap and shows the result at once. No tool image, or a
// picture without pixels: nothing happens.
template <class Operation> void changeToolImage(Operation operation) {
  const auto target = ActiveToolImage();
  if (!target)
    return;
  TBitmap *bitmap = operableBitmap(target->Image2->Picture());
  if (!bitmap)
    return;
  operation(*bitmap);
  bitmap->changed();
  target->Image2->Refresh();
}

} // namespace

TForm3::TForm3(TComponent *AOwner) : TForm(AOwner, "Transformaciones_Form3") {
  FlipH = findComponent<TButton>("FlipH");
  FlipV = findComponent<TButton>("FlipV");
  Button1 = findComponent<TButton>("Button1");
  Button4 = findComponent<TButton>("Button4");
  Button6 = findComponent<TButton>("Button6");
  Button3 = findComponent<TButton>("Button3");
  Button2 = findComponent<TButton>("Button2");
  Panel11 = findComponent<TPanel>("Panel11");
  Panel16 = findComponent<TPanel>("Panel16");
  Image24 = findComponent<TImage>("Image24");
  Image19 = findComponent<TImage>("Image19");
  Image24->Picture().LoadFromFile(":/images/restore.png");
  Image19->Picture().LoadFromFile(":/images/buttonface.png");
  // A palette over a maximised tool window, which must not cover it (the tool may hide the button
  // that brings it back).
  keepAboveProgramWindows();
  bindEvents();
  finishCreate();
}

void TForm3::bindEvents() {
  FlipH->OnClick = [this](TComponent *s) { FlipHClick(s); };
  FlipV->OnClick = [this](TComponent *s) { FlipVClick(s); };
  Button4->OnClick = [this](TComponent *s) { Button4Click(s); };
  Button6->OnClick = [this](TComponent *s) { Button6Click(s); };
  Button3->OnClick = [this](TComponent *s) { Button3Click(s); };
  Image24->OnClick = [this](TComponent *s) { Image24Click(s); };
  Button1->OnClick = [this](TComponent *s) { Button1Click(s); };
  Button2->OnClick = [this](TComponent *s) { Button2Click(s); };
}

void TForm3::FlipHClick(TComponent *) {
  changeToolImage([](TBitmap &b) { mirrorLeftRight(bitmapRows(b), b.PixelFormat() == pf24bit ? 3 : 1); });
}

void TForm3::FlipVClick(TComponent *) {
  changeToolImage([](TBitmap &b) { mirrorTopBottom(bitmapRows(b)); });
}

void TForm3::Button4Click(TComponent *) {
  changeToolImage([](TBitmap &b) { invertBytes(bitmapRows(b)); });
}

void TForm3::Button6Click(TComponent *) {
  changeToolImage([](TBitmap &b) {
    toTrueColour(b);
    QImage gray(b.Width(), b.Height(), QImage::Format_Indexed8);
    if (gray.isNull())
      return; // no memory for the gray picture: the picture stays as it is
    grayLevels(bitmapRows(b), {gray.bits(), gray.bytesPerLine(), gray.height(), gray.width()});
    // The palette goes on before the bitmap takes the picture, so that the rows are not copied.
    QVector<QRgb> palette(256);
    for (int i = 0; i < 256; ++i)
      palette[i] = qRgb(i, i, i);
    gray.setColorTable(palette);
    b.setImage(gray);
  });
}

void TForm3::Button3Click(TComponent *) {
  changeToolImage([](TBitmap &b) {
    toTrueColour(b);
    sobelBytes(bitmapRows(b));
  });
}

void TForm3::Image24Click(TComponent *) {
  restoreToolImage();
}

void TForm3::Button1Click(TComponent *) {
  if (!Form2)
    return;
  Form2->Show();
  // Right of the palette's frame, level with the tool's picture, where that hides none of the
  // buttons of the tool window and the palette and none of the picture; else, of the places that
  // hide no button, one that hides the least of the picture and then the fewest of the tool
  // window's other controls, beside the palette where it can.
  const QRect frame = windowFrame(*Form2);
  const QPoint inset(Form2->Left() - frame.left(), Form2->Top() - frame.top());
  const QRect palette = windowFrame(*this);
  const auto target = ActiveToolImage();
  const QPoint wanted(palette.right() + 1, target ? target->Image2->Top() - inset.y() : frame.top());
  PlacementRoom room{availableScreenArea(), {}, {}, {}, {}, {}};
  if (Visible()) {
    room.anchor = palette;
    room.keepClear << palette;
    room.buttons << shownControls(*this).buttons;
  }
  if (target) {
    if (target->Image2->Visible())
      room.picture = pictureOnScreen(*target->Image2);
    const ShownControls tool = shownControls(*target->window, room.picture);
    room.buttons << tool.buttons;
    room.others = tool.others;
  }
  const QPoint place = clearPlace(frame.size(), wanted, room) + inset;
  Form2->SetBounds(place.x(), place.y(), Form2->Width(), Form2->Height());
}

void TForm3::Button2Click(TComponent *) {
  Close();
}
