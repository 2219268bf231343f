#!/usr/bin/env bash
# Builds everything and runs all tests, first optimised and then under the sanitizers.
# Name a preset ("test" or "sanitize") to run that one alone.
source "$(dirname "$0")/common.sh"

need libgtest-dev libgmock-dev tmux
for preset in ${1:-test sanitize}; do
    build "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done
