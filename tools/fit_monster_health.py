#!/usr/bin/env python3
"""Fits the monsters' health steps (HEALTH_STEP in make_content.py) to the pacing we want, from runs of
the autoplay bot.

A hit pays gold whatever it hits and a kill pays nothing, so the damage a player deals over time does
not depend on the monsters: the damage dealt by the time stage s is reached is exactly the health of
the stages before it. Given the damage curves of a few runs (the samples.csv of `herofold --autoplay
attentive --report DIR`), this finds for each band of ten stages the step that makes the band take
the time we want, keeping the first health and the boss factors.

    python3 tools/fit_monster_health.py RUN_DIR... [--print-only]

With --print-only it prints the steps and the stage times they give; otherwise it also writes them
into make_content.py (run that script afterwards).
"""
import csv
import math
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import make_content  # noqa: E402

# Minutes of play at which an attentive player should first stand at stage 10 b + 1 (b = 1 .. 9) and,
# last, at the Demon King (stage 100).
TARGET_MINUTES = [1.5, 5, 10, 17, 26, 36, 48, 62, 76, 90]


# Past its first REBORN a run's damage is taken to grow on as it did in its last minutes before.
EXTRAPOLATION_SECONDS = 600


def damage_curve(run):
    """(seconds, damage dealt so far) of one run every second, up to its first REBORN."""
    with open(pathlib.Path(run) / "samples.csv") as f:
        return [(float(row["seconds"]), float(row["damage"])) for row in csv.DictReader(f)
                if row["rebornCount"] == "0"]


def damage_of(curve, seconds):
    if seconds < len(curve):
        return max(curve[int(seconds)][1], 1.0)
    end = len(curve) - 1
    back = max(end - EXTRAPOLATION_SECONDS, 0)
    rate = (math.log(max(curve[end][1], 1.0)) - math.log(max(curve[back][1], 1.0))) / max(end - back, 1)
    return math.exp(math.log(max(curve[end][1], 1.0)) + rate * (seconds - end))


def damage_at(curves, seconds):
    """The geometric mean over the runs of the damage dealt by this time."""
    logs = [math.log(damage_of(curve, seconds)) for curve in curves]
    return math.exp(sum(logs) / len(logs))


def band_health(start, step, factor, stages, with_boss):
    """Health of one band's regular stages stepping on from `start`, and of its boss when reached."""
    total, regular = 0.0, start
    for _ in range(stages):
        regular *= step
        total += regular
    boss = regular * factor if with_boss else 0.0
    return total + boss, regular


def fit(curves):
    steps = []
    budget_start = damage_at(curves, 0)
    regular = float(make_content.FIRST_HEALTH)
    # Band 0: stage 1 (FIRST_HEALTH), eight more regular stages, the boss at stage 10.
    spent = regular
    for band, minutes in enumerate(TARGET_MINUTES):
        budget = damage_at(curves, minutes * 60) - budget_start - spent
        last = band == len(TARGET_MINUTES) - 1
        # The first band holds stage 1 already; the last ends at stage 99 (the Demon King is reached, not beaten).
        stages = 8 if band == 0 else 9
        factor = make_content.BOSS_FACTOR[band]
        low, high = 1.0, 4.0
        for _ in range(60):
            middle = (low + high) / 2
            health, _ = band_health(regular, middle, factor, stages, not last)
            low, high = (middle, high) if health < budget else (low, middle)
        step = round((low + high) / 2, 3)
        steps.append(step)
        health, regular = band_health(regular, step, factor, stages, not last)
        spent += health
    return steps


def write_steps(steps):
    path = pathlib.Path(make_content.__file__)
    text = path.read_text()
    text = re.sub(r"^HEALTH_STEP = \[.*\]$", "HEALTH_STEP = [" + ", ".join(f"{s:g}" for s in steps) + "]", text,
                  flags=re.M)
    path.write_text(text)


def main():
    runs = [arg for arg in sys.argv[1:] if not arg.startswith("--")]
    if not runs:
        sys.exit(__doc__)
    steps = fit([damage_curve(run) for run in runs])
    print("HEALTH_STEP =", steps)
    if "--print-only" not in sys.argv:
        write_steps(steps)
        print("written to", make_content.__file__, "- now run it")


if __name__ == "__main__":
    main()
