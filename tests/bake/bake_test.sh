#!/bin/bash
# Bakes a tiny set of sources, changes it, then breaks it in each way that an artist might. Usage: bake_test.sh BAKER
set -eu
baker=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
unset FARSTRIDE_BAKE_CACHE

fail() { echo "FAILED: $*"; exit 1; }
bake() { "$baker" --sources in --out out --cache cache 2>&1; }
page() { cksum < out/atlas/ui_0.png; }

write_sources() {
  rm -rf in
  mkdir -p in/art/palettes in/sounds in/music in/texts
  echo '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10"><style>.skin { fill: red }</style>
    <g id="pose0"><rect class="skin" width="9" height="9"/></g><g id="pose1"/></svg>' > in/art/box.svg
  printf '/* @cold */\n.skin { fill: blue }\n' > in/art/palettes/box.css
  printf 'atlas ui\nUI/box{0-1} box.svg only=pose{} palette=cold size=10 pivot=0.5,0 border=2,2,4,2\n' > in/art/manifest.txt
  echo hello > in/texts/en.txt
}

write_sources
bake || fail "sound sources were refused"
[ "$(tr '\t' ' ' < out/sprites.tsv)" = "UI/box0 atlas/ui_0.png 2 6 30 15 0.5 0 3 3 6 3 0
UI/box1 atlas/ui_0.png 36 6 30 15 0.5 0 3 3 6 3 0" ] || fail "wrong index: $(cat out/sprites.tsv)"
cmp in/texts/en.txt out/texts/en.txt
[ -z "$(bake)" ] || fail "baked again with nothing changed"

blue=$(page)
sed -i s/blue/green/ in/art/palettes/box.css
rm in/texts/en.txt
bake
[ "$(page)" != "$blue" ] || fail "the palette does not reach the page"
[ ! -e out/texts/en.txt ] || fail "a removed file stayed behind"

# Each case: what the error must name, then the fault.
while read -r named fault; do
  write_sources
  eval "$fault"
  if report=$(bake); then fail "accepted: $fault"; fi
  [[ $report == *"$named"* ]] || fail "'$fault' does not name $named: $report"
done <<'CASES'
box.svg        sed -i 's|</g>||' in/art/box.svg
gone.svg       echo 'UI/a gone.svg size=8' >> in/art/manifest.txt
manifest.txt:3 echo 'UI/a box.svg size=big' >> in/art/manifest.txt
manifest.txt:3 echo 'UI/a box.svg size=8 palette=warm' >> in/art/manifest.txt
manifest.txt:3 echo 'UI/a box.svg size=8 show=hat' >> in/art/manifest.txt
manifest.txt:3 echo 'UI/a box.svg size=2000' >> in/art/manifest.txt
manifest.txt:3 echo 'UI/box1 box.svg size=8' >> in/art/manifest.txt
beep.sox       printf 'peak -9\nsynth 0.1 kazoo\n' > in/sounds/beep.sox
tune.abc       printf 'X:1\n%% loop 4\nM:4/4\nL:1/4\nK:C\nCDEF|CDE|CDEF|\n' > in/music/tune.abc
CASES

write_sources
bake
[ "$(page)" = "$blue" ] || fail "did not recover from the broken bakes"

# The shape index: a square trimmed to what shows, with the margins for two levels of filtering; an empty picture whole
# and hollow; a disc with eight corners, none beyond its box, and an opaque core; a full picture opaque.
cat > in/art/shapes.svg <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10">
  <rect id="square" width="9" height="9"/><g id="empty"/><circle id="disc" cx="10" cy="5" r="5"/>
  <rect id="full" width="20" height="10"/></svg>
SVG
printf 'atlas ui\nUI/{square,empty} shapes.svg only={} size=10 border=2,2,4,2\nUI/disc shapes.svg only=disc view=5,0,10,10 size=200\nUI/full shapes.svg only=full size=10\n' > in/art/manifest.txt
bake
shapes=$(sort out/atlas/ui_0.tsv)
whole="0 0 30 0 30 15 0 15"
[ "$(grep -v disc <<< "$shapes")" = "UI/empty	0	1	$whole	$whole	
UI/full	1	0	$whole	$whole	
UI/square	0	0	0 0 19 0 19 15 0 15	0 0 16 0 16 15 0 15	" ] || fail "wrong shapes: $shapes"
# The largest rectangle within the disc, 5 pixels clear of its rim, is a square of side (150 - 6) * sqrt(2).
[ "$(grep disc <<< "$shapes" | cut -f6)" = "49 49 49 49" ] || fail "wrong opaque core of the disc: $shapes"
for column in 4 5; do
  read -ra disc <<< "$(grep disc <<< "$shapes" | cut -f$column)"
  [ ${#disc[@]} = 16 ] || fail "the disc is not an octagon: ${disc[*]}"
  for number in "${disc[@]}"; do
    awk -v n="$number" 'BEGIN { exit !(n >= 0 && n <= 300) }' || fail "the disc's outline leaves its box: ${disc[*]}"
  done
done
