#!/bin/sh
# The value tab end to end, as a person uses it: the built program, copied into
# a fresh folder (its settings file lives beside it), runs under an X server
# without a window manager, so windows stand exactly where they are placed. It
# is driven with xdotool alone, by keys and clicks at window coordinates, and
# judged by screenshots and by the Bandrix.ini it writes.
#
#   e2e_value_tab.sh <built Bandrix program>
#
# Exits 77 (skipped) when xvfb-run, xdotool or ImageMagick is missing.
#
# Places in the window are "x y" pairs, split into two words on purpose.
# shellcheck disable=SC2086
set -eu

SKIPPED=77
for tool in xvfb-run xauth xdotool import convert; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed"
        exit $SKIPPED
    fi
done
if [ -z "${BANDRIX_E2E_DISPLAY:-}" ]; then
    exec env BANDRIX_E2E_DISPLAY=1 xvfb-run -a -s "-screen 0 800x600x24 -nolisten tcp" sh "$0" "$@"
fi

# A build with AddressSanitizer reports leaks at exit; this one belongs to a
# system library.
LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export LSAN_OPTIONS

work=$(mktemp -d)
cp "$1" "$work/Bandrix"
shot=$work/screen.png
ini=$work/Bandrix.ini
pid=""
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Within the window: the pages begin below the tab row, and the value tab's
# controls and picture stand at fixed places on its page.
PAGE_X=2
PAGE_Y=25
VALUE_TAB="200 12"
EDIT2="$((PAGE_X + 136)) $((PAGE_Y + 26))"
COMBOBOX6="$((PAGE_X + 192)) $((PAGE_Y + 26))"
COMBOBOX7="$((PAGE_X + 264)) $((PAGE_Y + 26))"
RADIOBUTTON3="$((PAGE_X + 14)) $((PAGE_Y + 32))"
RADIOBUTTON4="$((PAGE_X + 14)) $((PAGE_Y + 56))"
EMPTY_PAGE="$((PAGE_X + 60)) $((PAGE_Y + 80))"
IMAGE2_X=$((PAGE_X + 104))
IMAGE2_Y=$((PAGE_Y + 72))

YELLOW=255,255,0
VIOLET=128,0,128
RED=255,0,0
GOLD=255,215,0
BODY=87,177,175

start() {
    (cd "$work" && HOME="$work" XDG_RUNTIME_DIR="$work" LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb exec ./Bandrix) &
    pid=$!
    wid=$(timeout 30 xdotool search --sync --onlyvisible --name '^Bandrix$' | head -n 1) || fail "no Bandrix window"
    xdotool windowfocus --sync "$wid"
}

# The window's top-left corner on the screen, as "x y".
window_position() {
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    echo "$X $Y"
}

click() { # <x> <y> [button] within the window
    xdotool mousemove --window "$wid" "$1" "$2" click "${3:-1}"
}

keys() {
    xdotool key --delay 50 "$@"
}

pixel() { # <x> <y> on the screen of the last screenshot -> r,g,b
    convert "$shot" -format "%[fx:round(255*p{$1,$2}.r)],%[fx:round(255*p{$1,$2}.g)],%[fx:round(255*p{$1,$2}.b)]" info:
}

# Waits until the picture of the value tab shows the colours at the seed
# points of its slots: <what> then <x within the picture>:<colour> for each slot.
expect_slots() {
    what=$1
    shift
    tries=0
    while :; do
        import -window root "$shot"
        position=$(window_position)
        left=${position% *}
        top=${position#* }
        shown=""
        expected=""
        for slot in "$@"; do
            x=${slot%%:*}
            shown="$shown $(pixel $((left + IMAGE2_X + x)) $((top + IMAGE2_Y + 22)))"
            expected="$expected ${slot#*:}"
        done
        [ "$shown" = "$expected" ] && return 0
        tries=$((tries + 1))
        [ $tries -lt 40 ] || fail "$what: slots show$shown, expected$expected"
        sleep 0.25
    done
}

wait_for_end() {
    tries=0
    while kill -0 "$pid" 2>/dev/null; do
        tries=$((tries + 1))
        [ $tries -lt 80 ] || fail "the program did not end after Exit"
        sleep 0.25
    done
    wait "$pid" || fail "the program ended with status $?"
    pid=""
}

# The pop-up menu's Exit command, by its access key.
close_by_menu() {
    click $EMPTY_PAGE 3
    sleep 0.5
    keys x
    wait_for_end
}

# First run: convert 4.7 kOhm +-5% on the value tab.
start
click $VALUE_TAB
expect_slots "value tab shown" 53:$BODY 75:$BODY 95:$BODY 113:$BODY
click $EDIT2
xdotool type --delay 50 4.7
click $COMBOBOX6
sleep 0.5
keys Down Return
click $COMBOBOX7
sleep 0.5
keys Down Down Down Down Down Return
click $EDIT2
keys Return
expect_slots "4.7 kOhm +-5%" 53:$YELLOW 75:$VIOLET 95:$RED 113:$GOLD

# The kind switch loads the unpainted picture; back on the general kind, Enter converts again.
click $RADIOBUTTON4
expect_slots "precision kind" 55:$BODY 71:$BODY 86:$BODY 100:$BODY 113:$BODY
click $RADIOBUTTON3
expect_slots "general kind again" 53:$BODY 75:$BODY 95:$BODY 113:$BODY
keys Return
expect_slots "converted again" 53:$YELLOW 75:$VIOLET 95:$RED 113:$GOLD

# Moved as a window manager would move it, then closed.
xdotool windowmove --sync "$wid" 200 150
[ "$(window_position)" = "200 150" ] || fail "the window did not move"
close_by_menu

[ -f "$ini" ] || fail "no Bandrix.ini beside the program"
CR=$(printf '\r')
[ "$(wc -l <"$ini")" -eq "$(grep -c "$CR\$" "$ini")" ] || fail "Bandrix.ini has lines not ending in CR LF"
[ "$(tail -c 2 "$ini" | od -An -c | tr -d ' ')" = '\r\n' ] || fail "Bandrix.ini does not end in CR LF"
# 黄 紫 赤 金 in code page 932.
NAMES=$(printf '\211\251 \216\207 \220\324 \213\340')
for line in "[Window]" WindowPosX=200 WindowPosY=150 "[Setting]" Tabindex=1 RadioButton3=1 RadioButton4=0 \
    ComboBox6=1 ComboBox7=5 Edit2=4.7 "Edit3=$NAMES" N1=0; do
    LC_ALL=C grep -qxF "$line$CR" "$ini" || fail "Bandrix.ini lacks the line $line"
done

# Second run: back at the saved place, on the value tab.
start
[ "$(window_position)" = "200 150" ] || fail "the window came back at $(window_position), not at 200 150"
expect_slots "value tab after the restart" 53:$BODY 75:$BODY 95:$BODY 113:$BODY
close_by_menu
echo "passed"
