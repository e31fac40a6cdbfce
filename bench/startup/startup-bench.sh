#!/bin/bash
# Start-up benchmark, run by hand: the built game against a bare Qt 6 window (the floor) and
# against that window with a menu bar of five menus and the title picture (the menu floor), all
# started N times on a private Xvfb, interleaved so that the machine's load falls on each alike.
#
#   bench/startup/startup-bench.sh [-n N] [-m M] [-s SCALES] [-b BUILD_DIR] [-g GAME] [-p GAME] [-k]
#     -n N    starts of each program (default 10)
#     -m M    starts of the game and the menu floor at each further scale (default 3)
#     -s LIST the further desktop scales whose resident memory is measured (default "2 3")
#     -b DIR  the build directory (default build); the script builds what it needs there
#     -g GAME the game program to measure (default DIR/kelvoro), e.g. a copy built from another
#             commit, so that two versions are measured with the same probe and floor
#     -p GAME an earlier version of the game, started in the same rotation as the others and
#             compared with the game in the same run
#     -k      keep the raw figures of every start (printed, and left in the work directory)
#
# The game starts in an empty directory holding an empty record file, so no box appears, with
# its own HOME and XDG directories. All programs get a session bus address that refuses at once:
# without one, Qt would spend a fork on starting a bus that this private display does not have.
# Each start takes 10 s (memory at 5 s, idle CPU over 5 s).
set -euo pipefail

runs=10
scaled_runs=3
scales="2 3"
build=build
game=
earlier=
keep=0
while getopts "n:m:s:b:g:p:k" opt; do
    case $opt in
    n) runs=$OPTARG ;;
    m) scaled_runs=$OPTARG ;;
    s) scales=$OPTARG ;;
    b) build=$OPTARG ;;
    g) game=$(realpath "$OPTARG") ;;
    p) earlier=$(realpath "$OPTARG") ;;
    k) keep=1 ;;
    *) sed -n '2,16p' "$0" >&2; exit 2 ;;
    esac
done
cd "$(dirname "$0")/../.."

for tool in Xvfb cmake; do
    command -v "$tool" >/dev/null || { echo "startup-bench: $tool is missing" >&2; exit 2; }
done
[ -f "$build/CMakeCache.txt" ] || { echo "startup-bench: configure $build first (with KELVORO_BENCH on)" >&2; exit 2; }
cmake --build "$build" -j2 --target kelvoro startup_floor startup_menu_floor startup_probe >/dev/null
[ -n "$game" ] || game=$(realpath "$build/kelvoro")
floor=$(realpath "$(find "$build" -name startup_floor -type f -perm -u+x | head -n1)")
menu_floor=$(realpath "$(find "$build" -name startup_menu_floor -type f -perm -u+x | head -n1)")
probe=$(realpath "$(find "$build" -name startup_probe -type f -perm -u+x | head -n1)")
art=$(dirname "$(realpath "$(find "$build" -path '*art*' -name title.png | head -n1)")")

work=$(mktemp -d)
server=
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    [ "$keep" = 1 ] || rm -rf "$work"
}
trap cleanup EXIT

# -br: a black root, so an unpainted window reads black; no window manager, as in the tests.
# Large enough for the window at scale 3.
Xvfb -displayfd 3 -screen 0 2048x1600x24 -br -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
server=$!
for ((i = 0; i < 100; i++)); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "startup-bench: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

# One start of a program in a fresh home at a desktop scale (default 1); prints the probe's line
# prefixed with the kind and the scale.
start() {
    local kind=$1 scale=${2:-1} dir title
    dir=$(mktemp -d "$work/$kind.XXXX")
    mkdir -p "$dir/home" "$dir/config" "$dir/data" "$dir/cache" "$dir/run"
    chmod 700 "$dir/run"
    : >"$dir/kelvoro.rec"
    local expect=() command
    title="$art/title.png"
    [ "$scale" = 1 ] || title="$art/title@${scale}x.png"
    case $kind in
    game) command=("$game") ;;
    earlier) command=("$earlier") ;;
    floor) command=("$floor") ;;
    menu) command=("$menu_floor" "$title") ;;
    esac
    [ "$kind" = floor ] || expect=(--expect "$title" $((160 * scale)) $((120 * scale)) $((450 * scale)))
    local line
    line=$(cd "$dir" && env -i PATH="$PATH" DISPLAY="$DISPLAY" HOME="$dir/home" \
        XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data" XDG_CACHE_HOME="$dir/cache" \
        XDG_RUNTIME_DIR="$dir/run" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" PULSE_SERVER="unix:$dir/run/no-sound-server" \
        DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/run/no-session-bus" \
        "$probe" "${expect[@]}" -- "${command[@]}" 2>"$dir/stderr")
    if [ "$kind" = game ] || [ "$kind" = earlier ]; then
        local size
        size=$(stat -c %s "$dir/kelvoro.rec")
        line+=$'\t'$size
    else
        line+=$'\t-'
    fi
    printf '%s\t%s\t%s\n' "$kind" "$scale" "$line"
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores" >&2
raw="$work/raw.tsv"
programs=(game floor menu)
scaled_programs=(game menu)
if [ -n "$earlier" ]; then
    programs+=(earlier)
    scaled_programs+=(earlier)
fi
# The programs in turn, the list rotated by one at each round, so no one always starts on a
# warmer cache.
rotated() {
    local by=$1
    shift
    local list=("$@")
    by=$((by % ${#list[@]}))
    printf '%s\n' "${list[@]:by}" "${list[@]:0:by}"
}
for ((i = 1; i <= runs; i++)); do
    for kind in $(rotated "$i" "${programs[@]}"); do start "$kind" >>"$raw"; done
    printf '.' >&2
done
# The window at the further scales: what its larger pictures cost, against the menu floor showing
# the title picture of that scale.
for scale in $scales; do
    for ((i = 1; i <= scaled_runs; i++)); do
        for kind in $(rotated "$i" "${scaled_programs[@]}"); do start "$kind" "$scale" >>"$raw"; done
        printf '.' >&2
    done
done
echo >&2
echo "load after:  $(cut -d' ' -f1-3 /proc/loadavg)" >&2
if [ "$keep" = 1 ]; then
    printf 'kind\tscale\tmap_ms\tframe_ms\trss_kB\tpss_kB\tidle_cpu%%\thold_cpu%%\twindows\trecord_bytes\n'
    cat "$raw"
    echo "raw figures and each start's stderr: $work"
fi

# Medians of each column per program, then the ratios of the game and the menu floor to the floor,
# and of the game to the menu floor; with an earlier game, its own figures and ratios after them.
awk -F'\t' -v runs="$runs" '
function median(kind, col,   n, i, j, v, t) {
    n = 0
    for (i = 1; i <= count[kind]; i++) if (val[kind, i, col] != "NA") v[++n] = val[kind, i, col] + 0
    if (n == 0) return "NA"
    for (i = 2; i <= n; i++) { t = v[i]; for (j = i - 1; j >= 1 && v[j] > t; j--) v[j + 1] = v[j]; v[j + 1] = t }
    return (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
}
function shown(v, c) { return (v == "NA") ? "NA" : sprintf("%.*f", (c >= 6) ? 2 : 1, (c == 4 || c == 5) ? v / 1024 : v) }
function ratio(a, b, c) {
    if (a == "NA" || b == "NA" || b == 0 || c >= 6) return "-"
    if (c == 4 || c == 5) return sprintf("%.2f (%+.1f MB)", a / b, (a - b) / 1024)
    return sprintf("%.3f", a / b)
}
$2 == 1 { count[$1]++; for (c = 3; c <= NF; c++) val[$1, count[$1], c - 1] = $c }
END {
    split("map to window (ms)|title / first frame (ms)|resident after 5 s (MB)|proportional after 5 s (MB)|CPU idle 5-10 s (%)|CPU in title wait 0.5-2.5 s (%)", name, "|")
    printf "medians of %d starts each\n", runs
    printf "%-32s %8s %8s %8s %17s %17s %17s\n", "", "game", "floor", "menu", "game/floor", "menu/floor", "game/menu"
    for (c = 2; c <= 7; c++) {
        g = median("game", c); f = median("floor", c); m = median("menu", c)
        printf "%-32s %8s %8s %8s %17s %17s %17s\n", name[c - 1], shown(g, c), shown(f, c), shown(m, c),
            ratio(g, f, c), ratio(m, f, c), ratio(g, m, c)
    }
    boxes = 0; missing = 0; badrec = 0
    for (i = 1; i <= count["game"]; i++) {
        if (val["game", i, 8] != 1) boxes++
        if (val["game", i, 3] == "NA") missing++
        if (val["game", i, 9] != 223) badrec++
    }
    printf "game starts with a box: %d; without a title frame: %d; record file not rewritten to 223 bytes: %d\n", boxes, missing, badrec
    if (!count["earlier"]) exit
    printf "%-32s %8s %17s %17s %17s\n", "the earlier game", "earlier", "earlier/floor", "earlier/menu", "game/earlier"
    for (c = 2; c <= 7; c++) {
        g = median("game", c); f = median("floor", c); m = median("menu", c); e = median("earlier", c)
        printf "%-32s %8s %17s %17s %17s\n", name[c - 1], shown(e, c), ratio(e, f, c), ratio(e, m, c), ratio(g, e, c)
    }
}' "$raw"

# Resident memory at each further scale: medians of the game and the menu floor, and the
# difference; a start whose title frame was not seen is counted, since its memory may be early.
awk -F'\t' '
function median(kind, scale,   n, i, j, v, t) {
    n = 0
    for (i = 1; i <= count[kind, scale]; i++) if (rss[kind, scale, i] != "NA") v[++n] = rss[kind, scale, i] / 1024
    if (n == 0) return -1
    for (i = 2; i <= n; i++) { t = v[i]; for (j = i - 1; j >= 1 && v[j] > t; j--) v[j + 1] = v[j]; v[j + 1] = t }
    return (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
}
$2 != 1 {
    n = ++count[$1, $2]; rss[$1, $2, n] = $5
    if ($4 == "NA") missing[$1, $2]++
    if (!($2 in seen)) { seen[$2] = 1; order[++scales] = $2 }
}
END {
    if (scales == 0) exit
    printf "%-32s %8s %8s %17s %s\n", "resident after 5 s (MB)", "game", "menu", "game-menu", "starts without the frame (game, menu)"
    for (k = 1; k <= scales; k++) {
        s = order[k]; g = median("game", s); m = median("menu", s)
        printf "%-32s %8.1f %8.1f %+17.1f %d, %d\n", "  at scale " s " (" count["game", s] " starts)", g, m, g - m,
            missing["game", s], missing["menu", s]
        if (count["earlier", s])
            printf "%-32s %8.1f %8s %+17.1f %d\n", "    the earlier game", median("earlier", s), "", median("earlier", s) - m,
                missing["earlier", s]
    }
}' "$raw"
