#!/usr/bin/env bash
# Builds everything and runs the tests. Options go to ctest, for example: ./test.sh -R Tween
set -euo pipefail
cd "$(dirname "$0")"

tools/build.sh release
ctest --preset release -j "$(nproc)" "$@"
