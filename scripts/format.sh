#!/usr/bin/env bash
# Formats every source file; with --check it only reports the ones that are not formatted.
source "$(dirname "$0")/common.sh"

need clang-format
mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -n 20 -P "$(nproc)" clang-format "${mode[@]}"
