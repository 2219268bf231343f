#!/usr/bin/env bash
# Times the five built programs on 1, 1,000 and 10,000 random characters.
source "$(dirname "$0")/common.sh"

need libgtest-dev libgmock-dev
build test --target bench >/dev/null
build/test/tests/bench
