#pragma once
// How large a picture may be: the memory its pixels take, reckoned without overflow, against the
// most one picture may take. A header that claims more is refused before anything is allocated.
#include <QString>
#include <cstdint>
#include <optional>

// A 10000 x 10000 RGB picture as the image readers hold it, four bytes a pixel.
constexpr std::uint64_t kMostPictureBytes = std::uint64_t(10000) * 10000 * 4;
// The same in whole megabytes, for Qt's image readers.
constexpr int kPictureAllocationLimitMb = int((kMostPictureBytes + (1 << 20) - 1) >> 20);

// a x b, or nothing when it does not fit in 64 bits.
std::optional<std::uint64_t> checkedProduct(std::uint64_t a, std::uint64_t b);
// The bytes of `rows` rows of `width` pixels of `bitsPerPixel` each, every row rounded up to whole
// bytes; nothing when that does not fit in 64 bits.
std::optional<std::uint64_t> pixelBytes(std::uint64_t width, std::uint64_t rows, std::uint64_t bitsPerPixel);

// Empty when a picture of width x height pixels of bitsPerPixel each may be allocated; otherwise
// why not, as the end of the message "Cannot read the picture ...: ".
QString pictureSizeProblem(std::uint64_t width, std::uint64_t height, std::uint64_t bitsPerPixel);
// The message for a picture whose header claims more pixel data than its file holds.
QString pictureCutShortMessage(std::uint64_t width, std::uint64_t height);
