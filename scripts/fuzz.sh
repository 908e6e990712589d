#!/usr/bin/env bash
# Builds the fuzz harnesses of fuzz/ with clang, libFuzzer, ASan and UBSan in build-fuzz/ and
# runs each for SECONDS seconds on its corpus fuzz/corpus/<name>/. New inputs the fuzzer finds
# go to build-fuzz/corpus/<name>/, a crashing input to build-fuzz/crashes/.
# Usage: scripts/fuzz.sh SECONDS [NAME...]   (NAME as in fuzz/NAME_fuzz.cpp; default all)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/fuzz.sh SECONDS [NAME...]}
shift
names=("$@")
# A run over every harness builds the whole tree under clang too, so that code only clang
# refuses shows here and not first on a user's machine.
targets=(all)
if ((${#names[@]} == 0)); then
  for f in fuzz/*_fuzz.cpp; do
    n=${f##*/}
    names+=("${n%_fuzz.cpp}")
  done
else
  targets=("${names[@]/%/_fuzz}")
fi
build=${QIX_FUZZ_BUILD:-build-fuzz}
CC=clang CXX=clang++ cmake -S . -B "$build" -DQIX_FUZZ=ON -DBUILD_TESTING=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" \
  >/dev/null
cmake --build "$build" -j "${QIX_FUZZ_JOBS:-$(nproc)}" --target "${targets[@]}"
mkdir -p "$build/crashes"
for name in "${names[@]}"; do
  mkdir -p "$build/corpus/$name" "fuzz/corpus/$name"
  echo "fuzzing $name for ${seconds}s"
  "$build/fuzz/${name}_fuzz" -max_total_time="$seconds" -timeout=20 -print_final_stats=1 \
    -artifact_prefix="$build/crashes/$name-" "$build/corpus/$name" "fuzz/corpus/$name" \
    2>"$build/$name.log" || {
    tail -n 40 "$build/$name.log"
    echo "fuzz: $name failed; the input is in $build/crashes/" >&2
    exit 1
  }
  grep -E '^stat::number_of_executed_units' "$build/$name.log" | sed "s/^/  /"
done
