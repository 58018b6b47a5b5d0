#!/usr/bin/env bash
# Builds the game and starts it with the options given.
set -euo pipefail
root=$(dirname "$0")

"$root/tools/build.sh" release brimhold
exec "$root/build/release/bin/brimhold" "$@"
