#!/usr/bin/env bash
# The style checks of "make lint" (and of "make test", after its build):
#  - every C++ source laid out as .clang-format says (scripts/format.sh --check);
#  - clang-tidy with the checks of .clang-tidy over every source of the tree in
#    the build folder's compile_commands.json, LINT_JOBS (default: all cores)
#    at a time; findings in the tree's headers count, generated files
#    (moc, resources, the build folder) are left out.
# The translations are checked by a test (movrant_check_translations).
# Usage: scripts/lint.sh [--changed] [--no-format] [BUILD_DIR]   (default: build)
#   --changed    only the C++ files changed since the branch left main
#                (committed, staged, edited or new) and the sources that
#                include a changed header ("make lint-changed");
#   --no-format  leaves out the layout check.
# The build folder must be configured and built: clang-tidy reads the
# generated headers.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
format=yes
changed=no
while [ $# -gt 0 ]; do
    case $1 in
    --no-format) format=no ;;
    --changed) changed=yes ;;
    *) break ;;
    esac
    shift
done
build=${1:-build}
jobs=${LINT_JOBS:-$(nproc)}

if [ ! -f "$build/compile_commands.json" ]; then
    echo "lint.sh: $build/compile_commands.json is missing; configure and build first (make lint)" >&2
    exit 1
fi

# changed_sources: the tree's C++ files changed since the merge base with
# main, one a line, that still exist.
changed_sources() {
    local main base
    for main in main origin/main; do
        base=$(git merge-base HEAD "$main" 2>/dev/null) && break
    done
    [ -n "${base:-}" ] || { echo "lint.sh: no branch main to compare with" >&2; return 1; }
    { git diff --name-only --diff-filter=d "$base" -- '*.h' '*.cpp'
      git ls-files --others --exclude-standard -- '*.h' '*.cpp'; } | sort -u
}

# including_sources FILE...: the given files and every source of the tree
# that includes one of the headers among them, directly or through other
# headers of the tree.
including_sources() {
    local -A seen=()
    local queue=("$@") file includer
    while [ ${#queue[@]} -gt 0 ]; do
        file=${queue[0]}
        queue=("${queue[@]:1}")
        [ -z "${seen[$file]:-}" ] || continue
        seen[$file]=1
        echo "$file"
        [[ $file == *.h ]] || continue
        while read -r includer; do
            queue+=("$includer")
        done < <({ scripts/sources.sh | xargs -d '\n' grep -lF "#include \"$file\""
                   git ls-files -- "$(dirname "$file")/*.h" "$(dirname "$file")/*.cpp" |
                       xargs -d '\n' -r grep -lF "#include \"$(basename "$file")\""; } || true)
    done
}

# The top folders that hold the tree's sources; the build folders lie beside
# them and never match.
folders="^$root/($(scripts/sources.sh | sed -n 's|/.*||p' | sort -u | paste -sd '|'))/"
tidy_files=$folders
status=0
if [ "$changed" = yes ]; then
    mapfile -t files < <(changed_sources)
    if [ ${#files[@]} -eq 0 ]; then
        echo "lint.sh: no C++ file changed since main"
        exit 0
    fi
    if [ "$format" = yes ]; then
        echo "clang-format: layout of ${#files[@]} changed sources"
        clang-format --style=file --dry-run -Werror "${files[@]}" || status=1
    fi
    # run-clang-tidy takes the files as patterns of their full paths.
    mapfile -t files < <(including_sources "${files[@]}" | grep '\.cpp$' | sed 's/[.]/[.]/g')
    if [ ${#files[@]} -eq 0 ]; then
        echo "clang-tidy: no source to read"
        exit $status
    fi
    tidy_files="^$root/($(printf '%s\n' "${files[@]}" | paste -sd '|'))\$"
    echo "clang-tidy: ${#files[@]} changed or including sources"
elif [ "$format" = yes ]; then
    echo "clang-format: layout of $(scripts/sources.sh | wc -l) sources"
    scripts/format.sh --check || status=1
fi

# The compile commands of clang-tidy: those of the build without the shared
# precompiled headers, which are the compiler's (g++) and which clang cannot
# read, so that each file must include what it uses; and a file that several
# targets compile alike (a suite run offscreen and on X11) read once.
mkdir -p "$build/tidy"
python3 - "$build/compile_commands.json" "$build/tidy/compile_commands.json" <<'PYTHON'
import json, re, sys
commands = {}
for entry in json.load(open(sys.argv[1])):
    entry["command"] = re.sub(r" -Winvalid-pch| -include \S*cmake_pch\.hxx", "", entry["command"])
    commands.setdefault(entry["file"], entry)
json.dump(list(commands.values()), open(sys.argv[2], "w"), indent=0)
PYTHON

echo "clang-tidy: $jobs at a time over $build/compile_commands.json"
# run-clang-tidy prints each command line and a count of the warnings it
# left out (system headers) before the findings, and colours them; only the
# findings are of interest, and colours only on a terminal.
colours='s/\x1b\[[0-9;]*m//g'
[ -t 1 ] && colours=''
run-clang-tidy -quiet -p "$build/tidy" -j "$jobs" -header-filter "$folders" "$tidy_files" 2>&1 \
    | sed -e '/^[^ ]*clang-tidy[-0-9]* /d' -e '/^[0-9]* warnings\? generated\.$/d' -e "$colours" \
    || status=1
exit $status
