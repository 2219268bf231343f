#!/usr/bin/env bash
# Builds the five programs and runs them in order in the folder "characters".
source "$(dirname "$0")/common.sh"

build release
mkdir -p characters
cd characters
for stage in 1 2 3 4 5; do
    "../build/release/bin/STARGEN$stage"
done
echo "The character sheets are in $PWD"
