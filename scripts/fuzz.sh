#!/usr/bin/env bash
# Feeds the five programs damaged files for ten minutes. Finds are left in build/fuzz; further arguments go to libFuzzer.
source "$(dirname "$0")/common.sh"

need clang libclang-rt-dev libgtest-dev libgmock-dev
build fuzz --target fuzz_damaged_files
cd build/fuzz
mkdir -p corpus
tests/fuzz_damaged_files corpus -max_total_time=600 -max_len=258 -timeout=60 -fork="$(nproc)" -ignore_timeouts=0 "$@"
