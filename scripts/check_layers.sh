#!/bin/bash
# Fails when a layer includes a header of a layer above it or beside it, or
# when code outside platform/ includes Qt. The layers point down only:
# platform <- foundation <- league <- screens; the editor and the data
# generator stand on foundation and platform.
# Usage: scripts/check_layers.sh [source-root]
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"

# The folders each layer's sources may include from, besides their own.
declare -A allowed=(
  [platform]=""
  [foundation]="platform"
  [league]="foundation platform"
  [screens]="league foundation platform"
  [editor]="foundation platform"
  [tools]="foundation platform"
  [bench]="screens league foundation platform"
  [fuzz]="editor league foundation platform"
)
layers="platform foundation league screens editor tools bench fuzz tests"

slips=0
report() {
  echo "$1"
  slips=$((slips + 1))
}

for layer in "${!allowed[@]}"; do
  while IFS=: read -r file line folder; do
    case " $layer ${allowed[$layer]} " in
      *" $folder "*) ;;
      *) report "$file:$line: $layer includes $folder/ (it may use: ${allowed[$layer]:-only itself})" ;;
    esac
  done < <(grep -rnoE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z_]+/' "$layer" |
    sed -E 's/^([^:]+):([0-9]+):.*"([a-z_]+)\/$/\1:\2:\3/' |
    awk -F: -v layers=" $layers " 'index(layers, " " $3 " ")')
done

# Qt belongs to the platform alone; even its tests reach the widgets through
# the test driver.
while IFS= read -r hit; do
  report "$hit: Qt is included outside platform/"
done < <(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(Q|qt)' \
  foundation league screens editor tools bench fuzz tests || true)

if ((slips)); then
  echo "$slips include(s) against the layers" >&2
  exit 1
fi
echo "layers: every include points down"
