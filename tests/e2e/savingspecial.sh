#!/usr/bin/env bash
# End to end under Xvfb and openbox: saves that meet more than a plain file. Save As onto a named
# pipe nobody reads answers at once with a message; a file with an access list and a user
# attribute keeps both and its mode; a file bind-mounted over another name is saved; a 2,000,000
# byte hard-linked file on a nearly full btrfs is, read back from the disk, whole.
# Usage: savingspecial.sh <path to zembrick> [folder for screenshots]
source "$(dirname "$0")/lib.sh"
app=$1
shots=${2:-}
skip=77

[ "$(id -u)" -eq 0 ] || { echo "SKIP: bind mounts and a btrfs image need root"; exit $skip; }
for tool in setfacl getfacl setfattr getfattr mkfs.btrfs fallocate; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/setup.sh)"; exit $skip; }
done

e2e_start_desktop
d="$E2E_TMP/files"
mkdir -p "$d"

# A named pipe, and a file with an access list and an attribute of the user's.
mkfifo "$d/pipe.rwx"
printf 'modelbegin\r\n' >"$d/acl.rwx"
chmod 640 "$d/acl.rwx"
setfacl -m u:nobody:rw "$d/acl.rwx" 2>"$E2E_TMP/acl.log" ||
    { echo "SKIP: no access lists on $(df --output=fstype "$d" | tail -n 1): $(cat "$E2E_TMP/acl.log")"; exit $skip; }
setfattr -n user.origin -v "quad maker" "$d/acl.rwx"
attributes() { getfacl -p "$d/acl.rwx"; getfattr -d -m - --absolute-names "$d/acl.rwx"; stat -c '%a %U %G' "$d/acl.rwx"; }
attributes >"$E2E_TMP/acl.before"

# One file mounted over another name.
printf 'clumpbegin\r\n' >"$d/source.rwx"
printf 'other\r\n' >"$d/bound.rwx"
mount --bind "$d/source.rwx" "$d/bound.rwx" 2>"$E2E_TMP/bind.log" ||
    { echo "SKIP: cannot bind-mount a file: $(cat "$E2E_TMP/bind.log")"; exit $skip; }

# A btrfs with 1.9 MB free and a hard-linked 2,000,000 byte file on it.
truncate -s 120M "$E2E_TMP/btrfs.img"
mkfs.btrfs -q "$E2E_TMP/btrfs.img" >/dev/null 2>&1 || e2e_fail "mkfs.btrfs failed"
cow="$E2E_TMP/cow"
mkdir -p "$cow"
mount -o loop "$E2E_TMP/btrfs.img" "$cow" 2>"$E2E_TMP/btrfs.log" ||
    { echo "SKIP: cannot mount a btrfs image: $(cat "$E2E_TMP/btrfs.log")"; exit $skip; }
awk 'BEGIN { for (i = 0; i < 74075; i++) printf "  vertex 0.000 0.000 0.000\r\n" }' >"$cow/big.rwx"
truncate -s 2000000 "$cow/big.rwx"
[ "$(stat -c %s "$cow/big.rwx")" = 2000000 ] || e2e_fail "the fixture is not 2,000,000 bytes"
ln "$cow/big.rwx" "$cow/link.rwx"
cp "$cow/big.rwx" "$E2E_TMP/big.orig"
sync
avail=$(df -B1 --output=avail "$cow" | tail -n 1)
fallocate -l $((avail - 1900000)) "$cow/filler"
sync

# Open refuses so large a file; the recent-file list opens it.
mkdir -p "$XDG_CONFIG_HOME/zembrick"
printf '[Recent%%20Files]\nRecentFile1=%s\n' "$cow/big.rwx" >"$XDG_CONFIG_HOME/zembrick/zembrick.conf"
export XDG_CACHE_HOME="$E2E_TMP/cache"

# A message box of ours: a window titled "Zembrick" other than the main window; sets BOX.
box_shown() {
    local w
    for w in $(xdotool search --onlyvisible --name '^Zembrick$' 2>/dev/null); do
        [ "$w" != "$E2E_WIN" ] && BOX=$w && return 0
    done
    return 1
}
dialog_shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
shot() { [ -n "$shots" ] && e2e_shot "$shots/$1.png" || true; }
# The box is on the screen, in front, and the program draws it: it is not stuck in the save.
box_viewable() {
    xwininfo -id "$BOX" | grep 'Map State: IsViewable' >/dev/null &&
        xdotool windowactivate --sync "$BOX" >/dev/null 2>&1
}
same_bytes() { cmp -s "$1" "$2"; }

open_by_typing() {
    menu f o
    wait_for 10 dialog_shown Open || e2e_fail "File > Open showed no dialog"
    type_text "$1"
    key Return
    wait_for 10 eval '! dialog_shown Open' || e2e_fail "Enter did not close the Open dialog"
    sleep 0.5
}

e2e_start_app "$app"

# The large file, one character typed, saved: refused or written, never torn.
key alt+f
key Up
shot "recent-entry"
key Return
sleep 2
key ctrl+Home
type_text "x"
menu f s
dialog_shown "Save As" && e2e_fail "the recent-file entry did not open the large file"
wait_for 20 box_shown || e2e_fail "the save onto the nearly full btrfs showed no message"
shot "btrfs-message"
box_viewable || e2e_fail "the message about the full disk is not on the screen"
key Return
wait_for 10 eval '! box_shown' || e2e_fail "the message did not go away"
umount "$cow" && mount -o loop "$E2E_TMP/btrfs.img" "$cow" || e2e_fail "could not mount the btrfs again"
same_bytes "$cow/big.rwx" "$E2E_TMP/big.orig" ||
    e2e_fail "the refused save changed the file on the disk ($(stat -c %s "$cow/big.rwx") bytes)"
[ "$(ls -A "$cow" | sort | tr '\n' ' ')" = "big.rwx filler link.rwx " ] ||
    e2e_fail "the save left something beside the file: $(ls -A "$cow")"
menu f c
wait_for 10 box_shown || e2e_fail "closing the changed document asked nothing"
key alt+n
wait_for 10 eval '! box_shown' || e2e_fail "No at the prompt did not close it"

# Access list, attribute and mode survive an edit and a save.
open_by_typing "$d/acl.rwx"
key ctrl+End
type_text "clumpbegin"
menu f s
printf 'modelbegin\r\nclumpbegin\r\n' >"$E2E_TMP/acl.expected"
wait_for 10 same_bytes "$d/acl.rwx" "$E2E_TMP/acl.expected" ||
    e2e_fail "the file with an access list was not saved: $(od -c "$d/acl.rwx" | head)"
attributes >"$E2E_TMP/acl.after"
diff "$E2E_TMP/acl.before" "$E2E_TMP/acl.after" >"$E2E_TMP/acl.diff" ||
    e2e_fail "the save changed the access list, attributes or mode: $(cat "$E2E_TMP/acl.diff")"

# Save As onto the pipe: an answer at once, the caption as it was.
menu f a
wait_for 10 dialog_shown "Save As" || e2e_fail "Save As showed no dialog"
key ctrl+a
type_text "$d/pipe.rwx"
key Return
wait_for 5 box_shown || e2e_fail "Save As onto a pipe nobody reads gave no answer within 5 seconds"
shot "pipe-message"
box_viewable || e2e_fail "the message about the pipe is not on the screen"
key Return
wait_for 10 eval '! box_shown' || e2e_fail "the message did not go away"
[ -p "$d/pipe.rwx" ] || e2e_fail "the pipe is no longer a pipe"

# A file mounted over another name is written in place.
open_by_typing "$d/bound.rwx"
key ctrl+End
type_text "clumpend"
menu f s
printf 'clumpbegin\r\nclumpend\r\n' >"$E2E_TMP/bound.expected"
wait_for 10 same_bytes "$d/source.rwx" "$E2E_TMP/bound.expected" ||
    e2e_fail "the bind-mounted file was not saved: $(od -c "$d/source.rwx" | head)"
box_shown && e2e_fail "the save of the bind-mounted file showed a message"
same_bytes "$d/bound.rwx" "$E2E_TMP/bound.expected" || e2e_fail "the mounted name shows other bytes"

menu f x
e2e_wait_exit
echo "PASS: a pipe nobody reads answers at once; access list, attribute and mode kept; a bind-mounted file saved; the nearly full btrfs keeps the file whole"
