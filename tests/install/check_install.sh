#!/usr/bin/env bash
# Installs the build into a staging folder and checks that the program, its
# menu entry (valid by desktop-file-validate), icon, AppStream file (valid by
# appstreamcli), manual and man page, and the file managers' "Rename with
# TessaVane" entries arrive where the desktop, software centres and man look
# for them.
# Usage: check_install.sh <build folder> <staging folder> <application id>
set -euo pipefail
build=$1
stage=$2
app_id=$3
entry=$stage/share/applications/$app_id.desktop
metainfo=$stage/share/metainfo/$app_id.metainfo.xml
rm -rf "$stage"
cmake --install "$build" --prefix "$stage" >/dev/null

status=0
for f in bin/tessavane \
         "share/applications/$app_id.desktop" \
         "share/metainfo/$app_id.metainfo.xml" \
         share/icons/hicolor/scalable/apps/tessavane.svg \
         share/doc/tessavane/manual.html \
         share/man/man1/tessavane.1.gz; do
  if [ ! -s "$stage/$f" ]; then
    echo "missing after install: $f" >&2
    status=1
  fi
done
[ -x "$stage/bin/tessavane" ] || { echo "bin/tessavane is not executable" >&2; status=1; }

desktop-file-validate "$entry" || status=1
# "Open With" hands the selected files over, one path per argument.
grep -qx 'Exec=tessavane %F' "$entry" ||
  { echo "the menu entry does not take files (%F)" >&2; status=1; }

# The Dolphin service menu is a KDE "Service" file, a type
# desktop-file-validate does not know; its keys are checked here instead.
menu="$stage/share/kio/servicemenus/tessavane-rename.desktop"
if [ -s "$menu" ]; then
  for line in 'Type=Service' 'Actions=renameWithTessaVane;' '[Desktop Action renameWithTessaVane]' \
              'Name=Rename with TessaVane' 'Exec=tessavane %F'; do
    grep -qxF "$line" "$menu" || { echo "service menu lacks: $line" >&2; status=1; }
  done
  # Outside /usr KIO runs only an executable service menu.
  [ -x "$menu" ] || { echo "service menu is not executable outside /usr" >&2; status=1; }
  mimes=$(sed -n 's/^MimeType=//p' "$menu")
  [[ $mimes == *application/octet-stream\;* && $mimes == *inode/directory\;* ]] ||
    { echo "service menu does not offer itself for files and folders: $mimes" >&2; status=1; }
else
  echo "missing after install: share/kio/servicemenus/tessavane-rename.desktop" >&2
  status=1
fi

# The Nautilus script passes the selection on as absolute paths, blanks
# kept, to the program it finds on PATH.
script="$stage/share/tessavane/nautilus-scripts/Rename with TessaVane"
if [ -x "$script" ]; then
  scratch=$(mktemp -d)
  mkdir -p "$scratch/bin" "$scratch/shown folder"
  printf '#!/bin/sh\nfor a do printf "%%s|" "$a"; done\n' >"$scratch/bin/tessavane"
  chmod +x "$scratch/bin/tessavane"
  got=$(cd "$scratch/shown folder" && PATH="$scratch/bin:$PATH" "$script" "a b.txt" "/abs/c d" sub)
  want="$scratch/shown folder/a b.txt|/abs/c d|$scratch/shown folder/sub|"
  [ "$got" = "$want" ] || { echo "Nautilus script passed: $got, wanted: $want" >&2; status=1; }
  # Items of the trash or of recent files are no local files: they are left
  # out with a message (on standard error where no dialog program is found),
  # never turned into paths under the shown folder. A local file:// URI is
  # decoded.
  got=$(cd "$scratch/shown folder" && PATH="$scratch/bin:/usr/bin:/bin" "$script" "trash:///x.jpg" \
          "file:///abs/e%20f.jpg" "recent:///y" b.txt 2>"$scratch/err")
  want="/abs/e f.jpg|$scratch/shown folder/b.txt|"
  [ "$got" = "$want" ] || { echo "Nautilus script passed: $got, wanted: $want" >&2; status=1; }
  grep -q "trash:///x.jpg" "$scratch/err" && grep -q "recent:///y" "$scratch/err" ||
    { echo "Nautilus script did not say what it left out: $(cat "$scratch/err")" >&2; status=1; }
  # Nothing local at all: the program is not started.
  got=$(cd "$scratch/shown folder" && PATH="$scratch/bin:/usr/bin:/bin" "$script" "trash:///x.jpg" 2>/dev/null) || true
  [ -z "$got" ] || { echo "Nautilus script started the program with nothing to open: $got" >&2; status=1; }
  rm -rf "$scratch"
else
  echo "missing or not executable after install: share/tessavane/nautilus-scripts/Rename with TessaVane" >&2
  status=1
fi

# The icon the menu entry names must be the one installed.
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$stage/share/icons/hicolor/scalable/apps/$icon.svg" ] || { echo "no icon named $icon" >&2; status=1; }

# Software centres list the program from its AppStream file: valid even to
# the pedantic checks (offline: the screenshot's address is not fetched),
# under the menu entry's id, for the version built, naming the program, its
# licence and a content rating (which the validator does not insist on).
if [ -s "$metainfo" ]; then
  appstreamcli validate --pedantic --no-net "$metainfo" || status=1
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
  for want in "<id>$app_id</id>" "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
              "<release version=\"$version\"" '<binary>tessavane</binary>' \
              '<project_license>GPL-3.0-or-later</project_license>' '<content_rating type="oars-1.1"' \
              '<screenshot type="default">'; do
    grep -qF "$want" "$metainfo" || { echo "AppStream file lacks: $want" >&2; status=1; }
  done
fi

# The man page must format without warnings.
if command -v groff >/dev/null; then
  warnings=$(gzip -dc "$stage/share/man/man1/tessavane.1.gz" | groff -man -ww -z 2>&1 || true)
  [ -z "$warnings" ] || { echo "$warnings" >&2; status=1; }
fi
exit $status
