#!/bin/sh
# velgrad SCRIPT KIND: runs the game with an unusable --data-dir (KIND is
# "empty" or "file", a file where the directory should be) under a home of
# its own; passes when the game refuses with exit 2, names the argument and
# leaves the home's save folder alone.
game=$1 script=$2 kind=$3
home=$(mktemp -d) || exit 1
trap 'rm -rf "$home"' EXIT
case $kind in
  empty) dir= ;;
  file) dir=$home/not-a-dir; : > "$dir" ;;
  *) echo "unknown case $kind"; exit 1 ;;
esac
out=$(HOME=$home XDG_DATA_HOME= "$game" --headless --data-dir "$dir" --script "$script" 2>&1)
code=$?
echo "$out" | tail -5
[ "$code" -eq 2 ] || { echo "exit $code, expected 2"; exit 1; }
echo "$out" | grep -q -- '--data-dir' || { echo "the message does not name --data-dir"; exit 1; }
[ ! -e "$home/.local/share/velgrad" ] || { echo "the player's save folder was used"; exit 1; }
