#!/usr/bin/env bash
# Runs clang-tidy over every C++ file of the check build and fails on any finding. scripts/tidy.sh [-j JOBS] [PATH_REGEX]
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
if [[ "${1:-}" == -j ]]; then
    jobs=$2
    shift 2
fi
[[ -f build/check/build.ninja ]] || cmake --preset check
# The files read the precompiled header of the check build.
cmake --build build/check --target kestrun_common >/dev/null
# Prints the findings alone, without each file's progress line and count of suppressed warnings.
run-clang-tidy-19 -p build/check -j "$jobs" -quiet "${1:-^$PWD/(src|tools|tests|benchmarks)/}" 2>&1 |
    { grep -vE '^(\[ *[0-9]+/[0-9]+\]|[0-9]+ warnings? generated\.$|$)' || true; }
