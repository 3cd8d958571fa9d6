#!/usr/bin/env bash
# End to end, the exit dialog: exit.sh CASE GAME SERVER WORK_DIR THIS_DIR
# The back key on the map, in an activity and in the photo scene, with the sample promotion
# server and without one; "yes" ending the game with every setting on disk.
. "$(dirname "$0")/with-server.sh"

play() {  # play SCRIPT TRACE [more options]
  local script=$1 trace=$2
  shift 2
  "$game" --headless --data-dir "$work/data" --script "$here/$script" --trace "$trace" \
    --screenshots "$work/shots" "$@"
}

# A photo for the photo scene, as the last activity's capture leaves one: the first activity
# as the script before saw it.
photo() { cp "$work/shots/activity-1.png" "$work/data/GalleryImageName.png" || fail "no photo"; }

# The layout files of the exit dialogs a trace brought in.
dialogs_in() { grep -o '"file":"exitMenu[A-Za-z]*\.csb","node":"[^"]*","clip":"exitIn"' "$1" |
  sed 's/"file":"\([^"]*\)".*/\1/' | sort -u | tr '\n' ' '; }

# key value, one line each: the last value the trace wrote for every key, and the store file.
trace_settings() { grep '"kind":"setting"' "$1" |
  sed 's/.*"key":"\([^"]*\)","type":"[a-z]*","value":\(.*\)}$/\1 \2/' |
  awk '{ v[$1] = substr($0, length($1) + 2) } END { for (k in v) print k, v[k] }' | sort; }
file_settings() { grep '^ *"' "$1" | sed 's/^ *"\([^"]*\)": \(.*\)$/\1 \2/; s/,$//' | sort; }

case $case_name in
  exit_no_server)
    play exit-built-in.script "$work/t.jsonl" || fail "exit-built-in.script failed"
    [ "$(dialogs_in "$work/t.jsonl")" = "exitMenu.csb " ] \
      || fail "not only the built-in dialog: $(dialogs_in "$work/t.jsonl")"
    grep -q '"kind":"url"' "$work/t.jsonl" && fail "a link opened: $(grep '"kind":"url"' "$work/t.jsonl")"
    photo
    play exit-photo.script "$work/p.jsonl" --start-at photo || fail "exit-photo.script failed"
    [ "$(dialogs_in "$work/p.jsonl")" = "exitMenu.csb " ] || fail "photo: $(dialogs_in "$work/p.jsonl")"
    for shot in exit-built-in-map exit-built-in-activity exit-photo; do
      [ -s "$work/shots/$shot.png" ] || fail "no screenshot $shot"
    done
    ;;
  exit_served)
    start_server
    play exit-with-apps.script "$work/t.jsonl" --promo-url "$url" || fail "exit-with-apps.script failed"
    [ "$(dialogs_in "$work/t.jsonl")" = "exitMenuLand.csb " ] \
      || fail "not only the dialog with apps: $(dialogs_in "$work/t.jsonl")"
    # The left icon leads to the first app of the row shown: PuppyBath on top, PandaDoctor below.
    first=$(grep -o '"kind":"url","address":"[^"]*"' "$work/t.jsonl" | head -1)
    case $first in
      *'market://details?id=net.qorlin.PuppyBath"' | *'market://details?id=net.qorlin.PandaDoctor"') ;;
      *) fail "the left icon opened: $first" ;;
    esac
    # The sheet stays on disk for the next run: the photo scene's dialog shows the apps too.
    photo
    play exit-photo.script "$work/p.jsonl" --start-at photo --promo-url "$url" \
      || fail "exit-photo.script failed"
    [ "$(dialogs_in "$work/p.jsonl")" = "exitMenuLand.csb " ] || fail "photo: $(dialogs_in "$work/p.jsonl")"
    ;;
  exit_yes)
    play exit-yes.script "$work/t.jsonl"; status=$?
    [ $status -eq 0 ] || fail "yes: status $status, expected 0"
    last=$(tail -1 "$work/t.jsonl")
    grep -q '"kind":"exit","status":0' "$work/t.jsonl" || fail "no exit event"
    exit_t=$(grep '"kind":"exit"' "$work/t.jsonl" | sed 's/.*"t":\([0-9.]*\).*/\1/')
    last_t=$(sed 's/.*"t":\([0-9.]*\).*/\1/' <<<"$last")
    [ "$exit_t" = "$last_t" ] || fail "the game went on after yes: exit at $exit_t, last event $last"
    # Every setting written before "yes" is in the store file, as last written.
    trace_settings "$work/t.jsonl" >"$work/written"
    file_settings "$work/data/settings.json" >"$work/stored"
    [ -s "$work/written" ] || fail "no setting written"
    missing=$(comm -23 "$work/written" "$work/stored")
    [ -z "$missing" ] || fail "written but not stored as written: $missing"
    ;;
  *)
    fail "unknown case"
    ;;
esac
echo "e2e $case_name: ok"
