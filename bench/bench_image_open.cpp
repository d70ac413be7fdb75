// Opening large pictures into the simple counter: a 4000 x 4000 RGB TIFF, 8-bit gray TIFF, 16-bit
// gray TIFF (a microscope camera's) and 24-bit BMP opened again and again (the memory of the previous picture
// reused), the first open in a fresh process, and the memory that open takes beyond the program's own.
#include "bench/bench_program.h"
#include "vcl/picture_limits.h"
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <tiffio.h>
#include <vector>

namespace {

constexpr int kSide = 4000;

enum class Kind { RgbTiff, GrayTiff, Bmp, Gray16Tiff };

// A microscope-like picture: smooth structure with noise.
unsigned char sample(int x, int y, int c) {
  const unsigned noise = (unsigned(x) * 2654435761u ^ unsigned(y) * 40503u) >> 27;
  switch (c) {
  case 0:
    return (unsigned char)((x / 16 + noise) & 0xFF);
  case 1:
    return (unsigned char)((y / 16 + noise) & 0xFF);
  default:
    return (unsigned char)(((x + y) / 32) & 0xFF);
  }
}

// A 12-bit camera's samples in 16 bits.
uint16_t deepSample(int x, int y) {
  return uint16_t(sample(x, y, 2) << 4 | sample(x, y, 0) >> 4);
}

void writeTiff(const QString &path, int samples, int bits = 8) {
  TIFF *tif = TIFFOpen(QFile::encodeName(path).constData(), "w");
  TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, uint32_t(kSide));
  TIFFSetField(tif, TIFFTAG_IMAGELENGTH, uint32_t(kSide));
  TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, uint16_t(samples));
  TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, uint16_t(bits));
  TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, samples == 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK);
  TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tif, 0));
  std::vector<unsigned char> row(size_t(kSide) * samples * bits / 8);
  for (int y = 0; y < kSide; ++y) {
    auto *deep = reinterpret_cast<uint16_t *>(row.data());
    for (int x = 0; x < kSide; ++x)
      for (int c = 0; c < samples; ++c)
        if (bits == 16)
          deep[size_t(x) * samples + c] = deepSample(x, y);
        else
          row[size_t(x) * samples + c] = sample(x, y, samples == 3 ? c : 2);
    TIFFWriteScanline(tif, row.data(), uint32_t(y), 0);
  }
  TIFFClose(tif);
}

void put32(std::vector<char> &b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    b[at + i] = char((v >> (8 * i)) & 0xFF);
}

void writeBmp(const QString &path) {
  const size_t rowBytes = (size_t(kSide) * 3 + 3) / 4 * 4;
  std::vector<char> file(54 + rowBytes * kSide, 0);
  file[0] = 'B', file[1] = 'M';
  put32(file, 2, uint32_t(file.size()));
  put32(file, 10, 54);
  put32(file, 14, 40);
  put32(file, 18, kSide);
  put32(file, 22, kSide);
  file[26] = 1, file[28] = 24;
  for (int y = 0; y < kSide; ++y) {
    char *row = &file[54 + size_t(kSide - 1 - y) * rowBytes];
    for (int x = 0; x < kSide; ++x)
      for (int c = 0; c < 3; ++c)
        row[3 * x + c] = char(sample(x, y, 2 - c));
  }
  QFile out(path);
  out.open(QIODevice::WriteOnly);
  out.write(file.data(), qint64(file.size()));
}

QString picture(Kind kind) {
  static QTemporaryDir dir;
  static QString paths[4];
  QString &path = paths[int(kind)];
  if (path.isEmpty()) {
    switch (kind) {
    case Kind::RgbTiff:
      path = dir.filePath("rgb.tif");
      writeTiff(path, 3);
      break;
    case Kind::GrayTiff:
      path = dir.filePath("gray.tif");
      writeTiff(path, 1);
      break;
    case Kind::Bmp:
      path = dir.filePath("rgb.bmp");
      writeBmp(path);
      break;
    case Kind::Gray16Tiff:
      path = dir.filePath("gray16.tif");
      writeTiff(path, 1, 16);
      break;
    }
  }
  return path;
}

// Re-opening: the same picture opened again and again into the window, as a user goes through
// the pictures of one slide. painted: the window repainted after each open as well.
void BM_ReopenPicture(benchmark::State &state) {
  Program program;
  program.system.path = picture(Kind(state.range(0)));
  const bool painted = state.range(1) != 0;
  for (auto _ : state) {
    program.counter->BtnAbrir->Click();
    if (painted)
      QCoreApplication::processEvents();
  }
  if (program.counter->Image2->Picture().Width() != kSide)
    state.SkipWithError("the picture was not opened");
}
BENCHMARK(BM_ReopenPicture)
    ->ArgNames({"kind", "painted"})
    ->ArgsProduct({{int(Kind::RgbTiff), int(Kind::GrayTiff), int(Kind::Bmp), int(Kind::Gray16Tiff)}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

long long statusKb(const char *field) {
  QFile status("/proc/self/status");
  status.open(QIODevice::ReadOnly);
  for (const QByteArray &line : status.readAll().split('\n'))
    if (line.startsWith(field))
      return line.mid(int(std::strlen(field))).trimmed().split(' ').value(0).toLongLong();
  return -1;
}

// In a process of its own: the program started, then one picture opened and painted. Prints the
// time of that first open, the memory the process held before it and its peak after it.
int firstOpenChild(const QString &path) {
  Program program;
  QCoreApplication::processEvents();
  const long long baseline = statusKb("VmRSS:");
  // The peak counts from here on.
  QFile clear("/proc/self/clear_refs");
  const bool peakReset = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
  clear.close();
  program.system.path = path;
  QElapsedTimer timer;
  timer.start();
  program.counter->BtnAbrir->Click();
  const double ms = timer.nsecsElapsed() / 1e6;
  QCoreApplication::processEvents();
  const long long peak = statusKb("VmHWM:");
  std::printf("%f %lld %lld %d\n", ms, baseline, peak, peakReset ? 1 : 0);
  return program.counter->Image2->Picture().Width() == kSide ? 0 : 1;
}

// The first open in a fresh process (no memory of earlier pictures to reuse), with the peak of
// memory it reached beyond the program's baseline, as a share of four bytes a pixel.
void BM_FirstOpenInAFreshProcess(benchmark::State &state) {
  const QString path = picture(Kind(state.range(0)));
  double ms = 0, peakMb = 0;
  int runs = 0;
  for (auto _ : state) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {"--first-open", path});
    child.waitForFinished(120000);
    const QList<QByteArray> out = child.readAllStandardOutput().trimmed().split(' ');
    if (child.exitCode() != 0 || out.size() != 4) {
      state.SkipWithError("the child process failed");
      return;
    }
    ms += out[0].toDouble();
    peakMb += (out[2].toLongLong() - out[1].toLongLong()) / 1024.0;
    ++runs;
  }
  const double floorMb = 4.0 * kSide * kSide / (1024.0 * 1024.0);
  state.counters["open_ms"] = ms / runs;
  state.counters["peak_over_baseline_MB"] = peakMb / runs;
  state.counters["share_of_4_bytes_a_pixel"] = peakMb / runs / floorMb;
  // For the 16-bit picture: the peak against its own samples.
  state.counters["share_of_2_bytes_a_pixel"] = 2 * peakMb / runs / floorMb;
}
BENCHMARK(BM_FirstOpenInAFreshProcess)
    ->ArgName("kind")
    ->Arg(int(Kind::RgbTiff))
    ->Arg(int(Kind::GrayTiff))
    ->Arg(int(Kind::Bmp))
    ->Arg(int(Kind::Gray16Tiff))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

int main(int argc, char **argv) {
  if (argc == 3 && std::strcmp(argv[1], "--first-open") == 0) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApp(argc, argv);
    QImageReader::setAllocationLimit(kPictureAllocationLimitMb);
    return firstOpenChild(QString::fromLocal8Bit(argv[2]));
  }
  return runBenchmarks(argc, argv);
}
