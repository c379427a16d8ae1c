#!/usr/bin/env bash
# Runs every libFuzzer target of a `make fuzz` build (or those named) for a bounded time:
#   tools/run-fuzzers.sh FUZZ_BUILD SEEDS CORPUS SECONDS [TARGET...]
# Each target grows its own corpus under CORPUS/<target>/ from the seeds (kept between
# runs); what makes a target fail goes to CORPUS/<target>-crashes/. Prints the executions and
# corpus size of each, and exits with status 1 when any target found a fault.
set -uo pipefail
build=$(realpath -m "$1") seeds=$(realpath -m "$2") corpus=$(realpath -m "$3") seconds=$4
shift 4
manifest=$build/fuzz_targets.txt
[ -f "$manifest" ] || { echo "no $manifest: build the fuzz targets first (make fuzz)"; exit 2; }
failed=0
summary=""
while read -r name max_len; do
  [ -n "$name" ] || continue
  if [ $# -gt 0 ] && [[ " $* " != *" $name "* ]]; then continue; fi
  program=$(find "$build/tests" -type f -name "$name" -perm -u+x | head -1)
  [ -n "$program" ] || { echo "$name: not built"; failed=1; continue; }
  mkdir -p "$corpus/$name" "$corpus/$name-crashes"
  log=$corpus/$name.log
  echo "== $name for ${seconds} s"
  # libFuzzer writes what it finds into the first folder and reads the seeds from the second.
  (cd "$corpus/$name-crashes" && "$program" -max_total_time="$seconds" -max_len="$max_len" \
    -rss_limit_mb=2560 -timeout=25 -print_final_stats=1 -artifact_prefix="$PWD/" \
    "$corpus/$name" "$seeds/$name") >"$log" 2>&1
  status=$?
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  files=$(find "$corpus/$name" -type f | wc -l)
  bytes=$(du -sb "$corpus/$name" | cut -f1)
  line="$name: ${runs:-0} executions, corpus $files files ($bytes bytes)"
  if [ $status -ne 0 ]; then
    line="$line, FAULT (status $status, see $log and $corpus/$name-crashes/)"
    failed=1
  fi
  echo "$line"
  summary+="$line"$'\n'
done <"$manifest"
echo
echo "$summary"
exit $failed
