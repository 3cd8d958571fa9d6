#!/usr/bin/env bash
# End to end with the sample promotion server: promo.sh CASE GAME SERVER WORK_DIR THIS_DIR
# Each case starts its own server (a free port, a fault if asked) and stops it at the end.
. "$(dirname "$0")/with-server.sh"

play() {  # play DATA_DIR TRACE [SCRIPT]
  "$game" --headless --data-dir "$1" --script "$here/${3:-promo-launch.script}" --trace "$2" \
    --promo-url "$url" --screenshots "$work/shots"
}

setting() {  # setting TRACE KEY: the last value written
  grep "\"kind\":\"setting\",\"key\":\"$2\"" "$1" | tail -1 | sed 's/.*"value"://; s/}$//'
}

is_png() { [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ]; }

case $case_name in
  promo_served)
    start_server
    play "$work/data" "$work/t.jsonl" promo-served.script || fail "the game failed"
    for key in downloadExitImageComplete downloadAdImageComplete downloadThumbImageComplete; do
      [ "$(setting "$work/t.jsonl" $key)" = true ] || fail "$key is not true"
    done
    for f in exitImage.png adImage.png newImage.png; do
      is_png "$work/data/$f" || fail "$f is not a picture"
    done
    grep -q '"kind":"http","tag":"Get Response","status":200' "$work/t.jsonl" || fail "no http event"
    [ "$(grep -c '"kind":"download","batch":"[a-zA-Z]*","result":"ok"' "$work/t.jsonl")" = 3 ] \
      || fail "not three downloads: $(grep '"kind":"download"' "$work/t.jsonl")"
    # The same server, a second run from scratch: the same trace, frame for frame.
    rm -rf "$work/data"
    play "$work/data" "$work/t2.jsonl" promo-served.script || fail "the second run failed"
    cmp "$work/t.jsonl" "$work/t2.jsonl" || fail "two runs against one server differ"
    ;;
  promo_faults)
    for fault in down slow 500 404 short huge garbage drop notpng; do
      start_server --fault "$fault"
      data="$work/data-$fault" trace="$work/t-$fault.jsonl"
      play "$data" "$trace" 2>"$work/err-$fault" || fail "$fault: the game failed: $(tail -3 "$work/err-$fault")"
      for key in downloadExitImageComplete downloadAdImageComplete downloadThumbImageComplete; do
        [ "$(setting "$trace" $key)" = false ] || fail "$fault: $key is not false"
      done
      for f in exitImage.png adImage.png newImage.png; do
        [ ! -e "$data/$f" ] || fail "$fault: $f exists, yet it is no whole picture"
      done
      ls "$data" | grep -q '\.part$' && fail "$fault: a part file is left: $(ls "$data")"
      if [ "$fault" = slow ]; then
        grep -q '"kind":"http"' "$trace" && fail "slow: a request answered after the shut-down"
        [ "$(setting "$trace" laodingImages)" = true ] || fail "slow: laodingImages changed"
      fi
    done
    ;;
  panel_served)
    # The main menu's panel: every piece comes in, and the sheet's tile links to its app.
    start_server
    play "$work/data" "$work/t.jsonl" panel-served.script || fail "panel-served.script failed"
    for shot in panel-promotion panel-privacy panel-sheet panel-exit; do
      is_png "$work/shots/$shot.png" || fail "no screenshot $shot"
    done
    grep -q '"kind":"url","address":"market://details?id=net.qorlin.[A-Za-z]*","result":"opened"' \
      "$work/t.jsonl" || fail "the sheet opened nothing: $(grep '"kind":"url"' "$work/t.jsonl")"
    grep -q '"kind":"asset-error"' "$work/t.jsonl" && fail "asset errors: $(grep asset-error "$work/t.jsonl")"
    ;;
  *)
    fail "unknown case"
    ;;
esac
echo "e2e $case_name: ok"
