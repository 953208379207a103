#!/usr/bin/env bash
# Installs the Debian packages that Vorkanda needs and that are missing, then the npm package of
# the converter's DWG reading (tools/vrkdtodwg/dwg, at the version its package-lock.json pins).
# Usage: tools/install-deps.sh build|test|peer
#   peer: what tools/measure-running.py needs to set the program beside LibreCAD on a virtual X
#   server, and tools/measure-recovery-copy.py to read the main thread (never part of a build or
#   of the tests).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

packages=(
  cmake ninja-build ccache g++
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev
  # User scripts run in QJSEngine.
  qt6-declarative-dev
  # Pages of an existing PDF: QtPdf renders them, libqpdf reads their boxes and writes the file.
  qt6-pdf-dev libqpdf-dev
  # zlib: the compression level of the PDF files the program writes.
  zlib1g-dev
  # libxcb: the start of another program's text on the clipboard, read from the X server.
  libxcb1-dev
  # The fonts that drawings and the tests name: DejaVu with its italic, oblique and condensed
  # faces (fonts-dejavu-extra), which the tests' reference pictures show, and Liberation, which
  # stands in for Helvetica, Arial and Times.
  fonts-dejavu-core fonts-dejavu-extra fonts-liberation
)
# The converter reads DWG drawings with a Node.js script; a machine that has Node.js from
# elsewhere keeps it.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  packages+=(nodejs npm)
fi
if [ "${1:-build}" = test ]; then
  # clang and its fuzzing runtime build the fuzzing harnesses of the drawing-file reader.
  packages+=(libgtest-dev libbenchmark-dev xvfb xauth desktop-file-utils shared-mime-info
    clang libclang-rt-14-dev
    # The tests check the PDF and DXF files the program writes with other programs' readers.
    qpdf poppler-utils python3-ezdxf
    # Another program that holds a text on the clipboard of the virtual X server, and a window
    # manager that frames the windows there.
    xclip openbox
    # The benchmarks' before-and-after check counts instructions with callgrind, and its test too.
    valgrind
    # ezdxf's drawing add-on draws the DXF fixtures with Matplotlib, as an outside renderer that
    # the program's pictures of the same files are compared with.
    python3-matplotlib)
elif [ "${1:-build}" = peer ]; then
  # The peer program of the whole-program memory measure, the virtual X server, a window manager
  # that gives windows the keyboard, the key and window tools the measure drives them with, and
  # the tracer with which tools/measure-recovery-copy.py sees the main thread's event loop turn,
  # a session manager (xsm, with iceauth for its clients' keys) to end the program as a logout
  # ends it; ezdxf writes the measure's R2000 files.
  packages+=(librecad xvfb xauth openbox xdotool x11-utils strace x11-session-utils x11-xserver-utils
    python3-ezdxf)
else
  packages+=(libbenchmark-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

# npm ci installs exactly what the lock file names, checked against its recorded hashes.
dwg="$root/tools/vrkdtodwg/dwg"
package="@mlightcad/libredwg-web"
wanted="$(node -p 'require(process.argv[1]).packages["node_modules/" + process.argv[2]].version' \
  "$dwg/package-lock.json" "$package")"
have="$(node -p 'require(process.argv[1]).version' "$dwg/node_modules/$package/package.json" 2>/dev/null || true)"
if [ "$wanted" != "$have" ]; then
  echo "Installing the DWG reading: $package $wanted"
  (cd "$dwg" && npm ci --omit=dev --no-audit --no-fund)
fi
