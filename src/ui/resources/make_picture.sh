#!/bin/sh
# Draws the picture that "Make tiny image" shows: an evening over the hills
# with a forum's posting bars standing in the meadow. 599 x 394, 24-bit colour.
# Run once with ImageMagick; the PNG is kept with the program.
set -e
out="${1:-picture.png}"
convert -size 599x394 gradient:'#2b4f8c'-'#f2b66d' \
  -fill '#ffe9a8' -draw 'circle 290,215 290,172' \
  -fill '#fff4cf' -draw 'circle 290,215 290,194' \
  -fill '#3f6b3a' -draw 'path "M 0,300 Q 120,220 260,290 T 599,270 L 599,394 L 0,394 Z"' \
  -fill '#2f5a2c' -draw 'path "M 0,340 Q 180,280 360,335 T 599,320 L 599,394 L 0,394 Z"' \
  -fill '#c0dcc0' -stroke '#1d3a1b' -strokewidth 2 \
  -draw 'rectangle 60,250 90,372' -draw 'rectangle 104,290 134,372' \
  -draw 'rectangle 148,318 178,372' -draw 'rectangle 192,336 222,372' \
  -draw 'rectangle 236,350 266,372' \
  -stroke none -fill '#fffbf0' -font DejaVu-Sans-Bold -pointsize 38 \
  -draw "text 24,64 'Quorvex'" \
  -font DejaVu-Sans -pointsize 16 -draw "text 26,90 'posts and views, poster by poster'" \
  -type TrueColor -strip PNG24:"$out"
