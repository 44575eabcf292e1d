#!/usr/bin/env bash
# End to end under Xvfb and openbox: Ctrl+Q opens the Quad Maker, Alt+X closes it, File > Exit ends
# the program. Usage: quadmaker.sh <path to zembrick> [screenshot.png]
source "$(dirname "$0")/lib.sh"
app=$1
shot=${2:-}

e2e_start_desktop
e2e_start_app "$app"
is_maximised "$E2E_WIN" || e2e_fail "the main window did not start maximised ($(wm_state "$E2E_WIN"))"

# The main window's own shortcuts work only while no child window is open: close the start-up
# document first (File > Close; it is unchanged, so nothing is asked).
menu f c
wait_for 10 eval '! title_has Untitled' ||
    e2e_fail "File > Close did not close the start-up document (title: $(main_title))"

key ctrl+q
# A maximised child names itself in the main window's title.
wait_for 10 title_has 'QUAD Maker' || e2e_fail "Ctrl+Q did not open the Quad Maker (title: $(main_title))"
if [ -n "$shot" ]; then
    sleep 0.5
    e2e_shot "$shot"
fi

# The Quad Maker's own "E&xit" closes it again.
key alt+x
wait_for 10 eval '! title_has "QUAD Maker"' || e2e_fail "Alt+X did not close the Quad Maker"

menu f x
e2e_wait_exit
echo "PASS: Ctrl+Q opened the Quad Maker, Alt+X closed it, File > Exit ended the program"
