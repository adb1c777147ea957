#!/usr/bin/env bash
# Renders the program's icon, icons/hicolor/scalable/apps/org.quorvex.Quorvex.svg,
# into the PNG sizes of the hicolor theme beside it. The PNGs are committed, so
# that building and packaging need no SVG renderer; run this after editing the
# SVG. Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
theme=$here/icons/hicolor
svg=$theme/scalable/apps/org.quorvex.Quorvex.svg

if ! command -v rsvg-convert > /dev/null; then
  echo "render_icons: rsvg-convert is missing; install it with: apt-get install librsvg2-bin" >&2
  exit 1
fi

for size in 16 32 48 64 128 256; do
  folder=$theme/${size}x${size}/apps
  mkdir -p "$folder"
  rsvg-convert --width "$size" --height "$size" --format png \
      --output "$folder/org.quorvex.Quorvex.png" "$svg"
  echo "$folder/org.quorvex.Quorvex.png"
done
