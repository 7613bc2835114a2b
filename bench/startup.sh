#!/usr/bin/env bash
# Races the program's start-up against a bare Qt dialog program: the time
# until a window titled "Log On" is mapped on an X display, and the peak
# memory, the medians of rounds that start each program in turn. Needs xvfb,
# xdotool and GNU time; usage: bench/startup.sh [build] [rounds]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(realpath "${1:-$root/build}")" # before the cd into data/
runs="${2:-9}"
display=:97
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb; wait $xvfb 2>/dev/null || true' EXIT # the display is free again
sleep 1
export DISPLAY="$display"

# Prints "milliseconds peak-kilobytes" for one start of the command.
measure() {
    local stats start elapsed
    stats="$(mktemp)"
    start=$(date +%s%N)
    /usr/bin/time -f %M -o "$stats" "$@" >/dev/null 2>&1 &
    local timer=$!
    local tries=0
    until xdotool search --onlyvisible --name '^Log On$' >/dev/null 2>&1; do
        sleep 0.005
        # A program that never shows the window ends the race, not waits for ever.
        if ((++tries > 2000)); then
            echo "no Log On window from $*" >&2
            pkill -f -x "$*" || true
            exit 1
        fi
    done
    elapsed=$((($(date +%s%N) - start) / 1000000))
    sleep 0.3
    pkill -f -x "$*" || true
    wait "$timer" || true
    echo "$elapsed $(tail -1 "$stats")"
    rm -f "$stats"
}

median() {
    printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

cd "$root/data"
bare_ms=() bare_kb=() program_ms=() program_kb=()
for _ in $(seq "$runs"); do
    read -r ms kb < <(measure "$build/bench/bare_dialog")
    bare_ms+=("$ms") bare_kb+=("$kb")
    read -r ms kb < <(measure "$build/morvallo")
    program_ms+=("$ms") program_kb+=("$kb")
done
awk -v bms="$(median "${bare_ms[@]}")" -v bkb="$(median "${bare_kb[@]}")" \
    -v pms="$(median "${program_ms[@]}")" -v pkb="$(median "${program_kb[@]}")" -v rounds="$runs" 'BEGIN {
    printf "medians of %d rounds\n", rounds
    printf "bare Qt dialog: %.1f ms to the log-on window, peak %.1f MiB\n", bms, bkb / 1024
    printf "morvallo:       %.1f ms to the log-on window (%.2fx), peak %.1f MiB (%.2fx)\n",
           pms, pms / bms, pkb / 1024, pkb / bkb
}'
