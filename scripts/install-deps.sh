#!/usr/bin/env bash
# Installs the Debian packages the game needs, and only those that are missing.
# Usage: scripts/install-deps.sh [build] [run] [check] [package] [lint] [bootstrap]
#        (no argument: build run check)
set -euo pipefail

# The build records the music through FluidSynth with the TimGM6mb soundfont and encodes it as Ogg
# Vorbis (libvorbis-dev: libvorbisenc for the build, libvorbisfile for the tests). The game decodes
# it through SDL2_mixer, whose package already depends on libvorbisfile3. Captions break at phrase
# boundaries found by ICU (libicu-dev; Qt Core already links the library). Debian 13's libgtest-dev
# no longer brings the gmock headers.
build_pkgs=(cmake ninja-build g++ pkg-config clang-format qt6-base-dev qt6-svg-dev libsdl2-mixer-dev
  libfluidsynth-dev libvorbis-dev timgm6mb-soundfont libgtest-dev libgmock-dev libbenchmark-dev
  libxcb1-dev libicu-dev)
# qt6-wayland: the game's windows in a Wayland session without XWayland.
run_pkgs=(libqt6widgets6 libqt6svg6 qt6-qpa-plugins qt6-wayland libsdl2-mixer-2.0-0
  timgm6mb-soundfont fonts-ipafont-gothic fonts-liberation)
# lintian checks the Debian package that scripts/test.sh makes (with the package set). GNOME's
# compositor, mutter, runs headless with its XWayland for the tests of a Wayland session.
check_pkgs=(xvfb xauth xdotool imagemagick x11-utils dbus-daemon at-spi2-core python3-pyatspi
  orca openbox mutter xwayland lintian)
package_pkgs=(dpkg-dev)
# The linter scripts/test.sh runs (it brings LLVM, so players and builders do without it).
lint_pkgs=(clang-tidy)
# For scripts/test-debian13.sh.
bootstrap_pkgs=(debootstrap)

sets=("$@")
[ ${#sets[@]} -eq 0 ] && sets=(build run check)

wanted=()
for set in "${sets[@]}"; do
  case "$set" in
    build) wanted+=("${build_pkgs[@]}") ;;
    run) wanted+=("${run_pkgs[@]}") ;;
    check) wanted+=("${check_pkgs[@]}") ;;
    package) wanted+=("${package_pkgs[@]}") ;;
    lint) wanted+=("${lint_pkgs[@]}") ;;
    bootstrap) wanted+=("${bootstrap_pkgs[@]}") ;;
    *) echo "unknown package set: $set (build, run, check, package, lint or bootstrap)" >&2; exit 2 ;;
  esac
done

missing=()
for pkg in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$pkg")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
