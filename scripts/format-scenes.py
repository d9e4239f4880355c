#!/usr/bin/env python3
"""Rewrites scene files in the one layout of the project (scripts/scenejson.py), keeping their
contents. With no arguments: every .json file under scenes/.  Usage: format-scenes.py [FILE ...]"""

import glob
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scenejson  # noqa: E402


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    files = sys.argv[1:] or sorted(glob.glob(os.path.join(root, "scenes", "**", "*.json"), recursive=True))
    for path in files:
        with open(path, encoding="utf-8") as f:
            document = json.load(f)
        scenejson.write(path, document)


if __name__ == "__main__":
    main()
