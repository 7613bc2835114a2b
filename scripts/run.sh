#!/usr/bin/env bash
# Sets up, builds and starts the program with the sample data folder current.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# The program needs a screen: say so at once, before installing or building
# anything in vain. (./scripts/build.sh and ./scripts/test.sh need none.)
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "no display: set DISPLAY, or run under a desktop session" >&2
    exit 1
fi

"$root/scripts/setup.sh"
"$root/scripts/build.sh"
cd "$root/data"
exec "$root/build/morvallo"
