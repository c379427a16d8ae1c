#!/bin/sh
# take-screenshots.sh PROGRAM FOLDER: the game takes the screenshots of screenshots.txt into
# FOLDER, each with its own fresh save folder. Needs a display (make screenshots gives one).
set -eu
program=$1
folder=$2
list=$(dirname "$0")/screenshots.txt
mkdir -p "$folder"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
grep -v '^#' "$list" | while IFS='|' read -r file after caption args; do
  [ -n "$file" ] || continue
  echo "Taking $file: $caption"
  rm -rf "$home/Quorvex"
  # shellcheck disable=SC2086 # the arguments are meant to split
  XDG_DATA_HOME=$home "$program" $args --screenshot-after "$after" "$folder/$file" < /dev/null > /dev/null
done
