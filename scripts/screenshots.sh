#!/usr/bin/env bash
# Renders the main screens against the simulated lens into docs/screens/, in a virtual display
# with OpenGL so that the shadows and blurs are drawn.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh xvfb xauth libgl1-mesa-dri
scripts/build.sh
xvfb-run -a -s "-screen 0 1280x800x24" build/tools/screenshots/screenshots docs/screens
