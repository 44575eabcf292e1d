#!/usr/bin/env bash
# Installs a build as a package would (DESTDIR) and as a user would (a prefix of their own), and
# checks what a Linux desktop finds: the program, its entry, the RWX file type and its icon.
# Usage: install.sh <cmake> <build dir>
set -euo pipefail
cmake=$1
build=$2

for tool in xvfb-run xdotool xprop identify convert xmllint desktop-file-validate update-desktop-database update-mime-database; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/setup.sh installs it)"; exit 1; }
done

if [ -z "${ZEMBRICK_E2E_INNER:-}" ]; then
    export ZEMBRICK_E2E_INNER=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

tmp=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true; rm -rf "$tmp"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}
sizes=(16 22 24 32 48 64 128 256)

# A package: staged under DESTDIR for the prefix /usr, and nothing else installed.
if ! DESTDIR=$tmp/stage "$cmake" --install "$build" --prefix /usr >"$tmp/log" 2>&1; then
    cat "$tmp/log"
    fail "cmake --install with DESTDIR failed"
fi
root=$tmp/stage/usr
expected=(bin/zembrick share/applications/zembrick.desktop share/mime/packages/zembrick.xml)
for s in "${sizes[@]}"; do expected+=("share/icons/hicolor/${s}x${s}/apps/zembrick.png"); done
installed=$(cd "$tmp/stage" && find . ! -type d | sed 's|^\./usr/||' | sort)
if [ "$installed" != "$(printf '%s\n' "${expected[@]}" | sort)" ]; then
    diff <(printf '%s\n' "${expected[@]}" | sort) <(echo "$installed") || true
    fail "the staged files are not exactly the program, its entry, its file type and its icons"
fi
[ -x "$root/bin/zembrick" ] || fail "the program is not executable"

entry=$root/share/applications/zembrick.desktop
if ! out=$(desktop-file-validate "$entry" 2>&1) || [ -n "$out" ]; then
    echo "$out"
    fail "desktop-file-validate does not accept the entry"
fi
key() { sed -n "s/^$1=//p" "$entry"; }
[ "$(key Type)" = Application ] || fail "Type is '$(key Type)'"
[ "$(key Name)" = Zembrick ] || fail "Name is '$(key Name)'"
exec_name=$(key Exec | cut -d' ' -f1)
[ -x "$root/bin/$exec_name" ] || fail "Exec names '$exec_name', which is not in bin/"
for c in Graphics 3DGraphics; do
    grep -qx "Categories=\(.*;\)\?$c;.*" "$entry" || fail "Categories lack $c: $(key Categories)"
done
icon=$(key Icon)
for s in "${sizes[@]}"; do
    png=$root/share/icons/hicolor/${s}x${s}/apps/$icon.png
    [ -f "$png" ] || fail "no ${s}x${s} icon named '$icon'"
    [ "$(identify -format '%m %wx%h %A' "$png")" = "PNG ${s}x${s} True" ] ||
        fail "$png is not a ${s}x${s} PNG with transparency: $(identify "$png")"
    # The picture itself: opaque pixels, and a transparent corner around the box.
    opaque=$(convert "$png" -alpha extract -threshold 50% -format '%[fx:mean]' info:)
    awk -v m="$opaque" 'BEGIN { exit !(m > 0.3 && m < 0.9) }' || fail "$png covers $opaque of its square"
    [ "$(convert "$png" -format '%[fx:p{0,0}.a]' info:)" = 0 ] || fail "$png has no transparent corner"
done

# The file type: a sub-class of text/plain that claims *.rwx. The entry claims no type: the
# program takes no file from its command line, so a file manager must not offer it for one.
types=$root/share/mime/packages/zembrick.xml
xmllint --noout "$types" || fail "zembrick.xml is not well-formed"
rwx_type=$(xmllint --xpath 'string(//*[local-name()="mime-type"]/@type)' "$types")
[ "$rwx_type" = text/x-rwx ] || fail "the file type is '$rwx_type'"
! grep -q '^MimeType=' "$entry" || fail "the entry offers to open files: $(key MimeType)"

# Installed by hand into a prefix: the MIME database there knows *.rwx straight away.
if ! "$cmake" --install "$build" --prefix "$tmp/home" >"$tmp/log" 2>&1; then
    cat "$tmp/log"
    fail "cmake --install into a prefix failed"
fi
grep -qx "[0-9]*:$rwx_type:\*\.rwx" "$tmp/home/share/mime/globs2" ||
    fail "the MIME database does not map *.rwx to $rwx_type"
grep -qx "$rwx_type text/plain" "$tmp/home/share/mime/subclasses" ||
    fail "the MIME database does not make $rwx_type a kind of text/plain"
# What a file manager reads to offer programs for a type: the entry is listed for none.
update-desktop-database "$tmp/home/share/applications" ||
    fail "update-desktop-database does not accept the installed entry"
! grep -q zembrick "$tmp/home/share/applications/mimeinfo.cache" 2>/dev/null ||
    fail "the installed entry is offered for a file type: $(grep zembrick "$tmp/home/share/applications/mimeinfo.cache")"

# The installed program starts, and its windows carry the class the entry names.
export XDG_CONFIG_HOME=$tmp/config XDG_RUNTIME_DIR=$tmp/runtime QT_QPA_PLATFORM=xcb
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$root/bin/zembrick" >"$tmp/log" 2>&1 &
pid=$!
# The title may come before the window's other properties: wait for each.
wait_for() { # wait_for <command...>: up to 20 seconds
    for ((i = 0; i < 200; i++)); do
        if "$@" >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    return 1
}
window() { xdotool search --onlyvisible --name '^Zembrick' | head -n 1 | grep .; }
wait_for window || { cat "$tmp/log"; fail "the installed program showed no window"; }
win=$(window)
class() { xprop -id "$win" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p'; }
has_class() { [ "$(class)" = "$(key StartupWMClass)" ]; }
wait_for has_class || fail "the window's class '$(class)' is not StartupWMClass '$(key StartupWMClass)'"
has_icon() { xprop -id "$win" _NET_WM_ICON | grep -q "Icon (16 x 16)"; }
wait_for has_icon || fail "the window carries no 16x16 icon"
echo "PASS: installed the program, a valid desktop entry, the RWX file type and the icon at ${sizes[*]}"
