#!/usr/bin/env bash
# Runs the checks of .clang-tidy on src/ and tools/, or on the files that match a pattern. It takes several minutes.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-packages.sh clang-tidy-19
# Without the precompiled headers, which only GCC can read. That also shows a missing include.
cmake --preset release -B build/tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
run-clang-tidy-19 -p build/tidy -quiet -j "${JOBS:-$(nproc)}" -extra-arg=-w "${1:-$PWD/(src|tools)/}"
