#pragma once
// The pixel work of the transform palette and the brightness and contrast window, as plain
// functions over rows of bytes. 24-bit rows hold blue, green, red for each pixel; 8-bit rows hold
// one palette index per pixel.
#include "imageprep/pixel_rows.h"
#include <array>

// Mirrors each row left to right; a pixel of bytesPerPixel bytes keeps its own byte order.
void mirrorLeftRight(const PixelRows &rows, int bytesPerPixel);
// Row y and row height - 1 - y trade places.
void mirrorTopBottom(const PixelRows &rows);
// Every byte b becomes 255 - b.
void invertBytes(const PixelRows &rows);

// The gray level of a pixel: B × 0.11 + G × 0.59 + R × 0.3 with the weights as doubles, summed in
// extended precision and truncated. The weights add up to a little under 1, so white gives 254.
unsigned char grayLevel(unsigned char blue, unsigned char green, unsigned char red);
// Writes the gray level of each 24-bit pixel of bgr into the same place of gray, one byte a pixel.
// The two may share memory when gray's rows start where bgr's do.
void grayLevels(const PixelRows &bgr, const PixelRows &gray);

// A 3 × 3 Sobel filter over adjacent bytes of each row (so the channels of a 24-bit row mix): each
// byte not on the first or last row and not first or last of its row becomes the integer square
// root of gx² + gy², at most 255. The others stay as they were.
void sobelBytes(const PixelRows &rows);
// The integer part of the square root of s, or 255 when that is larger.
unsigned char cappedRoot(int s);

using ByteTable = std::array<unsigned char, 256>;
// The contrast factor of a bar position: position × 0.0025, worked out in extended precision and
// kept as a float.
float contrastFactor(int position);
// For each byte s: s × contrast + brightness, in extended precision, truncated and held to 0..255.
ByteTable brightnessContrastTable(float contrast, int brightness);
// to := table applied to from, over the rows and bytes that both have.
void mapBytes(const ByteTable &table, const PixelRows &from, const PixelRows &to);
