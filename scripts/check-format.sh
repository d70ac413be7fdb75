#!/usr/bin/env bash
# Every C++ source and header must be as clang-format (with the repo's .clang-format) leaves it.
# `make format` fixes them.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
