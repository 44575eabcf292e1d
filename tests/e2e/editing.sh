#!/usr/bin/env bash
# End to end under Xvfb and openbox, with the X11 key bindings: whole lines deleted from a file with
# mixed line ends keep every other line end, also after Undo; Ctrl+D and Ctrl+K, which delete in
# X11's bindings, leave a document unchanged.
# Usage: editing.sh <path to zembrick> [folder for screenshots]
source "$(dirname "$0")/lib.sh"
app=$1
shots=${2:-}

e2e_start_desktop
mixed="$E2E_TMP/mixed.rwx"
keys="$E2E_TMP/keys.rwx"
printf 'a\nb\r\nc\rd\n' >"$mixed"
printf 'clumpbegin\n  vertex 1 2 3\r\nclumpend\r' >"$keys"
cp "$keys" "$E2E_TMP/keys.orig"

# A message box of ours stands beside the main window, titled "Zembrick" as well.
box_shown() { [ "$(xdotool search --onlyvisible --name '^Zembrick$' 2>/dev/null | wc -l)" -gt 1 ]; }
open_dialog_shown() { xdotool search --onlyvisible --name '^Open$' >/dev/null 2>&1; }
# has_bytes <file> <printf format>: the file holds exactly those bytes.
has_bytes() { cmp -s "$1" <(printf "$2"); }
bytes_of() { od -c "$1" | head -n 4; }

# File > Open with the path typed into the dialog; the document opens with the caret at its start.
open_file() {
    menu f o
    wait_for 10 open_dialog_shown || e2e_fail "File > Open showed no dialog"
    type_text "$1"
    key Return
    wait_for 10 eval '! open_dialog_shown' || e2e_fail "the Open dialog did not close"
    sleep 1
}

e2e_start_app "$app"

# Line b with its CR LF goes; the LF after a stays. A save adds one CR LF after the text.
open_file "$mixed"
key Down
key shift+Down
key Delete
menu f s
wait_for 10 has_bytes "$mixed" 'a\nc\rd\n\r\n' ||
    e2e_fail "deleting line b changed another line end: $(bytes_of "$mixed")"
# Undo brings the line back with its own end.
key ctrl+z
menu f s
wait_for 10 has_bytes "$mixed" 'a\nb\r\nc\rd\n\r\n' ||
    e2e_fail "undoing the delete did not give the lines back: $(bytes_of "$mixed")"
menu f c
sleep 1
box_shown && e2e_fail "the saved document asked to be saved on closing"

# Ctrl+D and Ctrl+K change nothing: closing the document asks nothing, and the file stays.
open_file "$keys"
key End
key ctrl+d
key Home
key ctrl+k
key ctrl+d
menu f c
sleep 1
if box_shown; then
    key Escape
    e2e_fail "Ctrl+D or Ctrl+K marked the document changed"
fi
cmp -s "$keys" "$E2E_TMP/keys.orig" || e2e_fail "the file changed: $(bytes_of "$keys")"

[ -n "$shots" ] && e2e_shot "$shots/editing-end.png"
menu f x
e2e_wait_exit
echo "PASS: deleted lines keep the other line ends, Undo gives them back; Ctrl+D and Ctrl+K change nothing"
