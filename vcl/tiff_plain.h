#pragma once
// The TIFF pictures microscopes and scanners write most: 8-bit gray and 8-bit RGB, in strips,
// uncompressed or compressed. They are decoded straight into the bitmap's own memory (pooled, see
// image_buffers.h): gray as an 8-bit bitmap with a gray palette, one byte a pixel; RGB as a 24-bit
// bitmap. No picture of another layout is made on the way.
#include "vcl/tiff_reader.h"

// Reads the first page when it is one of those kinds; otherwise (tiles, palettes, deeper samples,
// separate planes, an alpha channel, not a TIFF at all) leaves `handled` false and reads nothing.
TiffReading readPlainTiff(const QString &path);
