#!/usr/bin/env bash
# Tests the Debian package as a reader gets it. Builds and checks it
# (scripts/package.sh), installs it with apt-get into a fresh Debian 12 root
# made with debootstrap, and there, as an ordinary user under Xvfb, runs
# packaging/check-installed.sh: the program starts, makes the reader's
# calendar and shows the day board; the tools work from the PATH; an edit to
# the reader's calendar survives a restart; man shows the pages. Then
# apt-get remove must leave nothing of the package under /usr and keep the
# reader's folder.
#
# Where a root cannot be made (no debootstrap, no network to the Debian
# archive, no right to chroot or mount), or with HOSHI_PACKAGE_TEST_HOST=1,
# the package is installed on this machine instead, checked the same way by
# a user made for the test, and removed again (the package purged, the user
# and its home deleted). Needs root (or sudo).
# Results (screenshot of the day board, logs) go to build/package-test/.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
if [ "$(id -u)" -ne 0 ]; then exec sudo -E bash "$0" "$@"; fi

HOSHI_JOBS=${HOSHI_JOBS:-2} bash scripts/package.sh
version=$(sed -n 's/^project(Hoshikura VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deb="$repo/build/hoshikura_${version}_amd64.deb"
[ -f "$deb" ] || { echo "test-package: $deb がありません" >&2; exit 1; }
results="$repo/build/package-test"
rm -rf "$results"
mkdir -p "$results"

export DEBIAN_FRONTEND=noninteractive
tester=hoshitester
mirror=${HOSHI_DEBIAN_MIRROR:-http://deb.debian.org/debian}
# What the check needs besides the package, in the root or on this machine.
tools=(xvfb xauth openbox xdotool imagemagick man-db)

root=""
mounted=()
cleanup() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" || true; done
  if [ -n "$root" ] && [ -d "$root" ]; then
    # Never into a mount that is still there (the machine's /dev or /proc).
    if ! findmnt -rn -o TARGET | grep -q "^$root/"; then rm -rf --one-file-system "$root"; fi
  fi
}
trap cleanup EXIT

# Runs a command in the place under test: the root, or this machine.
in_place() {
  if [ -n "$root" ]; then chroot "$root" "$@"; else "$@"; fi
}

make_root() {
  command -v debootstrap >/dev/null 2>&1 || apt-get install -y -q --no-install-recommends debootstrap || return 1
  root=$(mktemp -d /var/tmp/hoshikura-root.XXXXXX)
  chmod 0755 "$root" # its "/", which every user passes through
  echo "test-package: Debian 12 の新しいルートを $root に作ります（$mirror）"
  debootstrap --variant=minbase bookworm "$root" "$mirror" >"$results/debootstrap.log" 2>&1 || {
    echo "test-package: debootstrap が失敗しました（$results/debootstrap.log）"
    return 1
  }
  mount -t proc proc "$root/proc" && mounted+=("$root/proc") || return 1
  mount --bind /dev "$root/dev" && mounted+=("$root/dev") || return 1
  mount -t tmpfs tmpfs "$root/tmp" && mounted+=("$root/tmp") || return 1
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  # The same archives as this machine, so the package's dependencies are met.
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    cp /etc/apt/sources.list.d/debian.sources "$root/etc/apt/sources.list.d/"
    rm -f "$root/etc/apt/sources.list"
  fi
  chroot "$root" apt-get update -q >"$results/root-apt.log" 2>&1 || return 1
  chroot "$root" true
}

if [ "${HOSHI_PACKAGE_TEST_HOST:-}" != 1 ] && make_root; then
  place="新しいルート $root"
else
  if [ -n "$root" ]; then
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[i]}" || umount -l "${mounted[i]}"; done
    mounted=()
    findmnt -rn -o TARGET | grep -q "^$root/" || rm -rf --one-file-system "$root"
    root=""
  fi
  echo "test-package: ルートを作れないので、このマシンにインストールして確かめ、あとで取り除きます"
  place="このマシン"
  if dpkg-query -W -f='${Status}' hoshikura 2>/dev/null | grep -q "install ok installed"; then
    echo "test-package: hoshikura がすでにインストールされています。取り除いてから実行してください" >&2
    exit 1
  fi
fi
echo "test-package: $place で確かめます"

cp "$deb" "${root:-}/tmp/hoshikura.deb"
cp packaging/check-installed.sh "${root:-}/tmp/check-installed.sh"
chmod 0755 "${root:-}/tmp/check-installed.sh"
missing=()
for p in "${tools[@]}"; do
  in_place dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
in_place apt-get install -y -q --no-install-recommends /tmp/hoshikura.deb "${missing[@]}" >"$results/install.log" 2>&1 || {
  tail -n 30 "$results/install.log" >&2
  echo "test-package: apt-get install ./$(basename "$deb") が失敗しました" >&2
  exit 1
}
removed_tools=("${missing[@]}")

# The user, and the package's own files.
in_place useradd -m -s /bin/bash "$tester"
user_cleanup() {
  in_place userdel -r "$tester" >/dev/null 2>&1 || true
  if [ -z "$root" ]; then
    rm -f /tmp/hoshikura.deb /tmp/check-installed.sh
    dpkg-query -W hoshikura >/dev/null 2>&1 && apt-get purge -y -q hoshikura >/dev/null 2>&1 || true
    [ ${#removed_tools[@]} -eq 0 ] || apt-get purge -y -q "${removed_tools[@]}" >/dev/null 2>&1 || true
  fi
  cleanup
}
trap user_cleanup EXIT
in_place dpkg -L hoshikura | grep '^/usr/' >"$results/files.txt"
installed_sum=$(in_place sha256sum /usr/share/hoshikura/db/暦日.DB | cut -d' ' -f1)

status=0
in_place runuser -u "$tester" -- env -i HOME="/home/$tester" USER="$tester" LOGNAME="$tester" \
  PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 \
  bash /tmp/check-installed.sh "/home/$tester/check" 2>&1 | tee "$results/check.log" || status=$?
cp -r "${root:-}/home/$tester/check/." "$results/" 2>/dev/null || true
[ "$status" -eq 0 ] || { echo "test-package: 確かめが失敗しました（$results）" >&2; exit 1; }

[ "$(in_place sha256sum /usr/share/hoshikura/db/暦日.DB | cut -d' ' -f1)" = "$installed_sum" ] || {
  echo "test-package: インストールされた暦が書き換えられています" >&2
  exit 1
}

echo "test-package: apt-get remove hoshikura"
in_place apt-get remove -y -q hoshikura >"$results/remove.log" 2>&1
left=()
while read -r f; do
  if [ -d "${root:-}$f" ]; then
    # A folder of the package's own (its data, its documents) must be gone too.
    case "$f" in /usr/share/hoshikura* | /usr/share/doc/hoshikura*) left+=("$f") ;; esac
  elif [ -e "${root:-}$f" ] || [ -L "${root:-}$f" ]; then
    left+=("$f")
  fi
done <"$results/files.txt"
if [ ${#left[@]} -gt 0 ]; then
  printf 'test-package: 取り除いたあとに残っています: %s\n' "${left[@]}" >&2
  exit 1
fi
reader="${root:-}/home/$tester/.local/share/Hoshikura/db"
[ -f "$reader/暦日.DB" ] || { echo "test-package: 取り除いたら読み手の暦 $reader も消えました" >&2; exit 1; }
echo "test-package: $place で、すべて通りました（スクリーンショット: $results/nitiban.png）"
