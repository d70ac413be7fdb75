/*
 * Splits a picture's rows into bands and runs a callback on each band concurrently, with the
 * calling thread taking part.
 */
#include "imageprep/pixel_rows.h"
#include <algorithm>
#include <functional>
#include <system_error>
#include <thread>

namespace {

// Below this many bytes a band is done before a thread would have started.
constexpr std::size_t kBytesPerThread = std::size_t(1) << 20;

} // namespace

std::vector<RowBand> rowBands(int height, std::size_t rowBytes) {
  if (height <= 0)
    return {};
  const std::size_t total = std::size_t(height) * rowBytes;
  // The band count is the number of whole mebibytes, capped by the core count and kept within
  // 1..height. For example, 1000 rows of 3000 bytes give 2 bands on 8 cores: rows 0..499 and
  // 500..999.
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  const int count =
      int(std::clamp<std::size_t>(std::min(total / kBytesPerThread, cores), 1, std::size_t(height)));
  std::vector<RowBand> bands(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i)
    bands[size_t(i)] = {int((long long)height * i / count), int((long long)height * (i + 1) / count)};
  return bands;
}

void runBands(const std::vector<RowBand> &bands, const std::function<void(const RowBand &)> &work) {
  if (bands.empty())
    return;
  std::vector<std::thread> threads;
  threads.reserve(bands.size() - 1);
  for (size_t i = 1; i < bands.size(); ++i) {
    try {
      // A band whose thread cannot be created runs here instead, before the remaining threads are
      // launched.
      threads.emplace_back(work, std::cref(bands[i]));
    } catch (const std::system_error &) {
      // No thread to be had: this band is done here instead.
      work(bands[i]);
    }
  }
  // The first band runs after all the others have started, and joining afterwards makes the call
  // return only when every band is done.
  work(bands.front());
  for (std::thread &t : threads)
    t.join();
}

void forEachRowBand(int height, std::size_t rowBytes, const std::function<void(const RowBand &)> &work) {
  runBands(rowBands(height, rowBytes), work);
}
