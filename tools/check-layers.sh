#!/usr/bin/env bash
# Fails when a file includes a layer that stands on its own (see docs/architecture.md).
set -euo pipefail
cd "$(dirname "$0")/../src"

# From the ground up. The folders of one entry are one layer, and a folder counts where it is named first.
layers=(
    engine/base engine/platform engine/content engine/scene
    'engine/tween engine/physics engine/navigation engine/animation engine/audio' engine/render engine/ui engine
    core save data services ui 'battle/units battle/spells' battle/flow meta menus devtools app
)

grep -rnE '^#include "' . | awk -F'"' -v list="$(IFS=, && echo "${layers[*]}")" '
    function height(path,    layer, i, folders) {
        for (layer = 1; layer <= count; ++layer) {
            split(layers[layer], folders, " ")
            for (i in folders) if (index(path, folders[i] "/") == 1) return layer
        }
        return count + 1
    }
    BEGIN { count = split(list, layers, ",") }
    height($2) > height(substr($1, 3)) { print "src/" substr($1, 3) $2 " reaches upward"; failed = 1 }
    END { exit failed }'
