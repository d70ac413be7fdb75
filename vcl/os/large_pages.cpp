#include "vcl/os/large_pages.h"
#include <cstdint>
#include <sys/mman.h>

void preferLargePages(void *data, qsizetype size) {
  constexpr std::uintptr_t largePage = std::uintptr_t(2) << 20;
  // Smaller buffers gain nothing that would be worth a system call.
  if (!data || size < qsizetype(2 * largePage))
    return;
  const std::uintptr_t start = (std::uintptr_t(data) + largePage - 1) & ~(largePage - 1);
  const std::uintptr_t end = (std::uintptr_t(data) + std::uintptr_t(size)) & ~(largePage - 1);
  if (end > start)
    ::madvise(reinterpret_cast<void *>(start), end - start, MADV_HUGEPAGE);
}
