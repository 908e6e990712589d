#!/usr/bin/env bash
# Builds everything (the program as run.sh builds it, in the same build directory, and the
# tests) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
step() { printf '\n==> %s\n' "$*"; }
jobs=$(nproc)
step "Checking the system packages"
scripts/deps.sh
step "Configuring the build in build/"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
step "Building the program and the tests"
cmake --build build -j "$jobs"
step "Running the tests"
ctest --test-dir build -j "$jobs" --output-on-failure
# Each fuzz harness for a few seconds on its corpus, so a regression shows.
step "Running each fuzzer for 3 seconds"
QIX_FUZZ_JOBS="$jobs" scripts/fuzz.sh 3
