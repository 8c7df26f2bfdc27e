#!/usr/bin/env bash
# Lists the C++ sources of the tree (.h and .cpp), one a line, relative to
# the top folder: the files git tracks, or in a copy without git history
# every such file outside the build folders.
set -euo pipefail
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -- '*.h' '*.cpp'
else
    find . \( -path './build*' -o -path './.git' \) -prune -o \
        -type f \( -name '*.h' -o -name '*.cpp' \) -print | sed 's|^\./||' | sort
fi
