#!/bin/bash
# Builds and starts the game on the default data folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh" "$root/build"
exec "$root/build/bin/torvalo" "$@"
