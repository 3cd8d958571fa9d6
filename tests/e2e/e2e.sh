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
    if grep -q '"kind":"asset-error"' "$work/t.jsonl"; then
      fail "asset errors: $(grep '"kind":"asset-error"' "$work/t.jsonl" | head -5)"
    fi
    grep -q '"file":"levelUpMenu.csb","node":"[^"]*","clip":"inComingSE"' "$work/t.jsonl" \
      || fail "the autoplay did not reach the level-complete overlay"
    ;;
  *)
    fail "unknown case"
    ;;
esac
echo "e2e $case_name: ok"
