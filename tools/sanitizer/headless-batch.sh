#!/usr/bin/env bash
# A batch of headless races and tournaments of the built program in a save folder of its own:
# every race type on several tracks, the sync test, and the first tournament on every difficulty.
#   tools/sanitizer/headless-batch.sh GAME_DIR
# Run by `make test-asan`, where any sanitizer report ends the program with a failure.
set -uo pipefail
game=$(realpath "$1")
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
failed=0
play() { (cd "$game" && XDG_DATA_HOME=$home ./Quorvex "$@" >"$home/out.txt" 2>&1); }
# LeakSanitizer's own tracer now and then crashes as a program exits, after the run itself
# went well (a fault of the runtime, not a leak): such a run, and only such a run, goes again.
tracer_crashed() {
  grep -q "Tracer caught signal" "$home/out.txt" && grep -q "LeakSanitizer has encountered a fatal error" "$home/out.txt"
}
run() {
  local status=0
  play "$@" || status=$?
  if [ $status -ne 0 ] && tracer_crashed; then
    echo "LeakSanitizer's tracer crashed as the program exited, not a leak: once more"
    status=0
    play "$@" || status=$?
  fi
  if [ $status -ne 0 ]; then
    echo "FAILED: Quorvex $*"
    tail -40 "$home/out.txt"
    failed=1
  else
    echo "ok: Quorvex $*"
  fi
}
seed=1
for track in Ruze Test_Track Qatt Kefla; do
  for type in normal eliminator survival; do
    run --race "$track" --headless --type "$type" --difficulty hard --laps 2 --seed $seed
    seed=$((seed + 1))
  done
done
run --race Vozeru --headless --difficulty easy --laps 1 --ship 0 --seed 40
# Races saved, put back and run again every step: the sync test under the sanitizers.
for type in normal eliminator; do
  run --race Lazcon --headless --type "$type" --laps 1 --sync-test 8 --seed $seed
  seed=$((seed + 1))
done
# The first tournament on every difficulty, one after the other in the same save folder, so
# that the later runs read and write the standings the earlier ones stored.
# Ships 1 to 3 are open from the start.
ship=1
for difficulty in easy normal hard easy; do
  run --tournament Micro --headless --difficulty $difficulty --ship $ship --laps 1 --seed $seed
  seed=$((seed + 1))
  ship=$((ship % 3 + 1))
done
exit $failed
