#!/usr/bin/env bash
# Installs, through apt-get, the Debian 12 packages that the program, its tests and the demo need,
# or with --program only those that building and running the program needs; and any further ones
# named as arguments; "clang" stands for what the fuzz targets and the sanitized tests need (clang,
# its libFuzzer and its sanitizer runtimes, and llvm-symbolizer, without which the sanitizers'
# stacks have no function names and the leak suppressions match nothing). What apt-get prints goes
# to a log that is shown only when it fails; no question is asked on the way (sudo would drop
# DEBIAN_FRONTEND from the environment, so env sets it behind sudo).
set -euo pipefail

# To build the program, and to run it: its QML modules, its pictures (SVG), a font, and the
# platform plugin for Wayland (X11's comes with Qt itself).
packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-serialport-dev qt6-declarative-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
    qml6-module-qtquick-window qml6-module-qtquick-templates
    qml6-module-qtqml-workerscript qml6-module-qtquick-shapes
    qml6-module-qtqml qml6-module-qtqml-models qml6-module-qt5compat-graphicaleffects
    libqt6svg6 fonts-dejavu-core qt6-wayland
)
# Besides, for the tests, the tools and the demo: the tests' HTTP servers (which need WebSockets),
# the Qt Quick tests, a private D-Bus for the sleep notices, and the demo's content server.
tests_and_demo=(
    qt6-httpserver-dev qt6-websockets-dev qml6-module-qttest dbus-daemon python3
)
if [ "${1:-}" = "--program" ]; then
    shift
else
    packages+=("${tests_and_demo[@]}")
fi
# Further packages a caller needs may be named on the command line.
for name in "$@"; do
    case "$name" in
        clang) packages+=(clang libclang-rt-14-dev llvm-14) ;;
        *) packages+=("$name") ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

stop_for_root() {
    echo "Missing packages; install them as root: apt-get install ${missing[*]}" >&2
    exit 1
}
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || stop_for_root
    # Without a password, or with one typed at the terminal; anything else ends in the line above.
    sudo -n true 2>/dev/null || { [ -t 0 ] && sudo -v; } || stop_for_root
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
log=$(mktemp --tmpdir install-deps.XXXXXX.log)
if ! { "${sudo[@]}" apt-get update -qq &&
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"; } \
    >"$log" 2>&1; then
    cat "$log" >&2
    echo "The installation failed (log: $log)" >&2
    exit 1
fi
rm -f "$log"
