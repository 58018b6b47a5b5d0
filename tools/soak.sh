#!/usr/bin/env bash
# The long runs that try to break the game; see docs/testing.md.
#   [PRESET=sanitize] tools/soak.sh [monkey] [kills] [fuzz] [memory]
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${PRESET:-release}
work=$PWD/build/$preset/soak
export PATH=$PWD/build/$preset/bin:$PATH

fail() { echo "soak: $*; the logs are in $work" >&2; exit 1; }
in_parallel() { xargs -r -P 3 -d '\n' -n 1 sh -c; }

# stage NAME FROM BATTLES: the data folder of a player who has gone on from another stage.
stage() {
    [ -d "$1" ] && return
    cp -r "$2" "$1"
    printf 'campaign greedy %s\nquit\n' "$3" | playtest --data-dir "$1" - >"$1.log"
}

make_stages() {
    mkdir -p fresh
    stage early fresh 2
    stage middle early 8
    local id stock=
    for id in 7 18 25 429 430 431 1009 1016 1025 {1042..1048}; do stock+="{'Key':$id,'Value':9000000},"; done
    stock=$(sed "s/'/\\\\\\\\\"/g" <<<"{'Resources':[${stock%,}]}")
    cp -rT middle rich
    sed -E 's/"StockSave":"([^"\\]|\\.)*"/"StockSave":"'"$stock"'"/' middle/KVTSave.json >rich/KVTSave.json
    [ "$preset" = sanitize ] || stage finished middle 100
}

monkey() {
    make_stages
    local stages="fresh early middle finished rich" seeds="1 2 3 4" stage seed run window
    [ "$preset" = sanitize ] && stages="fresh rich" seeds=1
    for stage in $stages; do
        for seed in $seeds; do
            run=monkey-$stage-$seed
            cp -r "$stage" "$run"
            echo "printf 'monkey 5000\nstate\n' | playtest --data-dir $run --seed $seed - >$run.log 2>&1"
        done
    done | in_parallel || fail "the monkey broke the game"
    grep -F '"errors":["' monkey-*.log && fail "the game logged errors"
    for window in $(grep -rhoP 'windowType: \K\w+' "$OLDPWD/assets/Templates/Windows" | sort -u); do
        grep -q "\"$window\"" monkey-*.log || fail "the monkey never saw $window"
    done
    echo "monkey: $(cat monkey-*.log | grep -c '"actions"') runs of 5000 actions; casts that a fall made run out of time:" \
        "$(grep -ho '"fallenCasts":[0-9]*' monkey-*.log | awk -F: '{ n += $2 } END { print n + 0 }')"
}

kills() {
    for seed in {1..42}; do
        echo "tests --gtest_filter='LongKillTest.*' --gtest_random_seed=$seed >kills-$seed.log 2>&1"
    done | in_parallel || fail "a kill lost a save"
    grep -hE '^(killed|ended)' kills-*.log | sort | uniq -c
}

fuzz() {
    make_stages
    local cases=100 first=0 stage
    [ "$preset" = sanitize ] && cases=10
    for stage in early middle rich; do
        echo "savefuzz --first $first --cases $cases $stage/KVTSave.json >fuzz-$stage.log 2>&1"
        first=$((first + cases))
    done | in_parallel || fail "a spoiled save broke the game"
    tail -qn 1 fuzz-*.log
}

memory() {
    make_stages
    cp -r finished memory
    for _ in {1..100}; do printf 'battle random\nwait 10\ncensus\n'; done |
        playtest --data-dir memory - | grep heapKb >memory.log
    sed -n '10~10p' memory.log
    # The pool takes some dozens of battles to meet its greatest need.
    awk -F '[:,}]' 'NR == 50 { objects = $2; heap = $8 } END { exit $2 > objects * 1.01 || $8 > heap * 1.05 }' memory.log ||
        fail "the game grows from battle to battle"
}

tools/build.sh "$preset"
rm -rf "$work"
mkdir -p "$work"
cd "$work"
for proof in ${@:-monkey kills fuzz memory}; do "$proof"; done
