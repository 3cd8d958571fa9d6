#!/usr/bin/env bash
# One end-to-end case: e2e.sh CASE GAME SCRIPTS_DIR WORK_DIR THIS_DIR
set -uo pipefail
case_name=$1 game=$2 scripts=$3 work=$4 here=$5
rm -rf "$work" && mkdir -p "$work"
export TUMBLEBERRY_URL_OPENER=true

fail() { echo "e2e $case_name: $*" >&2; exit 1; }

play() {  # play SCRIPT TRACE [more options]
  local script=$1 trace=$2
  shift 2
  "$game" --headless --data-dir "$work/data" --script "$script" --trace "$trace" "$@"
}

no_asset_errors() {  # no_asset_errors TRACE: every file, node and clip asked for was there
  if grep -q '"kind":"asset-error"' "$1"; then
    fail "asset errors: $(grep '"kind":"asset-error"' "$1" | head -5)"
  fi
}

is_photo() {  # is_photo FILE: a 960 x 640 PNG
  [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] \
    || fail "the photo is not a PNG"
  local size
  size=$(od -An -tu1 -j16 -N8 "$1" | tr -s ' ' | sed 's/^ //')
  [ "$size" = "0 0 3 192 0 0 2 128" ] || fail "the photo is not 960 x 640: $size"
}

into_from_the_map() {  # into_from_the_map BUTTON SCENE: the script lines from the main menu
  printf 'tap @Play\nuntil scene GamePlaySceneSelection 2\n'
  # The map's exit dialog holds its touches for its first 3 s.
  printf 'until setting key=touchState value=true 3\npress @%s\n' "$1"
  printf 'release 480 600\nuntil scene %s 2\n' "$2"
}

# alone NN SCENE SHOT ENTRY [CHECKS]: activity NN played alone. Launch, ENTRY (the script
# lines from the main menu into it), its autoplay script from the line after its own `until
# scene SCENE` (the lines before come from the previous activity's overlay), then the
# overlay's replay, which must start it again, and CHECKS (script lines). No asset may be
# missing, and the screenshot SHOT.png of its overlay must be there.
alone() {
  local n=$1 scene=$2 shot=$3 entry=$4 checks=${5:-}
  {
    cat "$scripts/launch.script"
    printf '%s\n' "$entry"
    sed -n "/^until scene $scene/,\$p" "$scripts/activity$n.script" | tail -n +2
    printf 'tap @replay\nuntil scene %s 3\n' "$scene"
    [ -z "$checks" ] || printf '%s\n' "$checks"
  } >"$work/a$n.script"
  play "$work/a$n.script" "$work/t.jsonl" --screenshots "$work/shots" \
    || fail "activity$n.script failed"
  no_asset_errors "$work/t.jsonl"
  [ -s "$work/shots/$shot.png" ] || fail "no picture of the overlay"
}

case $case_name in
  usage)
    "$game" --no-such-option 2>"$work/err"; status=$?
    [ $status -eq 2 ] || fail "unknown option: status $status, expected 2"
    grep -q "unknown option '--no-such-option'" "$work/err" || fail "no message: $(cat "$work/err")"
    "$game" --headless --script "$work/missing.script" 2>"$work/err"; status=$?
    [ $status -eq 2 ] || fail "unreadable script: status $status, expected 2"
    grep -q "cannot read script" "$work/err" || fail "no message: $(cat "$work/err")"
    printf 'wait 1\nfrobnicate\n' >"$work/bad.script"
    "$game" --headless --script "$work/bad.script" 2>"$work/err"; status=$?
    [ $status -eq 2 ] || fail "bad script: status $status, expected 2"
    grep -q "bad.script:2: unknown command 'frobnicate'" "$work/err" || fail "$(cat "$work/err")"
    "$game" --help >"$work/out" || fail "--help failed"
    grep -q -- "--autoplay" "$work/out" || fail "--help does not list the options"
    ;;
  failing_check)
    printf 'until scene Policy 1\nwait 0.2\nexpect setting soundState false\n' >"$work/f.script"
    play "$work/f.script" "$work/t.jsonl" 2>"$work/err"; status=$?
    [ $status -eq 1 ] || fail "status $status, expected 1"
    grep -q "f.script:3: setting soundState is true, expected false" "$work/err" \
      || fail "message: $(cat "$work/err")"
    ;;
  monkey)
    # A short monkey from launch: a summary, status 0; the same SEED gives the same run.
    "$game" --headless --data-dir "$work/a" --monkey 5 300 >"$work/a.out" || fail "monkey failed"
    grep -q "^monkey: 300 inputs" "$work/a.out" || fail "no summary: $(cat "$work/a.out")"
    grep -q "GamePlaySceneSelection" "$work/a.out" || fail "never reached the map"
    "$game" --headless --data-dir "$work/b" --monkey 5 300 >"$work/b.out" || fail "second run"
    cmp "$work/a.out" "$work/b.out" || fail "one SEED gave two runs"
    ;;
  no_display)
    # No display: say so and point to --headless instead of playing where nobody sees.
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --data-dir "$work/data" \
      2>"$work/err"; status=$?
    [ $status -eq 2 ] || fail "no display: status $status, expected 2"
    grep -q "no display .*--headless" "$work/err" || fail "message: $(cat "$work/err")"
    ;;
  trace_error)
    # A trace that cannot be written is a failed run, not a silent one.
    play "$scripts/launch.script" /dev/full 2>"$work/err"; status=$?
    [ $status -eq 1 ] || fail "--trace /dev/full: status $status, expected 1"
    grep -q "the trace file /dev/full is incomplete: No space left on device" "$work/err" \
      || fail "message: $(cat "$work/err")"
    ;;
  launch)
    play "$scripts/launch.script" "$work/t.jsonl" --screenshots "$work/shots" \
      || fail "launch.script failed"
    [ -s "$work/shots/main-menu.png" ] || fail "no screenshot"
    ;;
  deterministic)
    play "$scripts/launch.script" "$work/a.jsonl" || fail "first run failed"
    rm -rf "$work/data"
    play "$scripts/launch.script" "$work/b.jsonl" || fail "second run failed"
    cmp "$work/a.jsonl" "$work/b.jsonl" || fail "the two traces differ"
    ;;
  autoplay)
    "$game" --headless --autoplay --data-dir "$work/data" --trace "$work/t.jsonl" \
      || fail "autoplay failed"
    # Every file, node and clip the scenes ask for on the way exists.
    no_asset_errors "$work/t.jsonl"
    grep -q '"file":"levelUpMenu.csb","node":"[^"]*","clip":"inComingSE"' "$work/t.jsonl" \
      || fail "the autoplay did not reach the level-complete overlay"
    ;;
  activity03)
    # Activity 3 played alone: launch, the map's third button, its autoplay script from its
    # third line on, and the overlay's home. The photo it takes is a 960 x 640 PNG.
    mkdir -p "$work/scripts"
    cp "$scripts/launch.script" "$here/activity03-entry.script" "$here/activity03-exit.script" \
      "$work/scripts/"
    tail -n +3 "$scripts/activity03.script" >"$work/scripts/activity03.script"
    printf 'launch.script\nactivity03-entry.script\nactivity03.script\nactivity03-exit.script\n' \
      >"$work/scripts/autoplay.list"
    TUMBLEBERRY_SCRIPTS="$work/scripts" "$game" --headless --autoplay --data-dir "$work/data" \
      --trace "$work/t.jsonl" || fail "activity 3 failed"
    no_asset_errors "$work/t.jsonl"
    grep -q '"kind":"capture","file":"GalleryImageName.png","result":true' "$work/t.jsonl" \
      || fail "no photo was taken"
    is_photo "$work/data/GalleryImageName.png"
    ;;
  activity07)
    # Activity 7 alone, in by the map's seventh button; its overlay's replay starts it again,
    # so the overlay carries the number 7.
    alone 07 GamePlaySceneEating a7-18-level-complete "$(cat "$here/map07.script")"
    ;;
  activity08)
    # Activity 8 alone, in by the map's eighth button; its overlay's replay starts it again,
    # so the overlay carries the number 8.
    alone 08 GamePlaySceneCooking a8-28-level-complete "$(cat "$here/map08.script")"
    ;;
  activity10)
    # Activity 10 alone: launch, the map's tenth button, its autoplay script without the two
    # lines that come from activity 9's overlay, to the photo scene, whose home leads back to
    # the main menu and the map. The photo is a 960 x 640 PNG of the scene.
    { cat "$scripts/launch.script" "$here/map10.script"
      tail -n +3 "$scripts/activity10.script"
      cat "$here/activity10-exit.script"
    } >"$work/a10.script"
    play "$work/a10.script" "$work/t.jsonl" --screenshots "$work/shots" || fail "activity 10 failed"
    no_asset_errors "$work/t.jsonl"
    [ -s "$work/shots/a10-20-photo.png" ] || fail "no picture of the photo scene"
    is_photo "$work/data/GalleryImageName.png"
    ;;
  record_replay)
    # A person plays in a real window (Xvfb, xdotool's clicks); the recording, replayed
    # headless, must give the same trace as the live session up to its last input.
    command -v Xvfb >/dev/null && command -v xdotool >/dev/null \
      || fail "Xvfb and xdotool are needed (scripts/install-deps)"
    Xvfb -displayfd 3 -screen 0 1280x800x24 3>"$work/display" >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill $game_pid $xvfb 2>/dev/null' EXIT
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(cat "$work/display")"
    SDL_AUDIODRIVER=dummy "$game" --data-dir "$work/live" --record "$work/rec.script" \
      --trace "$work/live.jsonl" 2>"$work/err" &
    game_pid=$!
    wait_for() {  # wait_for PATTERN SECONDS
      for _ in $(seq $(($2 * 10))); do
        grep -q "$1" "$work/live.jsonl" 2>/dev/null && return 0
        sleep 0.1
      done
      fail "no $1 within $2 s: $(tail -3 "$work/err")"
    }
    wait_for_after() {  # wait_for_after FIRST THEN SECONDS: THEN in a line after FIRST's
      for _ in $(seq $(($3 * 10))); do
        sed -n "/$1/,\$p" "$work/live.jsonl" 2>/dev/null | grep -q "$2" && return 0
        sleep 0.1
      done
      fail "no $2 after $1 within $3 s: $(tail -3 "$work/err")"
    }
    wait_for '"name":"MainMenu","phase":"ready"' 30
    window=$(xdotool search --sync --name Tumbleberry | head -1)
    xdotool mousemove --window "$window" 480 330 click 1       # Play
    wait_for '"name":"GamePlaySceneSelection","phase":"ready"' 10
    # The map's exit dialog holds touches off for its first 3 s.
    wait_for_after '"name":"GamePlaySceneSelection","phase":"ready"' \
      '"key":"touchState","type":"bool","value":true' 10
    xdotool mousemove --window "$window" 112 500 mousedown 1 sleep 0.2 mouseup 1  # activity 1
    wait_for '"name":"GamePlaySceneFirstDaySchool","phase":"ready"' 10
    sleep 0.5
    kill -TERM $game_pid
    wait $game_pid || fail "the windowed game did not end cleanly"
    grep -q "press @Play" "$work/rec.script" || fail "recording: $(cat "$work/rec.script")"
    play "$work/rec.script" "$work/replay.jsonl" || fail "the recording does not replay"
    n=$(wc -l <"$work/replay.jsonl")
    head -n "$n" "$work/live.jsonl" | cmp - "$work/replay.jsonl" \
      || fail "the replay's trace differs from the live session's"
    ;;
  activity02)
    # The spa alone: launch, the map's second button, and activity02.script without its first
    # two commands (the previous activity's overlay and the wait for this scene).
    { cat "$scripts/launch.script" "$scripts/map-spa.script"
      awk '/^[[:space:]]*(#|$)/ {print; next} n < 2 {n++; next} {print}' \
        "$scripts/activity02.script"; } >"$work/spa.script"
    play "$work/spa.script" "$work/t.jsonl" || fail "the spa's script failed"
    no_asset_errors "$work/t.jsonl"
    sed -n '/"name":"GamePlaySceneSpa","phase":"ready"/,$p' "$work/t.jsonl" \
      | grep -q '"file":"levelUpMenu.csb","node":"[^"]*","clip":"inComingSE"' \
      || fail "the spa did not reach its level-complete overlay"
    ;;
  activity04)
    # Activity 4 alone, in by the map's fourth button.
    alone 04 GamePlaySceneItemFinding a4-17-level-complete \
      "$(into_from_the_map button3 GamePlaySceneItemFinding)"
    ;;
  activity05)
    # Activity 5 alone, in by the map's fifth button; the overlay's replay goes by the
    # overlay's activity number.
    alone 05 GamePlaySceneClassRoom a5-22-level-complete "$(cat "$here/to-activity05.script")"
    ;;
  activity06)
    # Activity 6 alone, in by the map's sixth button.
    alone 06 GamePlaySceneClassGame a6-26-level-complete \
      "$(into_from_the_map button5 GamePlaySceneClassGame)"
    ;;
  activity09)
    # Activity 9 alone, in by the map's ninth button, with the chosen dress and cap stored
    # for bedtime.
    alone 09 GamePlaySceneSleeping a9-18-level-complete \
      "$(into_from_the_map button8 GamePlaySceneSleeping)" 'expect setting DressSelect 0'
    ;;
  *)
    fail "unknown case"
    ;;
esac
echo "e2e $case_name: ok"
