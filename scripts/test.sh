#!/usr/bin/env bash
# Installs what is missing, checks that the sources are formatted, then builds and runs every
# test headless, twice: a normal build and one with AddressSanitizer and
# UndefinedBehaviorSanitizer. Last it makes the Debian package and has lintian check it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh build run check package

# Unformatted code fails the run before anything is built.
echo "=== clang-format"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  unformatted=()
  while IFS= read -r -d '' file; do
    [[ -f $file ]] || continue  # deleted, not yet committed
    clang-format --dry-run -Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
  done < <(git ls-files -z '*.cpp' '*.h')
  if ((${#unformatted[@]} > 0)); then
    echo "not formatted as .clang-format asks (clang-format -i FILE):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
  fi
else
  echo "no git checkout here: formatting not checked"
fi

export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy

for preset in default asan; do
  echo "=== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done

# The .deb itself, as `cmake --workflow --preset package` makes it for players (a Release build
# without the tests): lintian must find no error and no warning in it. An old version's package
# left in the folder would be checked too, so it goes first.
echo "=== package"
rm -f build/package/pikarin_*.deb
cmake --workflow --preset package
lintian --display-info --fail-on error,warning build/package/pikarin_*.deb
