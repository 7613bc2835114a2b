#!/usr/bin/env bash
# Races the program's start-up against a bare Qt dialog program: the time
# until a window titled "Log On" is mapped on an X display, and the peak
# memory. Needs xvfb, xdotool and GNU time; usage: bench/startup.sh [build] [runs]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(realpath "${1:-$root/build}")" # before the cd into data/
runs="${2:-10}"
display=:97
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb' EXIT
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

report() {
    local name="$1"
    shift
    local total_ms=0 peak_kb=0
    for _ in $(seq "$runs"); do
        read -r ms kb < <(measure "$@")
        total_ms=$((total_ms + ms))
        ((kb > peak_kb)) && peak_kb=$kb
    done
    echo "$name: $((total_ms / runs)) ms to the log-on window, peak $((peak_kb / 1024)) MiB"
}

cd "$root/data"
report "bare Qt dialog" "$build/bench/bare_dialog"
report "morvallo" "$build/morvallo"
