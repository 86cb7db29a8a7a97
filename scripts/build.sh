#!/usr/bin/env bash
# Configures and builds the project with Ninja: into build/, or into the folder given first, with
# the CMake arguments that follow it.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-build}
shift || true
cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$folder" --parallel
