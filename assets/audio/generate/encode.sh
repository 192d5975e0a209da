#!/bin/sh
# Encode the WAVs written by make_audio.py into the OGG Vorbis clips the game
# loads (assets/audio/NAME.ogg). Music: stereo, quality 3; effects: mono,
# quality 4. Needs oggenc (Debian package vorbis-tools).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
wav=${1:-$here/wav}
out=${2:-$here/..}
command -v oggenc >/dev/null || { echo "oggenc missing: apt-get install vorbis-tools" >&2; exit 1; }
count=0
for f in "$wav"/*.wav; do
  [ -e "$f" ] || { echo "no WAVs in $wav: run make_audio.py first" >&2; exit 1; }
  name=$(basename "$f" .wav)
  case "$name" in
    music_*) q=3 ;;
    *) q=4 ;;
  esac
  # a fixed stream serial number keeps the files byte-identical between runs
  serial=$(printf '%s' "$name" | cksum | cut -d' ' -f1)
  oggenc -Q -q "$q" -s "$serial" -o "$out/$name.ogg" "$f"
  count=$((count + 1))
done
echo "encoded $count clips into $out"
