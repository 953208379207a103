#!/usr/bin/env bash
# Installs the Debian packages that Vorkanda needs and that are missing.
# Usage: tools/install-deps.sh build|test
set -euo pipefail

packages=(
  cmake ninja-build ccache g++
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev
  # User scripts run in QJSEngine.
  qt6-declarative-dev
  # Pages of an existing PDF: QtPdf renders them, libqpdf reads their boxes and writes the file.
  qt6-pdf-dev libqpdf-dev
  # zlib: the compression level of the PDF files the program writes.
  zlib1g-dev
  fonts-dejavu-core fonts-liberation
)
if [ "${1:-build}" = test ]; then
  # clang and its fuzzing runtime build the fuzzing harnesses of the drawing-file reader.
  packages+=(libgtest-dev libbenchmark-dev xvfb xauth desktop-file-utils shared-mime-info
    clang libclang-rt-14-dev
    # The tests check the PDF and DXF files the program writes with other programs' readers.
    qpdf python3-ezdxf)
else
  packages+=(libbenchmark-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
