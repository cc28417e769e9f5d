#!/usr/bin/env bash
# Installs the build into a fresh prefix, as a user would, and runs the given test script on the
# installed program: install-and-run.sh CMAKE BUILD SCRIPT...
set -uo pipefail
cmake=$1 build=$2
shift 2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null || { echo "FAILED: cmake --install"; exit 1; }
"$@" "$prefix/bin/oribast"
