#!/usr/bin/env python3
"""Checks that every include of the project follows the build's own library dependencies.

Usage: layering.py [ROOT]   (ROOT: the project's source tree; default: this script's parent folder)

The allowed edges come from CMake itself: the tree is configured into a temporary folder (with the
benchmarks and the fuzz targets, so that every target exists), the File API's codemodel reply gives
each target's sources and include folders, and `cmake --graphviz` gives each target's declared link
dependencies with their kind (PUBLIC, PRIVATE, INTERFACE).

Which target a file belongs to:
- a .cpp belongs to every target that compiles it; a header to the target that lists it among its
  sources (game_library lists its folder's headers), otherwise to the target whose folder is the
  nearest one above it (a target's folder: the folder of the sources only it compiles);
- a header under tests/ or bench/ is a test helper: it is compiled as part of each test that
  includes it, so its includes are checked for every test target whose sources reach it.

What a file may include:
- a project file owned by its own target, or by a target its target links: a library only what it
  declares itself (direct dependencies, PUBLIC and PRIVATE); an executable (the app, a test, a
  benchmark, a fuzz target) whatever it links, directly or through PUBLIC/INTERFACE dependencies;
- a test helper: only from tests and benchmarks;
- a header in a detail/ folder: only from its own target;
- a third-party library from THIRD_PARTY below: only where the target links that package (the same
  direct/transitive reading). glm, fmt and nlohmann_json are the engine's public vocabulary and are
  not checked.
And what the CMake lists may declare:
- a platform target (platform/) links only platform targets and packages;
- a target of the game's folders (GAME_FOLDERS) links only platform and game targets, and none of
  the packages only the platform may use (Bullet, SDL, OpenAL, OpenGL, Dear ImGui, SQLite, stb).

Exit status: 0 when every file follows the rules, 1 with one line per violation
(`file:line: <includer target> may not include <header> (<header target>)`), 2 with one line when
the check cannot run.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

GAME_FOLDERS = ("core", "driving", "camera", "garage", "menu", "services")
TEST_FOLDERS = ("tests", "bench")
SOURCE_SUFFIXES = (".h", ".hh", ".hpp", ".hxx", ".inl", ".ipp", ".c", ".cc", ".cpp", ".cxx")

# Include patterns of third-party libraries and the CMake targets that provide them; an include
# matching a pattern is allowed where one of the targets is linked. platform_only: never in the game.
THIRD_PARTY = [
    ("Bullet", r"^(bt[A-Z]\w*\.h|LinearMath/|BulletCollision/|BulletDynamics/|BulletSoftBody/|Bullet3\w*/|bullet/)",
     ["PkgConfig::BT"], True),
    ("SDL", r"^(SDL\w*\.h|SDL2?/)", ["PkgConfig::SDL2"], True),
    ("OpenAL", r"^AL/", ["PkgConfig::OPENAL"], True),
    ("OpenGL", r"^(GL|GLES\d*|EGL|KHR|epoxy)/", ["PkgConfig::EPOXY"], True),
    ("Dear ImGui backends", r"^imgui_impl_\w*\.h$", ["imgui_backends"], True),
    ("Dear ImGui", r"^(imgui\w*\.h|imgui/)", ["PkgConfig::IMGUI"], True),
    ("SQLite", r"^sqlite3\w*\.h$", ["SQLite::SQLite3"], True),
    ("stb", r"^(stb_\w+\.h|stb/)", ["PkgConfig::STB"], True),
    ("GoogleTest", r"^gtest/", ["GTest::gtest", "GTest::gtest_main", "GTest::GTest", "GTest::Main"], False),
    ("GoogleMock", r"^gmock/", ["GTest::gmock", "GTest::gmock_main"], False),
    ("Google Benchmark", r"^benchmark/", ["benchmark::benchmark", "benchmark::benchmark_main"], False),
]
PLATFORM_ONLY = {target: name for name, _, targets, only in THIRD_PARTY if only for target in targets}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
NODE = re.compile(r'^\s*"(node\d+)"\s*\[\s*label\s*=\s*"((?:[^"\\]|\\.)*)"\s*,\s*shape\s*=\s*(\w+)')
EDGE = re.compile(r'^\s*"(node\d+)"\s*->\s*"(node\d+)"\s*(?:\[\s*style\s*=\s*(\w+)\s*\])?')
# The graph's edge styles (see its legend): solid PUBLIC, dashed INTERFACE, dotted PRIVATE.
EDGE_KIND = {None: "public", "solid": "public", "dashed": "interface", "dotted": "private"}


class CannotRun(Exception):
  pass


def configure(root, build):
  """Configures root into build and returns (codemodel targets, link edges)."""
  if not shutil.which("cmake"):
    raise CannotRun("cmake is missing")
  if not shutil.which("clang++"):
    raise CannotRun("clang++ is missing (the fuzz targets are configured with it)")
  query = os.path.join(build, ".cmake", "api", "v1", "query")
  os.makedirs(query)
  open(os.path.join(query, "codemodel-v2"), "w").close()
  with open(os.path.join(build, "CMakeGraphVizOptions.cmake"), "w") as options:
    options.write("set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)\nset(GRAPHVIZ_GENERATE_DEPENDERS FALSE)\n")
  graph = os.path.join(build, "links.dot")
  command = ["cmake", "-S", root, "-B", build, "-DTRUCK_FUZZ=ON", "-DTRUCK_BUILD_BENCHMARKS=ON",
             "-DCMAKE_CXX_COMPILER=clang++", "--graphviz=" + graph]
  if shutil.which("ninja"):
    command += ["-G", "Ninja"]
  run = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
  if run.returncode != 0:
    lines = run.stdout.splitlines()
    first = next((i for i, line in enumerate(lines) if line.startswith("CMake Error")), None)
    why = " ".join(line.strip() for line in lines[first:first + 3] if line.strip()) if first is not None else ""
    raise CannotRun("configuring the build failed" + (": " + why if why else ""))
  return read_codemodel(build), read_graph(graph)


def read_codemodel(build):
  reply = os.path.join(build, ".cmake", "api", "v1", "reply")
  try:
    index_name = max(name for name in os.listdir(reply) if name.startswith("index-"))
    with open(os.path.join(reply, index_name)) as f:
      index = json.load(f)
    model_file = index["reply"]["codemodel-v2"]["jsonFile"]
    with open(os.path.join(reply, model_file)) as f:
      model = json.load(f)
    targets = []
    for entry in model["configurations"][0]["targets"]:
      with open(os.path.join(reply, entry["jsonFile"])) as f:
        targets.append(json.load(f))
  except (OSError, ValueError, KeyError, IndexError) as error:
    raise CannotRun(f"cmake wrote no usable codemodel reply ({error})")
  if not targets:
    raise CannotRun("the codemodel reply lists no target")
  return targets


def read_graph(path):
  """Returns {target: [(dependency, kind)]} from cmake's graphviz output."""
  try:
    with open(path) as f:
      lines = f.read().splitlines()
  except OSError as error:
    raise CannotRun(f"cmake wrote no dependency graph ({error})")
  names, edges = {}, {}
  for line in lines:
    if "legendNode" in line:
      continue
    node = NODE.match(line)
    if node:
      names[node.group(1)] = node.group(2).replace('\\"', '"')
      continue
    edge = EDGE.match(line)
    if edge:
      if edge.group(1) not in names or edge.group(2) not in names or edge.group(3) not in EDGE_KIND:
        raise CannotRun(f"cannot read the dependency graph line: {line.strip()}")
      source, target = names[edge.group(1)], names[edge.group(2)]
      if source != target:
        edges.setdefault(source, []).append((target, EDGE_KIND[edge.group(3)]))
  if not edges:
    raise CannotRun("the dependency graph has no edge")
  return edges


class Target:
  def __init__(self, data, root):
    self.name = data["name"]
    self.type = data["type"]
    self.executable = self.type == "EXECUTABLE"
    self.files = []  # project files listed as sources (relative paths)
    self.compiled = set()
    for source in data.get("sources", []):
      if source.get("isGenerated"):
        continue
      path = source["path"]
      full = os.path.normpath(path if os.path.isabs(path) else os.path.join(root, path))
      if not inside(full, root):
        continue
      relative = os.path.relpath(full, root)
      self.files.append(relative)
      if "compileGroupIndex" in source:
        self.compiled.add(relative)
    self.include_dirs = []
    for group in data.get("compileGroups", []):
      for include in group.get("includes", []):
        folder = os.path.normpath(include["path"])
        if inside(folder, root) and folder not in self.include_dirs:
          self.include_dirs.append(folder)
    self.home = None
    self.layer = "external"
    self.defined_at = defined_at(data, root)


def inside(path, root):
  return path == root or path.startswith(root + os.sep)


def defined_at(data, root):
  """file:line of the outermost call that made the target (e.g. its game_library line)."""
  graph = data.get("backtraceGraph")
  index = data.get("backtrace")
  where = None
  while graph and index is not None:
    node = graph["nodes"][index]
    if "line" in node:
      where = (graph["files"][node["file"]], node["line"])
    index = node.get("parent")
  if not where:
    return "CMakeLists.txt"
  path = where[0] if not os.path.isabs(where[0]) else os.path.relpath(where[0], root)
  return f"{path}:{where[1]}"


def layer_of(folder):
  top = folder.split(os.sep)[0]
  if top == "platform":
    return "platform"
  if top in GAME_FOLDERS:
    return "game"
  if top in TEST_FOLDERS:
    return "tests"
  return top or "external"


def is_left_out(root, folder, name):
  """Hidden folders and build folders (build* at the top, or any folder holding a CMakeCache.txt)."""
  if name.startswith("."):
    return True
  if os.path.samefile(folder, root) and name.startswith("build"):
    return True
  return os.path.exists(os.path.join(folder, name, "CMakeCache.txt"))


def source_files(root):
  """Every C++ file on disk under root, build folders and hidden folders left out."""
  found = []
  for folder, dirs, files in os.walk(root):
    relative = os.path.relpath(folder, root)
    dirs[:] = [name for name in sorted(dirs) if not is_left_out(root, folder, name)]
    for name in sorted(files):
      if name.endswith(SOURCE_SUFFIXES):
        found.append(os.path.normpath(os.path.join(relative, name)))
  return found


def read_includes(root, path):
  includes = []
  try:
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
      for number, line in enumerate(f, 1):
        match = INCLUDE.match(line)
        if match:
          includes.append((number, match.group(1), match.group(2).strip()))
  except OSError as error:
    raise CannotRun(f"cannot read {path} ({error})")
  return includes


class Checker:
  def __init__(self, root, codemodel, edges):
    self.root = root
    self.edges = edges
    self.targets = {}
    for data in codemodel:
      target = Target(data, root)
      self.targets[target.name] = target
    listed = {}
    for target in self.targets.values():
      for path in target.files:
        listed.setdefault(path, []).append(target.name)
    self.listed = listed
    self.compiled_by = {}
    for target in self.targets.values():
      for path in target.compiled:
        self.compiled_by.setdefault(path, []).append(target.name)
    self.homes = {}
    for target in self.targets.values():
      own = [path for path in target.files if len(listed[path]) == 1] or target.files
      if own:
        folders = [os.path.dirname(path) for path in own]
        target.home = "" if "" in folders else os.path.commonpath(folders)
        target.layer = layer_of(target.home)
        self.homes.setdefault(target.home, []).append(target.name)
    self.all_include_dirs = sorted({folder for target in self.targets.values() for folder in target.include_dirs})
    self.files = source_files(root)
    self.includes = {path: read_includes(root, path) for path in self.files}
    self.usable_by = {}
    self.violations = []

  # What a target may use: its own direct dependencies for a library, the link closure through
  # PUBLIC and INTERFACE dependencies for an executable.
  def usable(self, name):
    if name not in self.usable_by:
      self.usable_by[name] = self.find_usable(name)
    return self.usable_by[name]

  def find_usable(self, name):
    target = self.targets.get(name)
    direct = self.edges.get(name, [])
    if target is None or target.type == "INTERFACE_LIBRARY":
      return {dep for dep, kind in direct if kind == "interface"}
    if not target.executable:
      return {dep for dep, kind in direct if kind != "interface"}
    reached, stack = set(), [dep for dep, _ in direct]
    while stack:
      dep = stack.pop()
      if dep in reached:
        continue
      reached.add(dep)
      stack += [next_dep for next_dep, kind in self.edges.get(dep, []) if kind != "private"]
    return reached

  def is_test_helper(self, path):
    return path.split(os.sep)[0] in TEST_FOLDERS and path not in self.compiled_by

  def is_test_target(self, name):
    target = self.targets.get(name)
    return target is not None and target.layer == "tests"

  def folder_owners(self, path):
    if path in self.listed:
      return sorted(self.listed[path])
    folder = os.path.dirname(path)
    while True:
      if folder in self.homes:
        return sorted(self.homes[folder])
      if not folder:
        return []
      folder = os.path.dirname(folder)

  def resolve(self, includer, quote, text, target_names):
    if os.path.isabs(text):
      candidates = [text]
    else:
      candidates = [os.path.join(self.root, os.path.dirname(includer), text)] if quote == '"' else []
      for name in target_names:
        candidates += [os.path.join(folder, text) for folder in self.targets[name].include_dirs]
    # Last, any project include folder: a file found only there still belongs to a target.
    candidates += [os.path.join(folder, text) for folder in self.all_include_dirs]
    for candidate in candidates:
      full = os.path.normpath(candidate)
      if inside(full, self.root) and os.path.isfile(full):
        return os.path.relpath(full, self.root)
    return None

  def contexts(self):
    """The targets each file's includes are checked for."""
    context = {}
    helpers = {path for path in self.files if self.is_test_helper(path)}
    for path in self.files:
      if path in self.compiled_by:
        context[path] = set(self.compiled_by[path])
      elif path not in helpers:
        context[path] = set(self.folder_owners(path))
    # Test helpers: every test whose sources reach them through other helpers.
    reached = {path: set() for path in helpers}
    for path, names in list(context.items()):
      for name in names:
        if not self.is_test_target(name):
          continue
        stack, seen = [path], set()
        while stack:
          current = stack.pop()
          for _, quote, text in self.includes.get(current, []):
            found = self.resolve(current, quote, text, [name])
            if found in helpers and (found, name) not in seen:
              seen.add((found, name))
              reached[found].add(name)
              stack.append(found)
    for path in helpers:
      context[path] = reached[path] or set(self.folder_owners(path))
    return context

  def check_includes(self):
    context = self.contexts()
    for path in self.files:
      names = sorted(context[path])
      if not names:
        self.violations.append(f"{path}:1: belongs to no target of the build (no target compiles it or "
                               f"lives in its folder)")
        continue
      for number, quote, text in self.includes[path]:
        for name in names:
          self.check_include(path, number, quote, text, name)

  def check_include(self, path, number, quote, text, name):
    usable = self.usable(name)
    found = self.resolve(path, quote, text, [name])
    where = f"{path}:{number}: {name} may not include"
    if found is None:
      for library, pattern, providers, _ in THIRD_PARTY:
        if re.search(pattern, text):
          if not usable.intersection(providers):
            self.violations.append(f"{where} {text} ({library}: {' or '.join(providers)})")
          return
      return
    if found == path:
      return
    if self.is_test_helper(found):
      if not self.is_test_target(name):
        self.violations.append(f"{where} {found} (a test helper)")
      return
    owners = self.folder_owners(found)
    if not owners:
      self.violations.append(f"{where} {found} (no target)")
    elif "detail" in os.path.dirname(found).split(os.sep):
      if name not in owners:
        self.violations.append(f"{where} {found} ({', '.join(owners)}, private)")
    elif name not in owners and not usable.intersection(owners):
      self.violations.append(f"{where} {found} ({', '.join(owners)})")

  def check_links(self):
    for target in sorted(self.targets.values(), key=lambda t: t.name):
      if target.layer not in ("platform", "game"):
        continue
      for dep, _ in self.edges.get(target.name, []):
        other = self.targets.get(dep)
        dep_layer = other.layer if other else "external"
        where = f"{target.defined_at}: {target.name} may not link {dep}"
        if target.layer == "platform" and dep_layer not in ("platform", "external"):
          self.violations.append(f"{where} ({dep_layer}: the platform links only the platform)")
        elif target.layer == "game" and dep_layer not in ("platform", "game", "external"):
          self.violations.append(f"{where} ({dep_layer}: the game links only the platform and the game)")
        elif target.layer == "game" and dep in PLATFORM_ONLY:
          self.violations.append(f"{where} ({PLATFORM_ONLY[dep]}: only the platform uses it)")


def by_place(violation):
  path, line, rest = (violation.split(":", 2) + ["", ""])[:3]
  return (path, int(line) if line.isdigit() else 0, rest)


def main(argv):
  root = os.path.realpath(argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
  try:
    try:
      with open(os.path.join(root, "CMakeLists.txt")) as f:
        is_project = re.search(r"^\s*project\s*\(\s*truckgame\b", f.read(), re.M) is not None
    except OSError:
      is_project = False
    if not is_project or not os.path.isdir(os.path.join(root, "platform")):
      raise CannotRun(f"{root} is not the game's source tree")
    with tempfile.TemporaryDirectory(prefix="truck-layering-") as build:
      codemodel, edges = configure(root, build)
      checker = Checker(root, codemodel, edges)
      checker.check_links()
      checker.check_includes()
  except CannotRun as error:
    print(f"layering: cannot run: {error}")
    return 2
  for line in sorted(set(checker.violations), key=by_place):
    print(line)
  if checker.violations:
    print(f"layering: {len(set(checker.violations))} includes or links cross the layers the wrong way")
    return 1
  print(f"layering: {len(checker.files)} files of {len(checker.targets)} targets follow the build's dependencies")
  return 0


if __name__ == "__main__":
  sys.exit(main(sys.argv))
