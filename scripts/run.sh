#!/usr/bin/env bash
# Sets up, builds and starts the program with the sample data folder current.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
cd "$root/data"
exec "$root/build/morvallo"
