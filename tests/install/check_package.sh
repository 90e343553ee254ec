#!/usr/bin/env bash
# Builds the Debian package from a Release configuration of its own (the
# package ships optimised code, never the sanitizer build the tests run) and
# checks it: its file list, its control fields, lintian, and the program
# unpacked into a scratch root answering --version with the system's
# libraries.
# Usage: check_package.sh <source folder> <build folder for the package> <application id>
set -euo pipefail
source=$1
build=$2
app_id=$3

if [ ! -f "$build/build.ninja" ]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
fi
rm -f "$build"/tessavane_*.deb
cmake --build "$build" --target package -- -j"$(nproc)" >"$build/package.log" 2>&1 ||
  { cat "$build/package.log" >&2; exit 1; }

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
arch=$(dpkg --print-architecture)
deb="$build/tessavane_${version}_${arch}.deb"
[ -f "$deb" ] || { echo "no package $deb; made: $(ls "$build"/*.deb 2>/dev/null)" >&2; exit 1; }

status=0
fail() { echo "$*" >&2; status=1; }

# The file list: exactly what an installed desktop program needs, under /usr.
expected="./usr/bin/tessavane
./usr/share/applications/$app_id.desktop
./usr/share/doc/tessavane/changelog.gz
./usr/share/doc/tessavane/copyright
./usr/share/doc/tessavane/manual.html
./usr/share/icons/hicolor/scalable/apps/tessavane.svg
./usr/share/kio/servicemenus/tessavane-rename.desktop
./usr/share/man/man1/tessavane.1.gz
./usr/share/metainfo/$app_id.metainfo.xml
./usr/share/tessavane/nautilus-scripts/Rename with TessaVane"
# (The name is everything after the fifth column: it may hold blanks.)
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {for (i = 1; i <= 5; i++) sub(/^[^ ]+ +/, ""); print}' | sort)
[ "$files" = "$expected" ] || fail "file list differs:
$(diff <(echo "$expected") <(echo "$files"))"
# Everything belongs to root; the program and the Nautilus script alone are executable.
dpkg-deb -c "$deb" | awk '$2 != "root/root" {bad=1} END {exit bad}' || fail "a file not owned by root/root"
mode=$(dpkg-deb -c "$deb" | awk '$6 == "./usr/bin/tessavane" {print $1}')
[ "$mode" = "-rwxr-xr-x" ] || fail "usr/bin/tessavane has mode $mode"
# So is the Nautilus script, which Nautilus runs as a program.
mode=$(dpkg-deb -c "$deb" | awk '/nautilus-scripts\/Rename with TessaVane$/ {print $1}')
[ "$mode" = "-rwxr-xr-x" ] || fail "the Nautilus script has mode $mode"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tessavane ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = utils ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
# The dependencies come from the program's own libraries (shlibdeps): the C
# library and Qt's widgets at least, and never the sanitizers' runtime.
depends=$(field Depends)
for lib in libc6 libstdc++6 libqt6core6 libqt6widgets6 libqt6svg6; do
  [[ ", $depends," == *", $lib "* || ", $depends," == *", $lib,"* ]] || fail "Depends lacks $lib: $depends"
done
[[ $depends != *libasan* && $depends != *libubsan* ]] || fail "Depends names a sanitizer: $depends"
# Qt's Wayland plugin, loaded at run time, which shlibdeps cannot see.
[[ ", $depends," == *", qt6-wayland,"* || ", $depends," == *", qt6-wayland "* ]] ||
  fail "Depends lacks qt6-wayland: $depends"
# The photo reader (the date taken), whatever its soname's number.
[[ ", $depends" == *", libexiv2-"* ]] || fail "Depends lacks the Exiv2 library: $depends"

# The program links Exiv2 (GPL-2.0-or-later), so it can only be passed on
# under the GPL: the copyright file says so for every file.
copyright=$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/tessavane/copyright)
grep -qx 'License: GPL-3.0-or-later' <<<"$copyright" || fail "copyright does not give GPL-3.0-or-later"
grep -q '/usr/share/common-licenses/GPL-3' <<<"$copyright" || fail "copyright does not point at the licence's text"

# lintian: no errors; its other findings are printed for the log. Not every
# machine has it; CI installs it (scripts/deps.sh).
if command -v lintian >/dev/null; then
  lintian_status=0
  report=$(lintian --fail-on error "$deb" 2>&1) || lintian_status=$?
  # As root (CI) lintian says it would rather not be; that is no finding.
  report=$(grep -v "running with root privileges" <<<"$report" || true)
  [ "$lintian_status" -eq 0 ] || fail "lintian found errors:
$report"
  [ -z "$report" ] || echo "$report"
else
  echo "lintian is not installed; skipped" >&2
fi

# Unpacked into a scratch root, the program runs with the system's
# libraries: every library found, and the version answered.
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
missing=$(ldd "$root/usr/bin/tessavane" | grep 'not found' || true)
[ -z "$missing" ] || fail "libraries not found: $missing"
answer=$(env -u LD_LIBRARY_PATH "$root/usr/bin/tessavane" --version) || fail "--version failed"
[ "$answer" = "TessaVane $version" ] || fail "--version answered: $answer"
exit $status
