#!/usr/bin/env bash
# The game's folders depend one way: each may include only the folders below it.
#   engine <- app/keys <- framework <- activities, promo <- shell <- app
# (assets/manifest, the names shared with the content, may be included from anywhere above
# the engine). Prints every include that runs back up and fails if there is one.
set -uo pipefail
root=${1:?usage: check_layers.sh SOURCE_ROOT}
cd "$root" || exit 2

allowed_for() {
  case "$1" in
    engine) echo "engine" ;;
    app/keys) echo "engine app/keys" ;;
    framework) echo "engine app/keys assets/manifest framework" ;;
    activities) echo "engine app/keys assets/manifest framework activities" ;;
    promo) echo "engine app/keys assets/manifest framework promo" ;;
    shell) echo "engine app/keys assets/manifest framework promo shell" ;;
  esac
}

status=0
for layer in engine app/keys framework activities promo shell; do
  [ -d "$layer" ] || continue
  allowed=$(allowed_for "$layer")
  while IFS=: read -r file _ include; do
    target=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"$include")
    ok=0
    for a in $allowed; do
      case "$target" in "$a"/*) ok=1 ;; esac
    done
    # Includes that name no game folder (a sibling file, a system header) are fine.
    case "$target" in
      engine/* | app/* | framework/* | activities/* | promo/* | shell/* | assets/*) ;;
      *) ok=1 ;;
    esac
    if [ "$ok" -eq 0 ]; then
      echo "$file includes $target: $layer may include only: $allowed"
      status=1
    fi
  done < <(grep -rn --include='*.h' --include='*.cpp' '#include "' "$layer")
done
[ "$status" -eq 0 ] && echo "no include runs back up"
exit "$status"
