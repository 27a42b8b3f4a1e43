#!/usr/bin/env bash
# Fails if a folder of src/ includes one that stands above it. Folders joined by + are one layer.
set -euo pipefail
cd "$(dirname "$0")/../src"

layers=(platform engine publisher frame actors+heist modes hideout content app tools)
above=$(IFS='|' && echo "${layers[*]}|" | tr + '|')
status=0
for layer in "${layers[@]}"; do
  above=${above#"${layer//+/|}|"}
  forbidden=${above%|}
  # shellcheck disable=SC2086
  if grep -rnE "^#include \"($forbidden)/" ${layer//+/ }; then
    echo "$layer must not include the files above" >&2
    status=1
  fi
done
exit $status
