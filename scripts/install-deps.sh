#!/usr/bin/env bash
# Installs the Debian packages Morvane needs; only what is missing is installed, with sudo when
# not run as root.
#   install-deps.sh program   building and running the program
#   install-deps.sh test      that, and building and running the tests, benchmarks, sanitizer and
#                             fuzzing builds and the checks (the default)
set -euo pipefail

mode=${1:-test}

program=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-image-formats-plugins libqt6printsupport6
  libgl-dev libtiff-dev libxlsxwriter-dev
  fonts-dejavu-core fonts-crosextra-carlito fonts-liberation2
  # The desktop's tools the program calls: registering the data-file type and opening files.
  shared-mime-info desktop-file-utils xdg-utils libfile-mimeinfo-perl
)
testing=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  poppler-utils python3-openpyxl
)

case "$mode" in
  program) packages=("${program[@]}") ;;
  test) packages=("${program[@]}" "${testing[@]}") ;;
  *)
    echo "usage: $0 [program|test]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
