#!/usr/bin/env python3
"""The schema check of scene files, run by CTest (test scene_schema).

- scenes/scene.schema.json is what `truckgame --scene-schema` prints now, and both committed schemas
  are sound JSON Schemas (draft 2020-12);
- every scene file, template, build list and language file of the tree validates: the game's own and the example
  level of docs/ (each naming its schema under "$schema"), and the fixtures meant to load, those of
  the test types against the schema of the test types;
- the fixtures meant to fail (MEANT_TO_FAIL) do not validate;
- each row of the readers' tables of bad files and build lists (tests/scenes/BadInputTables.h) is
  refused by the schema exactly when the row says so.

Files are read as the game reads them: a key given twice, NaN or Infinity refuses a file (the game
also takes comments, which no other tool does, so no file of the tree has one).

Usage: check_scene_files.py --game TRUCKGAME --test-types SCENE_TEST_SCHEMA --root REPO
"""
import argparse
import json
import os
import subprocess
import sys

from jsonschema import Draft202012Validator
from jsonschema.exceptions import best_match

# Fixtures that the loader refuses on purpose (a golden run shows its message).
MEANT_TO_FAIL = {"tests/golden/scenes/broken.json"}


class Refused(ValueError):
    pass


def no_repeated_keys(pairs):
    seen = {}
    for key, value in pairs:
        if key in seen:
            raise Refused(f'the key "{key}" is given twice in one object')
        seen[key] = value
    return seen


def no_constant(name):
    raise Refused(f"{name} is not a JSON number")


def parse(text):
    return json.loads(text, object_pairs_hook=no_repeated_keys, parse_constant=no_constant)


def first_error(validator, document):
    """The first reason the document does not validate, or None."""
    error = best_match(validator.iter_errors(document))
    if error is None:
        return None
    where = "/" + "/".join(str(p) for p in error.absolute_path)
    return f"{where}: {error.message[:300]}"


class Check:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def expect(self, ok, what, why=""):
        if ok:
            self.passed += 1
        else:
            self.failed += 1
            print(f"FAILED: {what}" + (f": {why}" if why else ""))


def json_files(folder):
    for base, _, names in sorted(os.walk(folder)):
        for name in sorted(names):
            if name.endswith(".json"):
                yield os.path.join(base, name)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--test-types", required=True)
    parser.add_argument("--root", required=True)
    args = parser.parse_args()
    root = args.root
    check = Check()

    def relative(path):
        return os.path.relpath(path, root)

    def validate(validator, path, name_schema=None):
        with open(path, encoding="utf-8") as f:
            text = f.read()
        try:
            document = parse(text)
        except ValueError as e:
            check.expect(False, relative(path), f"not JSON as the game reads it: {e}")
            return
        why = first_error(validator, document)
        if relative(path) in MEANT_TO_FAIL:
            check.expect(why is not None, relative(path), "validates, though the loader refuses it")
            return
        check.expect(why is None, relative(path), why)
        if name_schema and why is None:
            wanted = os.path.relpath(name_schema, os.path.dirname(path))
            check.expect(document.get("$schema") == wanted, relative(path),
                         f'names its schema as "$schema": "{wanted}"')

    # The committed schemas: sound, and the scene schema as the game makes it now.
    scene_schema_file = os.path.join(root, "scenes", "scene.schema.json")
    build_schema_file = os.path.join(root, "scenes", "build.schema.json")
    model_schema_file = os.path.join(root, "scenes", "models", "model.schema.json")
    lang_schema_file = os.path.join(root, "scenes", "lang", "lang.schema.json")
    made = subprocess.run([args.game, "--scene-schema"], capture_output=True, text=True, check=True).stdout
    with open(scene_schema_file, encoding="utf-8") as f:
        committed = f.read()
    check.expect(committed == made, "scenes/scene.schema.json",
                 "differs from what `truckgame --scene-schema` prints; write that into it")
    schemas = {}
    for name, path in (("scene", scene_schema_file), ("build", build_schema_file), ("model", model_schema_file),
                       ("lang", lang_schema_file)):
        with open(path, encoding="utf-8") as f:
            schema = parse(f.read())
        Draft202012Validator.check_schema(schema)
        schemas[name] = Draft202012Validator(schema)
    cases = parse(subprocess.run([args.test_types], capture_output=True, text=True, check=True).stdout)
    Draft202012Validator.check_schema(cases["schema"])
    test_types = Draft202012Validator(cases["schema"])

    # The game's files and the example level name their schema; the fixtures validate.
    for folder, named in (("scenes", True), ("docs", True), (os.path.join("tests", "golden"), False)):
        for path in json_files(os.path.join(root, folder)):
            if path.endswith(".schema.json"):
                continue
            is_build_list = os.path.basename(path) == "build.json"
            is_model = os.path.dirname(path) == os.path.dirname(model_schema_file)
            is_lang = os.path.dirname(path) == os.path.dirname(lang_schema_file)
            kind = "build" if is_build_list else "model" if is_model else "lang" if is_lang else "scene"
            files = {"build": build_schema_file, "model": model_schema_file, "scene": scene_schema_file,
                     "lang": lang_schema_file}
            validate(schemas[kind], path, files[kind] if named else None)
    for path in json_files(os.path.join(root, "tests", "scenes", "fixtures")):
        validate(schemas["build"] if os.path.basename(path) == "build.json" else test_types, path)

    # The readers' tables: refused by the schema exactly where the row says it is.
    for table, validator in (("badFiles", test_types), ("badBuildLists", schemas["build"])):
        for row in cases[table]:
            try:
                why = first_error(validator, parse(row["text"]))
            except ValueError as e:
                why = f"not JSON: {e}"
            if row["schemaRefuses"]:
                check.expect(why is not None, f"{table}: {row['label']}", "the schema takes what the reader refuses")
            else:
                check.expect(why is None, f"{table}: {row['label']}",
                             f"the schema refuses it too ({why}); say so in BadInputTables.h")

    print(f"{check.passed} passed, {check.failed} failed")
    return 1 if check.failed else 0


if __name__ == "__main__":
    sys.exit(main())
