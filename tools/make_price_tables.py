#!/usr/bin/env python3
"""Writes content/prices.json: the item price tables, one entry per level 0 to 200.

Gold: each level costs `growth` times the one before, and the growth eases off from `first` at level
0 toward `last` (an exponential fade over `fade` levels). Gold income grows fastest early in a run,
when every merge doubles the damage, and slower later, so the prices follow it; the easing also keeps
level 200 inside the 64-bit range. Prices keep three leading digits, so the shop shows round numbers.
Gems: a gentle polynomial (gems are scarce: 3 per automatic pay-out, a few per ad). The skill tables
are read by no item and stay empty. docs/content.md explains the curves; change them here, run the
script and commit the JSON it writes.
"""
import json
import math
import pathlib
import sys

LEVELS = 201  # levels 0 to 200; every level from 200 on costs entry 200


def leading_digits(value, digits=3):
    """Cuts value down to its first `digits` digits: 1234567 -> 1230000."""
    value = int(value)
    scale = 10 ** max(len(str(value)) - digits, 0)
    return value - value % scale


def gold_table(start, first, last, fade):
    table, price = [], float(start)
    for level in range(LEVELS):
        table.append(leading_digits(price))
        price *= last + (first - last) * math.exp(-level / fade)
    return table


def gem_table(start, step, square_divisor):
    return [start + step * level + level * level // square_divisor for level in range(LEVELS)]


TABLES = {
    # Battle items: attack, criticals and the double-up rune, bought all run long.
    "BattleGold": gold_table(100, first=1.45, last=1.07, fade=40),
    "BattleGem": gem_table(10, 2, 10),
    # Support and gold-shop items: population, spawning, magnet, gem mine, gold rate; steeper, since
    # each of their levels speeds up the whole field.
    "ItemGold": gold_table(200, first=1.9, last=1.08, fade=25),
    "ItemGem": gem_table(15, 3, 8),
    "SkillGold": [],
    "SkillGem": [],
}


def main():
    assert all(0 <= value < 2 ** 63 for table in TABLES.values() for value in table)
    assert all(len(table) in (0, LEVELS) for table in TABLES.values())
    # Another folder (the content check writes to one) gets the same file.
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / "content"
    path = out / "prices.json"
    lines = [f'  "{name}": {json.dumps(table)}' for name, table in TABLES.items()]
    path.write_text("{\n" + ",\n".join(lines) + "\n}\n", encoding="utf-8")


if __name__ == "__main__":
    main()
