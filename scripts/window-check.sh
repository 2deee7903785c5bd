#!/usr/bin/env bash
# Starts the real program on the current X display and answers the age gate with the mouse. It passes when the answer
# has reached the save, a second copy on the same data has said in a message box why it cannot start and has failed,
# and the game has ended cleanly.
set -euo pipefail
program="$1"
data="$(mktemp -d)"
trap 'kill "${game:-}" "${second:-}" 2>/dev/null || true; rm -rf "$data"' EXIT

SDL_AUDIODRIVER=dummy "$program" --data-dir "$data" 2>"$data/log" &
game=$!
window="$(timeout 60 xdotool search --sync --onlyvisible --name '^Kestrun$')"

# Clicks at a point given in thousandths of the window's width and height, from its top left corner.
click() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --window "$window" $((WIDTH * $1 / 1000)) $((HEIGHT * $2 / 1000)) \
        sleep 0.2 mousedown 1 sleep 0.1 mouseup 1 sleep 0.5
}

accepted() { grep -qsE 'acceptedPrivacyPolicy\\?":true' "$data/preferences.txt"; }

for _ in $(seq 30); do
    click 600 450 # the age slider
    click 500 700 # the confirm button
    ! accepted || break
done
accepted || { echo "The age gate did not take the clicks." >&2; cat "$data/log" >&2; exit 1; }

# The message box names its window in a way that `xdotool search --name` does not match.
message_box() {
    for candidate in $(xdotool search --classname '.*'); do
        if [ "$candidate" != "$window" ] && [ "$(xdotool getwindowname "$candidate")" = Kestrun ]; then
            echo "$candidate"
        fi
    done
}
SDL_AUDIODRIVER=dummy "$program" --data-dir "$data" 2>"$data/second" &
second=$!
for _ in $(seq 100); do
    box="$(message_box)"
    [ -z "$box" ] || break
    sleep 0.2
done
[ -n "$box" ] || { echo "A second copy showed no message box." >&2; cat "$data/second" >&2; exit 1; }
sleep 0.5
xdotool key --window "$box" Return
if wait "$second"; then echo "A second copy did not fail." >&2; exit 1; fi
grep -q 'already running' "$data/second" || { echo "A second copy did not say why it failed." >&2; exit 1; }

kill -TERM "$game"
wait "$game"
if grep '^error' "$data/log" >&2; then exit 1; fi
echo "The game ran in a window, took the clicks and ended cleanly."
