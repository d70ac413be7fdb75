#pragma once
// Pixel memory for large pictures. A picture of several megabytes gets memory asked from the
// system in huge pages where it grants them, and that memory is kept when the picture lets it go,
// so that the next picture is decoded into pages that are already there: opening one picture
// after another touches no fresh memory.
#include <QImage>
#include <cstddef>

// A picture of that size and format whose rows are uninitialised. Small pictures come from the
// usual heap; a null image when there is no memory for it.
QImage pooledImage(int width, int height, QImage::Format format);

// What the pool holds: memory in pictures alive, and memory kept for the next picture.
struct ImageBufferUse {
  std::size_t inUse = 0;
  std::size_t kept = 0;
  int keptBuffers = 0;
};
ImageBufferUse imageBufferUse();
// Gives the kept memory back to the system.
void releaseKeptImageBuffers();
