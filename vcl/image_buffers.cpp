#include "vcl/image_buffers.h"
#include <algorithm>
#include <climits>
#include <cstdint>
#include <mutex>
#include <sys/mman.h>
#include <vector>

namespace {

// Below this a picture is not worth a mapping of its own.
constexpr std::size_t kPooledFrom = std::size_t(1) << 20;
// The unit of a huge page on x86-64 and arm64 with 4 KB pages.
constexpr std::size_t kHugePage = std::size_t(2) << 20;
// Kept for the next picture: the shown picture and the one before it, that an open of a picture
// of the same size finds again.
constexpr int kMostKept = 2;

struct Buffer {
  void *base = nullptr;
  std::size_t size = 0;
};

struct Pool {
  std::mutex mutex;
  std::vector<Buffer> kept;
  std::size_t inUse = 0;
};

Pool &pool() {
  // Never destroyed: a picture freed while the program ends still finds it.
  static Pool *p = new Pool;
  return *p;
}

Buffer mapBuffer(std::size_t size) {
  // Aligned to a huge page, so that the kernel can back all of it with huge pages.
  const std::size_t length = size + kHugePage;
  void *raw = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED)
    return {};
  const auto start = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
  if (aligned > start)
    munmap(raw, aligned - start);
  const std::uintptr_t end = start + length, used = aligned + size;
  if (end > used)
    munmap(reinterpret_cast<void *>(used), end - used);
#ifdef MADV_HUGEPAGE
  madvise(reinterpret_cast<void *>(aligned), size, MADV_HUGEPAGE);
#endif
  return {reinterpret_cast<void *>(aligned), size};
}

void giveBack(void *info) {
  auto *buffer = static_cast<Buffer *>(info);
  Pool &p = pool();
  std::vector<Buffer> released;
  {
    std::lock_guard lock(p.mutex);
    p.inUse -= buffer->size;
    p.kept.push_back(*buffer);
    // The oldest go when too many are kept.
    while (int(p.kept.size()) > kMostKept) {
      released.push_back(p.kept.front());
      p.kept.erase(p.kept.begin());
    }
  }
  delete buffer;
  for (const Buffer &b : released)
    munmap(b.base, b.size);
}

// A kept buffer that holds `size` bytes without wasting more than a quarter of itself, the
// smallest such; or a new mapping. Sizes count in whole huge pages.
Buffer takeBuffer(std::size_t size) {
  const std::size_t rounded = (size + kHugePage - 1) / kHugePage * kHugePage;
  Pool &p = pool();
  {
    std::lock_guard lock(p.mutex);
    auto best = p.kept.end();
    for (auto it = p.kept.begin(); it != p.kept.end(); ++it)
      if (it->size >= rounded && it->size - rounded <= it->size / 4 &&
          (best == p.kept.end() || it->size < best->size))
        best = it;
    if (best != p.kept.end()) {
      const Buffer b = *best;
      p.kept.erase(best);
      p.inUse += b.size;
      return b;
    }
  }
  Buffer b = mapBuffer(rounded);
  if (!b.base) {
    // The kept memory may be what stands in the way.
    releaseKeptImageBuffers();
    b = mapBuffer(rounded);
  }
  if (b.base) {
    std::lock_guard lock(p.mutex);
    p.inUse += b.size;
  }
  return b;
}

} // namespace

QImage pooledImage(int width, int height, QImage::Format format) {
  if (width <= 0 || height <= 0 || format == QImage::Format_Invalid)
    return {};
  const int depth = QImage::toPixelFormat(format).bitsPerPixel();
  // Rows padded to four bytes, as QImage lays them out itself.
  const long long bytesPerLine = ((long long)width * depth + 31) / 32 * 4;
  if (bytesPerLine > INT_MAX || bytesPerLine * height > (long long)PTRDIFF_MAX / 2)
    return {};
  const std::size_t size = std::size_t(bytesPerLine) * std::size_t(height);
  if (size < kPooledFrom)
    return QImage(width, height, format);
  const Buffer b = takeBuffer(size);
  if (!b.base)
    return {};
  auto *info = new Buffer(b);
  return QImage(static_cast<uchar *>(b.base), width, height, qsizetype(bytesPerLine), format, giveBack, info);
}

ImageBufferUse imageBufferUse() {
  Pool &p = pool();
  std::lock_guard lock(p.mutex);
  ImageBufferUse use;
  use.inUse = p.inUse;
  use.keptBuffers = int(p.kept.size());
  for (const Buffer &b : p.kept)
    use.kept += b.size;
  return use;
}

void releaseKeptImageBuffers() {
  Pool &p = pool();
  std::vector<Buffer> released;
  {
    std::lock_guard lock(p.mutex);
    released.swap(p.kept);
  }
  for (const Buffer &b : released)
    munmap(b.base, b.size);
}
