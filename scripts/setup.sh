#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests and the program read
# from the system, where they are missing, and generates the locale the tests
# run under. Extra package names may be given as arguments. Quiet unless it
# has something to do; apt's own messages are shown only when it fails.
set -euo pipefail

packages=(
    # the build; Qt's print support library comes with qt6-base-dev
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev
    libcups2-dev # the printer hands its jobs to CUPS and reads the answer
    libpng-dev # the picture generator writes its PNGs with libpng
    libgtest-dev libgmock-dev libbenchmark-dev
    # Qt's platform plugins: offscreen for the tests and the picture
    # generator, xcb for the program on X11, wayland for a Wayland session
    qt6-qpa-plugins qt6-wayland
    # DejaVu Serif, Serif Bold and Sans Mono (core) and Serif Italic (extra)
    # letter the pictures; Liberation Sans and Mono are the windows' faces
    fonts-dejavu-core fonts-dejavu-extra fonts-liberation
    locales
    # the printing test starts its own CUPS scheduler with a PDF queue of
    # cups-filters, and reads the printed pages back with poppler's tools
    cups cups-client cups-filters poppler-utils
    "$@"
)

sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]})); then
    echo "setup: installing ${missing[*]}"
    # Only what is named, without recommended extras (such as the avahi and
    # colord services cups recommends), so that every machine gets the same.
    log="$(mktemp)"
    trap 'rm -f "$log"' EXIT
    if ! { "${sudo[@]}" apt-get update -qq &&
           "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
               apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
        grep -v -E '^(Selecting previously unselected|Preparing to unpack|Unpacking|Setting up|Processing triggers|\(Reading database)' \
            "$log" >&2 || true
        echo "setup: apt-get failed" >&2
        exit 1
    fi
fi

# Tests of locale independence run under de_DE.UTF-8, and those of the score
# log's single-byte dates under is_IS.UTF-8 (day and month names in Latin-1
# letters) and ja_JP.UTF-8 (dates in letters Latin-1 lacks). They are
# generated system-wide, as a desktop has its locales, so that every process
# a test starts finds them with no extra environment.
missingLocales=()
for name in de_DE.UTF-8 is_IS.UTF-8 ja_JP.UTF-8; do
    if ! locale -a 2>/dev/null | grep -qix "${name%%.*}\.utf-\?8"; then
        missingLocales+=("$name")
    fi
done
if ((${#missingLocales[@]})); then
    echo "setup: generating the locales ${missingLocales[*]}"
    for name in "${missingLocales[@]}"; do
        "${sudo[@]}" sh -c "grep -qx '$name UTF-8' /etc/locale.gen 2>/dev/null ||
                            echo '$name UTF-8' >>/etc/locale.gen"
    done
    "${sudo[@]}" locale-gen >/dev/null
fi
