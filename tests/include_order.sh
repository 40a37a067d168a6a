#!/bin/sh
# The folder order of docs/HACKING.md holds: every #include in a folder of src/ names a header of its
# own folder, of a folder below it in HACKING's table, or one of the headers that everyone may use
# (those at the top of src/ and world/ids.h). Usage: include_order.sh SOURCE_DIR
set -eu
cd "$1"
order=$(sed -n 's/^| `src\/\([a-z]*\)\/` |.*/\1/p' docs/HACKING.md)
[ -n "$order" ] || { echo "docs/HACKING.md lists no folders"; exit 1; }
rank() { n=0; for f in $order; do [ "$f" = "$1" ] && break; n=$((n + 1)); done; echo $n; }
grep -rn '^#include "[a-z_]*/' src/*/ | grep -v '"world/ids.h"' |
  sed 's|^src/\([a-z]*\)/\([^"]*\)"\([a-z_]*\)/\(.*\)|\1 \3 src/\1/\2"\3/\4|' |
  while read -r from to where; do
    [ "$(rank "$from")" -le "$(rank "$to")" ] || echo "against the folder order: $where"
  done | grep . && exit 1
exit 0
