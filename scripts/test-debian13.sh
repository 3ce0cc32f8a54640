#!/usr/bin/env bash
# Runs the test command (scripts/test.sh) in a Debian 13 (trixie) root made with debootstrap, to
# check a release on the newer Debian as well before it ships. Not part of CI: run it by hand, as
# root, on a Debian machine; it takes an hour or more on two cores.
#
# Usage: scripts/test-debian13.sh [--fresh] ROOT
#   ROOT     folder for the Debian 13 root; a root made there by an earlier run is reused
#            (the test command installs what it lacks)
#   --fresh  delete ROOT first and bootstrap it anew
#
# The root is bootstrapped from the Debian mirror this machine's apt already uses. The checkout's
# current commit (HEAD; uncommitted changes are not included) is cloned into ROOT/root/pikarin
# and tested there; the build trees stay inside the root for a look afterwards.
set -euo pipefail

usage() {
  sed -n '6,9p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
}

fresh=0
root=""
for arg in "$@"; do
  case "$arg" in
    --fresh) fresh=1 ;;
    -*) usage ;;
    *) [[ -z $root ]] || usage; root=$arg ;;
  esac
done
[[ -n $root ]] || usage
if [[ $(id -u) -ne 0 ]]; then
  echo "debootstrap and chroot need root: run as root (or through sudo)" >&2
  exit 1
fi

repo=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$repo" rev-parse HEAD)
root=$(mkdir -p "$root" && cd "$root" && pwd)
[[ $root != / ]] || { echo "refusing to use / as the root" >&2; exit 1; }

command -v debootstrap >/dev/null || "$repo/scripts/install-deps.sh" bootstrap

# The Debian archive among the sources apt reads (sources.list or deb822 .sources files), as apt
# itself resolves them: not the security archive, not a third-party one.
mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Origin: Debian' 'Label: Debian' 'Target-Of: deb' |
  head -n 1)
if [[ -z $mirror ]]; then
  echo "apt knows no Debian mirror here (run apt-get update first)" >&2
  exit 1
fi

mounted=()
unmount_all() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount -l "${mounted[i]}" 2>/dev/null || true
  done
}
trap unmount_all EXIT

if ((fresh)); then
  findmnt -rn -o TARGET | grep -q "^$root/" && { echo "something is mounted under $root" >&2; exit 1; }
  rm -rf --one-file-system "$root"
  mkdir -p "$root"
fi

start=$SECONDS
if [[ ! -f $root/etc/debian_version ]]; then
  echo "=== debootstrap trixie from $mirror into $root"
  debootstrap --variant=minbase --include=git,ca-certificates trixie "$root" "$mirror"
fi
echo "Debian $(cat "$root/etc/debian_version") in $root"

# The root shares this machine's /tmp: X servers inside and outside share the abstract socket
# names but look for a free display number through the lock files in their own /tmp, so an Xvfb
# that the tests start inside could otherwise take a number one outside already has.
for place in proc sys dev dev/pts tmp; do
  mkdir -p "$root/$place"
  case "$place" in
    proc) mount -t proc proc "$root/proc" ;;
    sys) mount -t sysfs sysfs "$root/sys" ;;
    *) mount --bind "/$place" "$root/$place" ;;
  esac
  mounted+=("$root/$place")
done
cp -L /etc/resolv.conf "$root/etc/resolv.conf"

echo "=== cloning $commit"
rm -rf "$root/root/pikarin"
git clone -q --no-hardlinks "$repo" "$root/root/pikarin"
git -C "$root/root/pikarin" checkout -q --detach "$commit"

echo "=== scripts/test.sh in Debian 13"
status=0
chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  bash -c 'cd /root/pikarin && scripts/test.sh' || status=$?

elapsed=$((SECONDS - start))
printf '=== Debian 13: scripts/test.sh %s after %dm%02ds\n' \
  "$([[ $status -eq 0 ]] && echo passed || echo "FAILED (status $status)")" \
  $((elapsed / 60)) $((elapsed % 60))
exit "$status"
