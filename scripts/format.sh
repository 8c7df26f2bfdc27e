#!/usr/bin/env bash
# Lays out every C++ source of the tree by .clang-format, in place.
# Usage: scripts/format.sh [--check]
#   --check  changes nothing and fails when a file is not laid out so.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
[ "${1:-}" = --check ] && mode=(--dry-run -Werror)
scripts/sources.sh | xargs -d '\n' clang-format --style=file "${mode[@]}"
