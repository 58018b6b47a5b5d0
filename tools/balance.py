#!/usr/bin/env python3
"""Plays the campaign on many seeds and prints the balance tables of docs/content.md. Fails when a target is missed."""

import argparse
import json
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from statistics import median

BUILDINGS = {304: "Barracks", 310: "Arrow Tower", 1024: "Fire Tower", 1030: "Cannon Tower", 1031: "Frost Spire",
             1032: "Storm Coil", 1033: "Wild Lodge"}


def play(options, command):
    """The lines that the command prints, for each seed."""
    def run(seed):
        result = subprocess.run([options.playtest, "--seed", str(seed), "-"], input=command, text=True,
                                capture_output=True)
        if result.returncode != 0:
            sys.exit(f"'{command}' failed on seed {seed}: {result.stderr}")
        return [json.loads(line) for line in result.stdout.splitlines()]

    with ThreadPoolExecutor(options.jobs) as pool:
        return list(pool.map(run, range(1, options.seeds + 1)))


def print_table(header, rows):
    for row in [header, ["---"] * len(header), *rows]:
        print("| " + " | ".join(map(str, row)) + " |")
    print()


def spread(values):
    return f"{median(values):.0f} ({min(values):.0f} to {max(values):.0f})"


def won(battles):
    return [battle for battle in battles if battle["won"]]


def win_rate(battles):
    return f"{len(won(battles)) / len(battles):.0%}" if battles else ""


def battles_of(campaigns):
    return [battle for lines in campaigns for battle in lines[:-1]]


def targets(opening, greedy, idle):
    """Rows of a figure, its target, its value and whether that is good enough."""
    seeds = len(greedy)
    opening_seconds = [battle["seconds"] for battle in opening]
    lengths = [lines[-1]["battles"] for lines in greedy]
    greedy_done = sum(lines[-1]["finished"] for lines in greedy)
    idle_done = sum(lines[-1]["finished"] for lines in idle)
    battles = battles_of(greedy + idle)
    longest = max(battle["seconds"] for battle in battles)
    winners = {building for battle in won(battles) for building in battle["buildings"]}
    return [
        ("level 0 won with random picks", "9 of 10", f"{len(won(opening))} of {seeds}", len(won(opening)) >= 0.9 * seeds),
        ("its seconds", "40 to 120", spread(opening_seconds), 40 <= min(opening_seconds) and max(opening_seconds) <= 120),
        ("battles that `greedy` needs", "median 24 to 60", spread(lengths), 24 <= median(lengths) <= 60),
        ("`greedy` finishes within 80", "18 of 20", f"{greedy_done} of {seeds}", greedy_done >= 0.9 * seeds),
        ("`idle` finishes within 60", "at most 1 of 20", f"{idle_done} of {seeds}", idle_done <= 0.05 * seeds),
        ("seconds of the longest battle", "480 at most", f"{longest:.0f}", longest <= 480),
        ("buildings in a won battle", "all", len(winners), winners >= BUILDINGS.keys()),
    ]


def level_rows(greedy, idle):
    for level in sorted({battle["level"] for battle in greedy}):
        battles = [battle for battle in greedy if battle["level"] == level]
        yield (level, win_rate(battles), spread([battle["seconds"] for battle in battles]),
               spread([battle["peakUnits"] for battle in battles]),
               win_rate([battle for battle in idle if battle["level"] == level]))


def building_rows(greedy):
    for building, name in BUILDINGS.items():
        battles = [battle for battle in greedy if building in battle["buildings"]]
        yield name, len(battles), win_rate(battles)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--playtest", default="build/release/bin/playtest")
    parser.add_argument("--seeds", type=int, default=20)
    parser.add_argument("--jobs", type=int, default=4)
    options = parser.parse_args()

    opening = [lines[0] for lines in play(options, "battle random")]
    greedy = play(options, "campaign greedy 80")
    idle = play(options, "campaign idle 60")

    rows = targets(opening, greedy, idle)
    print_table(["figure", "target", "measured", "holds"], [(*row, "yes" if holds else "NO") for *row, holds in rows])
    print_table(["level", "`greedy` wins", "seconds", "most units", "`idle` wins"],
                level_rows(battles_of(greedy), battles_of(idle)))
    print_table(["building", "`greedy` battles", "won"], building_rows(battles_of(greedy)))
    return 0 if all(holds for *_, holds in rows) else 1


if __name__ == "__main__":
    sys.exit(main())
