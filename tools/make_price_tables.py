#!/usr/bin/env python3
"""Writes content/prices.json: the item price tables, one entry per level 0 to 200.

Gold prices grow by a fixed factor per level and keep three leading digits, so the shop shows round
numbers; gem prices grow slowly (gems are scarce: 3 per automatic pay-out). The skill tables are read
by no item and stay empty. Change the curves here and run the script; commit the JSON it writes.
"""
import json
import pathlib

LEVELS = 201  # levels 0 to 200; every level from 200 on costs entry 200


def leading_digits(value, digits=3):
    """Cuts value down to its first `digits` digits: 1234567 -> 1230000."""
    value = int(value)
    scale = 10 ** max(len(str(value)) - digits, 0)
    return value - value % scale


def gold_table(start, growth):
    return [leading_digits(start * growth ** level) for level in range(LEVELS)]


def gem_table(start, step, square_divisor):
    return [start + step * level + level * level // square_divisor for level in range(LEVELS)]


def main():
    tables = {
        "BattleGold": gold_table(300, 1.2),
        "BattleGem": gem_table(5, 2, 20),
        "ItemGold": gold_table(500, 1.2),
        "ItemGem": gem_table(10, 3, 10),
        "SkillGold": [],
        "SkillGem": [],
    }
    assert all(value < 2 ** 63 for table in tables.values() for value in table)
    path = pathlib.Path(__file__).resolve().parent.parent / "content" / "prices.json"
    lines = [f'  "{name}": {json.dumps(table)}' for name, table in tables.items()]
    path.write_text("{\n" + ",\n".join(lines) + "\n}\n", encoding="utf-8")


if __name__ == "__main__":
    main()
