#pragma once
// The picture that the transform palette and the brightness and contrast window act on: the one
// of the tool window whose "Transform image" last opened the palette. Every tool window reaches
// the two windows through here, so that each of its handlers is one line.
#include "imageprep/pixel_rows.h"
#include <QString>
#include <optional>

class TBitmap;
class TForm;
class TImage;
class TPicture;

struct ToolImage {
  TForm *window = nullptr;
  TImage *Image2 = nullptr;  // the picture shown, which the operations change
  TImage *Image25 = nullptr; // the picture as loaded from its file
};

// "Transform image" of a tool window: the palette shows beside the window's picture, and from now
// on the palette and the brightness and contrast window act on that picture.
void openTransformPalette(TForm &window, TImage &Image2, TImage &Image25);
// The picture to act on; none when no window opened the palette, or once that window was closed
// or freed.
std::optional<ToolImage> ActiveToolImage();
// Whether a picture file opened in a tool window is offered "Transform image": a ".bmp" file,
// whatever the case of its extension.
bool offersTransform(const QString &path);
// A tool window's Close: the brightness and contrast window closes, then the palette.
void closeImageWindows();
// The tool image's picture back as loaded from its file.
void restoreToolImage();

// The picture as a bitmap that the row operations can work on: a picture loaded from any kind of
// file keeps its pixels, and a bitmap of another depth than 8 or 24 bits becomes a 24-bit one.
// nullptr when the picture has no pixels.
TBitmap *operableBitmap(TPicture &picture);
// The bitmap's rows: 3 × Width bytes a row for a 24-bit bitmap, Width bytes for an 8-bit one.
PixelRows bitmapRows(TBitmap &bitmap);
// Turns an 8-bit bitmap into a 24-bit one through its palette.
void toTrueColour(TBitmap &bitmap);
