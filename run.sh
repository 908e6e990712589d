#!/usr/bin/env bash
# Builds the program with its DOS programs, help file and manual pages, installs them stripped into
# build/run, and starts the program through its launcher (build/run/bin/qixer), which plays
# the part of QIX.BAT. The tests are built by test.sh, in the same build directory.
#   QIX_HOME     the program directory (default ${XDG_DATA_HOME:-$HOME/.local/share}/qix)
#   QIX_DRIVES   drive letters to host directories (default C=$HOME;Z=/)
set -euo pipefail
src="$(cd "$(dirname "$0")" && pwd)"
step() { printf '\n==> %s\n' "$*"; }
(
  cd "$src"
  step "Checking the system packages"
  scripts/deps.sh
  step "Configuring the build in build/"
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  step "Building qixer, its DOS programs and its help file"
  cmake --build build --target qix_program -j "$(nproc)"
  step "Installing them, stripped, into build/run"
  cmake --install build --prefix build/run --strip >/dev/null
)
step "Starting qixer"
exec "$src/build/run/bin/qixer" "$@"
