#!/bin/sh
# Installs the build into a scratch folder and runs that game. Usage: program_test.sh CMAKE BUILD
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
DESTDIR="$work" "$1" --install "$2" --prefix /game >/dev/null
game=$work/game/bin/fennimax
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=none XDG_DATA_HOME="$work/home"

fail() {
    echo "$1"
    cat "$work/errors"
    exit 1
}

# refuses WORD OPTION...: the game fails with a single line that holds WORD.
refuses() {
    word=$1
    shift
    if timeout 60 "$game" "$@" 2>"$work/errors"; then fail "accepted: $*"; fi
    [ "$(grep -c '^fennimax: ' "$work/errors")" -eq 1 ] || fail "no clear line for: $*"
    tail -n 1 "$work/errors" | grep -q -e "$word" || fail "'$word' is not named for: $*"
}

[ -z "$(find "$work/game" -type l | tee "$work/errors")" ] || fail "links were installed"

# A termination signal closes the window. The database shows that the handler is in place.
database=$XDG_DATA_HOME/fennimax/goals_10101.db
"$game" 2>"$work/errors" &
while [ ! -s "$database" ] && kill -0 $!; do sleep 0.1; done
kill $! || true
wait $! || fail "the game did not start and end cleanly"

refuses --colour --colour
refuses 12x --size 12x
refuses 0x0 --size 0x0
refuses Toaster --device Toaster
refuses ftp://host --server ftp://host
refuses nowhere --scene nowhere
refuses 'field "idd"' --scene "riodejaneiro idd=5"
refuses "data folder" --data-dir /dev/null/data

echo "This is not a database, whatever its name says." >"$database"
refuses goals_10101.db
echo "[server" >"$work/game/share/fennimax/settings.toml"
refuses settings.toml
