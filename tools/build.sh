#!/usr/bin/env bash
# Builds a preset (release, debug or sanitize) into build/PRESET/bin: everything, or only the targets named.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${1:?usage: tools/build.sh release|debug|sanitize [TARGET...]}
shift
tools/install-packages.sh
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
cmake --build "build/$preset" --target "${@:-all}"
