#!/bin/bash
# Plays the seeded leagues of bench/seeded_games.cpp (34, 64 and 128 clubs,
# 30 seasons each) and compares the saved game after every season, byte for
# byte, with the hashes recorded in bench/seeded_games.sha256. With --record
# the hashes are written anew instead; with --built the program is taken as
# it is (CTest runs it so, after the build). Usage:
#   scripts/check_seeded_games.sh [--record | --built] [build folder, default build]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
record=no
build=yes
case "${1:-}" in
  --record) record=yes; shift ;;
  --built) build=no; shift ;;
esac
dir="${1:-$root/build}"
hashes="$root/bench/seeded_games.sha256"
[[ $build == yes ]] && cmake --build "$dir" --target seeded_games >/dev/null
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
"$dir/bin/seeded_games" "$out"
cd "$out"
if [[ $record == yes ]]; then
  sha256sum $(ls -- *.t98 | sort -V) >"$hashes"
  echo "recorded $(wc -l <"$hashes") saved games in $hashes"
elif sha256sum --quiet -c "$hashes"; then
  echo "all $(wc -l <"$hashes") saved games are byte-identical to the recorded ones"
else
  echo "saved games differ from the recorded ones" >&2
  exit 1
fi
