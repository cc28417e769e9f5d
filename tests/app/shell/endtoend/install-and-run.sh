#!/usr/bin/env bash
# Installs the build into a fresh prefix, as a user would, and runs the given test script on the
# installed program: install-and-run.sh CMAKE BUILD SCRIPT...
set -uo pipefail
cmake=$1 build=$2
shift 2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null || { echo "FAILED: cmake --install"; exit 1; }

# The desktop's menu finds the program by its entry, with the icon it names; the program is started
# the way the menu starts it, by the entry's command.
entry="$prefix/share/applications/oribast.desktop"
[ -f "$entry" ] || { echo "FAILED: no desktop entry at $entry"; exit 1; }
field() { sed -n "s/^$1=//p" "$entry" | head -n 1; }
for key in Type Name Exec Icon Categories; do
  [ -n "$(field "$key")" ] || { echo "FAILED: the desktop entry has no $key"; exit 1; }
done
[ "$(field Type)" = Application ] || { echo "FAILED: the desktop entry is no application"; exit 1; }
program=$(field Exec)
[ "$program" = "$prefix/bin/oribast" ] || { echo "FAILED: the entry starts $program"; exit 1; }
[ "$(field StartupWMClass)" = oribast ] || { echo "FAILED: the entry names no window class oribast"; exit 1; }
icon=$(field Icon)
for size in 16 32 48 64 128 256; do
  file="$prefix/share/icons/hicolor/${size}x$size/apps/$icon.png"
  head -c 8 "$file" 2>/dev/null | od -An -tx1 | grep -q '89 50 4e 47' ||
    { echo "FAILED: no picture $file"; exit 1; }
done
"$@" "$program"
