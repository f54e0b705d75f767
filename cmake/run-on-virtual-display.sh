#!/bin/sh
# run-on-virtual-display.sh <width>x<height>x<depth> <program> [arguments]
# Runs the program on a virtual X server of its own, with one screen of that
# size, and exits with its status.
# The server picks a free display number itself (-displayfd), so programs
# started together never get the same one, which xvfb-run -a's look at the
# lock files lets happen. It never resets: a reset, which comes whenever its
# last client leaves, drops a client that is still connecting.
set -u
screen=$1
shift
dir=$(mktemp -d "${TMPDIR:-/tmp}/virtual-display.XXXXXX") || exit 1
cookie=$(mcookie)
touch "$dir/server" "$dir/client"
# The server accepts every cookie of its file, whichever display it names.
xauth -q -f "$dir/server" add :0 . "$cookie"
Xvfb -displayfd 3 -screen 0 "$screen" -noreset -nolisten tcp -auth "$dir/server" \
  3>"$dir/display" 2>"$dir/server.log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$dir"' EXIT
trap 'exit 143' INT TERM
# The server writes its display number once it takes clients.
while ! grep -q '^[0-9]' "$dir/display"; do
  if ! kill -0 "$server" 2>/dev/null; then
    cat "$dir/server.log" >&2
    echo "the virtual X server did not start" >&2
    exit 1
  fi
  sleep 0.02
done
display=:$(head -n 1 "$dir/display")
xauth -q -f "$dir/client" add "$display" . "$cookie"
DISPLAY=$display XAUTHORITY=$dir/client "$@"
