#!/usr/bin/env bash
# Builds the Debian package build/hoshikura_<version>_amd64.deb and checks it.
#
# The package is built in its own folder (build-pkg/, or $HOSHI_PACKAGE_BUILD),
# configured for /usr with Debian's hardening flags, so the development build
# in build/ is left as it is. CPack's DEB generator makes the package, its
# library dependencies from the programs (SHLIBDEPS); the version is
# project(VERSION) of CMakeLists.txt. The package must pass lintian (errors
# and warnings fail), desktop-file-validate and appstreamcli validate.
# $HOSHI_JOBS sets the parallel build jobs (default 2).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
checkers=(dpkg-dev lintian desktop-file-utils appstream)
missing=()
for p in "${checkers[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

build=${HOSHI_PACKAGE_BUILD:-build-pkg}
# The last commit's time dates the changelog and the metadata, so one commit
# always gives the same package.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || date +%s)
export SOURCE_DATE_EPOCH
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
  "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS) -Wl,-z,now"
cmake --build "$build" -j"${HOSHI_JOBS:-2}" --target \
  hoshikura hoshikura-board hoshikura-search hoshikura-plan hoshikura-koyomi calendar_db hoshikura_install_assets hoshikura_manuals

rm -rf "$build/package"
(cd "$build" && cpack -G DEB)
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb="hoshikura_${version}_amd64.deb"
test -f "$build/package/$deb" || { echo "package.sh: CPack made no $deb" >&2; exit 1; }
mkdir -p build
cp "$build/package/$deb" "build/$deb"
echo "package.sh: build/$deb"
dpkg-deb --info "build/$deb" | sed -n '/Package:/,$p'

# The checks, on the files as the package holds them.
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "build/$deb" "$tree"
desktop-file-validate "$tree/usr/share/applications/hoshikura.desktop"
appstreamcli validate --no-net "$tree"/usr/share/metainfo/*.metainfo.xml
# Errors and warnings fail; every tag shown, information included, with its reason.
# Lintian refuses to run as root on some versions without --allow-root.
lintian_root=()
if [ "$(id -u)" -eq 0 ] && lintian --help 2>&1 | grep -q -- --allow-root; then lintian_root=(--allow-root); fi
lintian "${lintian_root[@]}" --fail-on error,warning --display-info --info "build/$deb"
echo "package.sh: build/$deb passes lintian, desktop-file-validate and appstreamcli validate"
