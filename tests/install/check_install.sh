#!/usr/bin/env bash
# Installs the build into a staging folder and checks that the program, its
# menu entry (valid by desktop-file-validate), icon, manual and man page
# arrive where the desktop and man look for them.
# Usage: check_install.sh <build folder> <staging folder>
set -euo pipefail
build=$1
stage=$2
rm -rf "$stage"
cmake --install "$build" --prefix "$stage" >/dev/null

status=0
for f in bin/tessavane \
         share/applications/tessavane.desktop \
         share/icons/hicolor/scalable/apps/tessavane.svg \
         share/doc/tessavane/manual.html \
         share/man/man1/tessavane.1.gz; do
  if [ ! -s "$stage/$f" ]; then
    echo "missing after install: $f" >&2
    status=1
  fi
done
[ -x "$stage/bin/tessavane" ] || { echo "bin/tessavane is not executable" >&2; status=1; }

desktop-file-validate "$stage/share/applications/tessavane.desktop" || status=1

# The icon the menu entry names must be the one installed.
icon=$(sed -n 's/^Icon=//p' "$stage/share/applications/tessavane.desktop")
[ -f "$stage/share/icons/hicolor/scalable/apps/$icon.svg" ] || { echo "no icon named $icon" >&2; status=1; }

# The man page must format without warnings.
if command -v groff >/dev/null; then
  warnings=$(gzip -dc "$stage/share/man/man1/tessavane.1.gz" | groff -man -ww -z 2>&1 || true)
  [ -z "$warnings" ] || { echo "$warnings" >&2; status=1; }
fi
exit $status
