#!/usr/bin/env bash
# Installs what is missing, checks that the sources are formatted and that clang-tidy finds
# nothing in them, then builds and runs every test headless, twice: a normal build and one with
# AddressSanitizer and UndefinedBehaviorSanitizer. Last it makes the Debian package and has
# lintian check it.
#
# Usage: scripts/test.sh [STEP...]
#   STEP  format, tidy, default, asan or package: only those steps (in this order); without a
#         STEP, all of them, as CI runs it
set -euo pipefail
cd "$(dirname "$0")/.."

all_steps=(format tidy default asan package)
steps=("$@")
((${#steps[@]} > 0)) || steps=("${all_steps[@]}")
for step in "${steps[@]}"; do
  [[ " ${all_steps[*]} " == *" $step "* ]] || {
    echo "unknown step: $step (${all_steps[*]})" >&2
    exit 2
  }
done
runs() { [[ " ${steps[*]} " == *" $1 "* ]]; }

scripts/install-deps.sh build run check package lint

# Unformatted code fails the run before anything is built.
if runs format; then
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
fi

# So does any finding of clang-tidy (the checks are in .clang-tidy), on every translation unit of
# ours in the default build's compile commands; the build's own generated sources (moc's) are
# left out. Configuring is enough: the one header the build generates is written then.
if runs tidy; then
  echo "=== clang-tidy ($(clang-tidy --version | grep -o 'version [0-9.]*'))"
  cmake --preset default >/dev/null
  ours="^$(printf '%s' "$PWD" | sed 's/[][\.*^$+?(){}|]/\\&/g')/(src|tools|bench|tests|packaging)/"
  started=$SECONDS
  status=0
  run-clang-tidy -j "$(nproc)" -quiet -p build/default "$ours" 2>&1 |
    { grep -v -E '[0-9]+ warnings? generated\.$' || true; } || status=$?
  elapsed=$((SECONDS - started))
  printf 'clang-tidy took %dm%02ds\n' $((elapsed / 60)) $((elapsed % 60))
  if ((status != 0)); then
    echo "clang-tidy found problems (above)" >&2
    exit 1
  fi
fi

export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy

for preset in default asan; do
  runs "$preset" || continue
  echo "=== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done

# The .deb itself, as `cmake --workflow --preset package` makes it for players (a Release build
# without the tests): lintian must find no error and no warning in it. An old version's package
# left in the folder would be checked too, so it goes first.
if runs package; then
  echo "=== package"
  rm -f build/package/pikarin_*.deb
  cmake --workflow --preset package
  lintian --display-info --fail-on error,warning build/package/pikarin_*.deb
fi
