#!/usr/bin/env python3
"""Sort the files of the large source folders into sub-folders by role.

Reads mapping.txt (beside this script, or --mapping), moves each mapped .h/.cpp pair with `git mv`,
moves the tests to mirror their subject, and rewrites the quoted includes of src/, tests/ and bench/
and the file paths named in CMakeLists.txt and .qrc files. Running it twice changes nothing.

Mapping format (one entry a line, '#' starts a comment, indented lines continue the entry above):
  [src/graphics]                 a folder to split; its tests mirror it under tests/graphics
  bars: TaskBar ItemBar          stems that go to src/graphics/bars
  bars: /.*Bar$/                 a pattern rule (full match on the stem), tried in file order
  .: GraphicsFacade              stems that stay at the folder's top
  test bars: BarScenarioTest     test stems placed explicitly (otherwise a test follows the
                                 longest class name its stem starts with)
  ../graphics/flags: NoteDialog  a sub may lead into a sibling folder; its tests follow
  [src/dialogs] partial          a folder that only gives some files away: the rest stay
"""
import argparse
import os
import re
import subprocess
import sys

SOURCE_EXTENSIONS = (".h", ".cpp")
TREES = ("src", "tests", "bench")
# Where a quoted include is looked for after the including file's own folder.
INCLUDE_ROOTS = ("src", "tests/support", "tests/app", "tests/service", "tests/commands",
                 "tests/service/libraries", "bench/common")
INCLUDE_RE = re.compile(r'^(\s*#\s*include\s*")([^"]+)(".*)$')
CMAKE_PATH_RE = re.compile(
    r'(\$\{(?:CMAKE_CURRENT_SOURCE_DIR|PROJECT_SOURCE_DIR|CMAKE_SOURCE_DIR)\}/)?([A-Za-z0-9_./+-]+\.(?:cpp|h|qrc))')
QRC_FILE_RE = re.compile(r'(<file[^>]*>)([^<]+)(</file>)')


class Folder:
    def __init__(self, path, partial=False):
        self.path = path                      # e.g. src/graphics
        self.partial = partial                # files it does not know stay without complaint
        self.tests = "tests/" + path[len("src/"):] if path.startswith("src/") else None
        self.stems = {}                       # stem -> sub ('.' for the top)
        self.patterns = []                    # (compiled regex, sub)
        self.test_stems = {}                  # test stem -> sub
        self.borrowed = set()                 # stems another folder's entries send here

    def sub_for(self, stem):
        if stem in self.stems:
            return self.stems[stem]
        for pattern, sub in self.patterns:
            if pattern.fullmatch(stem):
                return sub
        return None


def parse_mapping(path):
    folders = []
    entries = []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.split("#", 1)[0].rstrip()
            if not line.strip():
                continue
            if line[0].isspace() and entries:
                entries[-1][2].extend(line.split())
                continue
            line = line.strip()
            if line.startswith("["):
                name, _, flags = line.partition("]")
                folders.append(Folder(name.strip("[").strip().strip("/"), "partial" in flags.split()))
                continue
            if not folders or ":" not in line:
                sys.exit(f"{path}:{number}: expected '[folder]' or 'sub: stems'")
            head, rest = line.split(":", 1)
            entries.append((folders[-1], head.split(), rest.split(), number))
    for folder, head, words, number in entries:
        is_test = len(head) == 2 and head[0] == "test"
        if not (len(head) == 1 or is_test):
            sys.exit(f"{path}:{number}: bad entry head {' '.join(head)!r}")
        sub = head[-1].strip("/")
        for word in words:
            if is_test:
                folder.test_stems[word] = sub
            elif len(word) > 1 and word.startswith("/") and word.endswith("/"):
                folder.patterns.append((re.compile(word[1:-1]), sub))
            else:
                if word in folder.stems and folder.stems[word] != sub:
                    sys.exit(f"{path}:{number}: {word} mapped to both {folder.stems[word]} and {sub}")
                folder.stems[word] = sub
    return folders


def git(*args, capture=True):
    return subprocess.run(["git", *args], check=True, text=True,
                          stdout=subprocess.PIPE if capture else None).stdout


def tracked_files():
    return set(git("ls-files", "-z").split("\0")) - {""}


def stem_of(path):
    return os.path.splitext(os.path.basename(path))[0]


def target_dir(base, sub):
    """The folder a sub names: '.' is the base itself, '../x/y' leaves it for a sibling folder."""
    return os.path.normpath(os.path.join(base, sub))


def test_dir(folder, sub):
    """Where the tests of a class that goes to `sub` go: the mirror of its source folder."""
    return "tests/" + os.path.relpath(target_dir(folder.path, sub), "src")


def known_elsewhere(folders):
    """A stem a folder sends into another split folder is known there too (for a second run)."""
    for folder in folders:
        for stem, sub in list(folder.stems.items()):
            target = target_dir(folder.path, sub)
            for other in folders:
                if other is not folder and (target == other.path or target.startswith(other.path + "/")):
                    if stem not in other.stems:
                        other.stems[stem] = os.path.relpath(target, other.path)
                        other.borrowed.add(stem)
        for stem, sub in list(folder.test_stems.items()):
            target = target_dir(folder.path, sub)
            for other in folders:
                if other is not folder and (target == other.path or target.startswith(other.path + "/")):
                    if stem not in other.test_stems:
                        other.test_stems[stem] = os.path.relpath(target, other.path)
                        other.borrowed.add(stem)


def plan_folder(folder, files, moves, report):
    """Adds the moves of one split folder and its tests to `moves`."""
    prefix = folder.path + "/"
    top = sorted(p for p in files
                 if p.startswith(prefix) and "/" not in p[len(prefix):] and p.endswith(SOURCE_EXTENSIONS))
    nested = sorted(p for p in files
                    if p.startswith(prefix) and "/" in p[len(prefix):] and p.endswith(SOURCE_EXTENSIONS))
    present = set()
    for path in top + nested:
        stem = stem_of(path)
        sub = folder.sub_for(stem)
        present.add(stem)
        if sub is None:
            if path in top and not folder.partial:
                report["unmapped"].append(path)
            continue
        new = f"{target_dir(folder.path, sub)}/{os.path.basename(path)}"
        if new != path:
            moves[path] = new
    for stem in sorted(set(folder.stems) - present - folder.borrowed):
        there = target_dir(folder.path, folder.stems[stem])
        if not any(f"{there}/{stem}{ext}" in files for ext in SOURCE_EXTENSIONS):
            report["missing"].append(f"{folder.path}: {stem}")

    if folder.tests is None:
        return
    # A test follows the longest moved class name its stem starts with, at a word boundary.
    classes = sorted(((s, folder.sub_for(s)) for s in present
                      if folder.sub_for(s) is not None and target_dir(folder.path, folder.sub_for(s)) != folder.path),
                     key=lambda item: -len(item[0]))
    tprefix = folder.tests + "/"
    test_files = sorted(p for p in files
                        if p.startswith(tprefix) and p.endswith(SOURCE_EXTENSIONS)
                        and "/" not in p[len(tprefix):])
    test_nested = sorted(p for p in files
                         if p.startswith(tprefix) and p.endswith(SOURCE_EXTENSIONS)
                         and p[len(tprefix):].split("/")[0] in subs_of(folder))
    seen_tests = set()
    for path in test_files + test_nested:
        stem = stem_of(path)
        seen_tests.add(stem)
        sub = folder.test_stems.get(stem)
        if sub is None:
            for name, candidate in classes:
                rest = stem[len(name):]
                if stem.startswith(name) and (not rest or rest[0].isupper() or rest[0].isdigit()):
                    sub = candidate
                    break
        if sub is None:
            if path in test_nested:
                continue
            sub = "."
        new = f"{test_dir(folder, sub)}/{os.path.basename(path)}"
        if new != path:
            moves[path] = new
    for stem in sorted(set(folder.test_stems) - seen_tests - folder.borrowed):
        there = test_dir(folder, folder.test_stems[stem])
        if not any(f"{there}/{stem}{ext}" in files for ext in SOURCE_EXTENSIONS):
            report["missing"].append(f"{folder.tests}: {stem}")


def subs_of(folder):
    """The first path parts of the sub-folders the mapping gives the folder's tests."""
    subs = list(folder.stems.values()) + [s for _, s in folder.patterns] + list(folder.test_stems.values())
    return {s.split("/")[0] for s in subs if s != "." and not s.startswith("..")}


def resolve_include(including, text, files):
    """Returns (root or None, target) for a quoted include that names a file of the tree."""
    local = os.path.normpath(os.path.join(os.path.dirname(including), text))
    if local in files:
        return None, local
    for root in INCLUDE_ROOTS:
        candidate = os.path.normpath(os.path.join(root, text))
        if candidate in files:
            return root, candidate
    return None, None


INCLUDE_ANY_RE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def include_key(line, main_stem):
    """clang-format's order of an include within its block (LLVM categories, then the text)."""
    match = INCLUDE_ANY_RE.match(line)
    quote, text = match.group(1), match.group(2)
    if quote == '"' and stem_of(text) == main_stem:
        category = 0
    elif re.match(r'^"(llvm|llvm-c|clang|clang-c)/', quote + text):
        category = 2
    elif re.match(r'^(<|"(gtest|gmock|isl|json)/)', quote + text):
        category = 3
    else:
        category = 1
    return (category, quote + text)


def resort_blocks(old_lines, new_lines, main_stem):
    """Re-sorts each run of include lines that was sorted before the rewrite and no longer is."""
    result = list(new_lines)
    i = 0
    while i < len(result):
        if not INCLUDE_ANY_RE.match(result[i]):
            i += 1
            continue
        j = i
        while j < len(result) and INCLUDE_ANY_RE.match(result[j]):
            j += 1
        before = [include_key(l, main_stem) for l in old_lines[i:j]]
        after = [include_key(l, main_stem) for l in result[i:j]]
        if before == sorted(before) and after != sorted(after):
            result[i:j] = sorted(result[i:j], key=lambda l: include_key(l, main_stem))
        i = j
    return result


def rewrite_includes(path, new_path, text, files, moves):
    lines = text.split("\n")
    out = []
    for line in lines:
        match = INCLUDE_RE.match(line)
        if match:
            root, target = resolve_include(path, match.group(2), files)
            if target and (target in moves or path in moves):
                new_target = moves.get(target, target)
                base = root if root else os.path.dirname(new_path)
                line = match.group(1) + os.path.relpath(new_target, base) + match.group(3)
        out.append(line)
    if out == lines:
        return text
    main_stem = stem_of(path) if path.endswith(".cpp") else None
    return "\n".join(resort_blocks(lines, out, main_stem))


def rewrite_cmake(path, text, moves):
    here = os.path.dirname(path)

    def replace(match):
        prefix, name = match.group(1) or "", match.group(2)
        base = here if not prefix or "CURRENT" in prefix else ""
        old = os.path.normpath(os.path.join(base, name))
        if old not in moves:
            return match.group(0)
        return prefix + os.path.relpath(moves[old], base or ".")
    return CMAKE_PATH_RE.sub(replace, text)


def rewrite_qrc(path, text, moves):
    here = os.path.dirname(path)

    def replace(match):
        old = os.path.normpath(os.path.join(here, match.group(2).strip()))
        if old not in moves:
            return match.group(0)
        return match.group(1) + os.path.relpath(moves[old], here) + match.group(3)
    return QRC_FILE_RE.sub(replace, text)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--mapping", default=os.path.join(here, "mapping.txt"))
    parser.add_argument("--dry-run", action="store_true", help="print what would change, change nothing")
    parser.add_argument("--allow-dirty", action="store_true", help="run on a tree with uncommitted changes")
    parser.add_argument("--unmapped-at-top", action="store_true",
                        help="leave files the mapping does not know at their folder's top")
    parser.add_argument("--verbose", action="store_true", help="list every move")
    args = parser.parse_args()

    os.chdir(git("rev-parse", "--show-toplevel").strip())
    folders = parse_mapping(args.mapping)
    known_elsewhere(folders)
    if not (args.allow_dirty or args.dry_run) and git("status", "--porcelain", "--untracked-files=no").strip():
        sys.exit("the tree has uncommitted changes (commit them or pass --allow-dirty)")

    files = {p for p in tracked_files() if os.path.exists(p)}
    moves, report = {}, {"unmapped": [], "missing": []}
    for folder in folders:
        plan_folder(folder, files, moves, report)

    if report["missing"]:
        print(f"mapping entries with no file ({len(report['missing'])}):")
        for entry in report["missing"]:
            print("  " + entry)
    if report["unmapped"]:
        print(f"files the mapping does not know ({len(report['unmapped'])}):")
        for path in report["unmapped"]:
            print("  " + path)
        if not args.unmapped_at_top:
            print("refusing: add them to the mapping or pass --unmapped-at-top")
            return 2
    targets = {}
    for old, new in moves.items():
        if new in targets or (new in files and new not in moves):
            sys.exit(f"two files would land on {new}")
        targets[new] = old

    edits = {}
    for path in sorted(files):
        if not path.startswith(TREES) and os.path.basename(path) != "CMakeLists.txt":
            continue
        new_path = moves.get(path, path)
        name = os.path.basename(path)
        if path.endswith(SOURCE_EXTENSIONS):
            rewrite = lambda t, p=path, n=new_path: rewrite_includes(p, n, t, files, moves)
        elif name == "CMakeLists.txt":
            rewrite = lambda t, p=path: rewrite_cmake(p, t, moves)
        elif name.endswith(".qrc"):
            rewrite = lambda t, p=path: rewrite_qrc(p, t, moves)
        else:
            continue
        with open(path, encoding="utf-8") as f:
            text = f.read()
        changed = rewrite(text)
        if changed != text:
            edits[new_path] = changed

    print(f"{len(moves)} files to move, {len(edits)} files to rewrite")
    if args.verbose or args.dry_run:
        for old, new in sorted(moves.items()):
            print(f"  {old} -> {new}")
    if args.dry_run:
        for path in sorted(edits):
            print(f"  rewrite {path}")
        return 0

    by_folder = {}
    for old, new in sorted(moves.items()):
        by_folder.setdefault(os.path.dirname(new), []).append(old)
    for folder, olds in sorted(by_folder.items()):
        os.makedirs(folder, exist_ok=True)
        for start in range(0, len(olds), 200):
            git("mv", "--", *olds[start:start + 200], folder + "/")
    for path, text in edits.items():
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
