#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time (seconds, default 60).
# Fails on any crash, hang or sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
# A small quarantine of freed memory, so that a long run keeps its speed.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=16"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMORVANE_FUZZ=ON -DMORVANE_TESTS=OFF -DMORVANE_BENCH=OFF > /dev/null
cmake --build build-fuzz --target datafile_fuzz picture_fuzz -j "$(nproc)"
mkdir -p build-fuzz/corpus/datafile build-fuzz/corpus/picture
./build-fuzz/fuzz/datafile_fuzz -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 build-fuzz/corpus/datafile fuzz/seeds/datafile
# A picture whose header claims more than its file holds must be refused within a small memory;
# libtiff's general reader may take some seconds under the sanitizers on a damaged picture of
# the largest size a picture may have.
./build-fuzz/fuzz/picture_fuzz -max_total_time="$seconds" -timeout=25 -rss_limit_mb=512 -malloc_limit_mb=512 \
  -print_final_stats=1 build-fuzz/corpus/picture fuzz/seeds/picture
