#!/usr/bin/env python3
"""Turns a started game's store into a full field for the window measurements: the record holds
HEROES heroes (the content's population cap, by default), of the first six numbers, spread over
the field, with the review request already asked (its dialog, due a few stages in, would cover the
field). The record is written back as plain text and the file left in a rollback journal, which
both the desktop and the web build open. Usage: full_field.py STORE_FILE [HEROES]"""
import json
import sqlite3
import sys
import zlib

POPULATION_CAP = 5 + 20 + 5  # the first field, plus every barracks and field tent level


def main(path, heroes):
    db = sqlite3.connect(path)
    stored = db.execute("SELECT value FROM kv WHERE key = 'PERSISTENT_DATA'").fetchone()[0]
    # The desktop's store packs large values: a BLOB of b"zlib", the text's length (4 bytes), the zlib stream.
    record = json.loads(zlib.decompress(stored[8:]) if isinstance(stored, bytes) else stored)
    record["TotalImprovement"]["maxUnitCount"] = heroes
    for profile in record["HeroProfiles"][:6]:
        profile["Found"] = True
    record["UnitData"] = [{"Number": i % 6, "Health": 100,
                           "Position": {"x": -2.6 + 0.58 * (i % 10), "y": -3.4 + 0.75 * (i // 10), "z": 0},
                           "RemainAttackTime": 0.1 * (i % 7)} for i in range(heroes)]
    db.execute("UPDATE kv SET value = ? WHERE key = 'PERSISTENT_DATA'", (json.dumps(record),))
    db.execute("INSERT OR REPLACE INTO kv VALUES ('REVIEW', 1)")
    db.commit()
    db.execute("PRAGMA journal_mode=DELETE")
    db.close()


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else POPULATION_CAP)
