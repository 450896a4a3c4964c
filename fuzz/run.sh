#!/bin/bash
# Builds the fuzz targets with clang and runs each for a bounded time, in
# parallel, seeded from the default data folder and, for the saved-game
# reader, from the games a headless season saves. Fails on any finding.
# Usage: fuzz/run.sh [build-folder] [seconds-per-target] [CMake arguments...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-$root/build-fuzz}"
seconds="${2:-30}"
shift 2 || shift $#
CXX=clang++ cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTORVALO_FUZZ=ON -DTORVALO_TESTS=OFF -DTORVALO_BENCH=OFF "$@" >/dev/null
cmake --build "$dir"

data="$dir/bin"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Seeds for each target: the files of the default data folder it reads.
seed() {
  local target="$1"
  shift
  mkdir -p "$work/$target"
  for f in "$@"; do [ -f "$f" ] && cp "$f" "$work/$target/" || true; done
  cp "$root"/fuzz/seeds/"$target"/* "$work/$target/" 2>/dev/null || true
}
shopt -s nullglob nocaseglob
seed fuzz_team_file "$data"/EQUIPAS/*.tvt
seed fuzz_country_list "$data"/country.txe "$data"/CTRGROUP/*.txe
seed fuzz_ini_file
seed fuzz_eq_file "$data"/EQUIPAS/*.eq
seed fuzz_tv2_files "$data"/EQUIPAS/*.tv2
seed fuzz_referee_list "$data"/referee.txe
seed fuzz_saved_game "$data"/JOGOS/*.t98
seed fuzz_editor_team "$data"/EQUIPAS/*.tvt
seed fuzz_team_listing "$data"/EQUIPAS/*.tvt "$root"/fuzz/seeds/fuzz_eq_file/* \
  "$root"/fuzz/seeds/fuzz_tv2_files/*
shopt -u nocaseglob

# Real saved games at a league day, a cup day and a resumed preparation: a
# loadable game is far longer than the 4096 bytes inputs are otherwise held
# to, so the saved-game target takes inputs up to its largest seed.
TORVALO_SAVED_GAMES="$work/fuzz_saved_game" "$data/test_headless" \
  --gtest_filter='HeadlessSeason.*' >"$work/saved_games.log" 2>&1 ||
  { tail -60 "$work/saved_games.log"; exit 1; }
max_len() {
  local largest
  largest="$(find "$work/$1" -type f -printf '%s\n' | sort -n | tail -1)"
  [ "${largest:-0}" -gt 4096 ] && echo "-max_len=$largest" || true
}

pids=()
names=()
for exe in "$data"/fuzz_*; do
  name="$(basename "$exe")"
  mkdir -p "$work/$name" "$work/$name.out"
  limit="$(max_len "$name")"
  (cd "$work/$name.out" &&
    "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      $limit "$work/$name" >"$work/$name.log" 2>&1) &
  pids+=($!)
  names+=("$name")
done

failed=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    log="$work/${names[$i]}.log"
    runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')"
    cov="$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || echo '?')"
    echo "fuzz ${names[$i]}: ok, $runs inputs, cov $cov"
  else
    echo "fuzz ${names[$i]}: FAILED"
    tail -60 "$work/${names[$i]}.log"
    failed=1
  fi
done
exit "$failed"
