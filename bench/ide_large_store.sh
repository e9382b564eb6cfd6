#!/usr/bin/env bash
# The IDE itself on a large settings store: the time from its start to the main window on the
# screen, from Alt+F4 to the window gone and to the process ended, and the peak memory, on a
# store of 200,000 and 1,000,000 keys and on one of a single 50 MB value; then kxreg on the
# store of 1,000,000 keys. Run by hand on an Xvfb server of its own with a window manager (the
# close goes through the manager, as a user's does); never part of the tests.
#   bench/ide_large_store.sh [BUILD_DIR]        (default: build)
# Each line: what, seconds to the window, seconds to the window gone, seconds to the end, peak
# resident MB, and what the store file weighs. The figures of the last runs are in
# registry_load.cpp's head.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${1:-build}"
IDE="$PWD/$BUILD/GUI/kxw"
KXREG="$PWD/$BUILD/tools/kxreg"
WORK="$(mktemp -d /tmp/kx-ide-store.XXXXXX)"
trap 'kill $WM_PID $XVFB_PID 2>/dev/null || true; rm -rf "$WORK"' EXIT

# An X server on a display it picks, and a window manager on it.
exec 3<> "$WORK/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$WORK/display")"
export QT_QPA_PLATFORM=xcb
openbox >/dev/null 2>&1 &
WM_PID=$!
sleep 1

now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", b - a }'; }

# keys N: the store of N keys below "Software", each with one integer (as registry_load's);
# value MB: one string value of MB megabytes.
make_store() {
  local file="$1" kind="$2" n="$3"
  mkdir -p "$(dirname "$file")"
  if [ "$kind" = keys ]; then
    awk -v n="$n" 'BEGIN { print "KXREG 1"; print "K \"Software\"";
      for (i = 0; i < n; i++) { printf "K \"Software\" \"k%d\"\nI \"n\" %d\n", i, i }
      print "END" }' > "$file"
  else
    { printf 'KXREG 1\nK "Software"\nS "large" "'
      head -c $((n << 20)) /dev/zero | tr '\0' a
      printf '"\nEND\n'; } > "$file"
  fi
}

run_ide() {
  local what="$1" kind="$2" n="$3" limit="${4:-600}"
  export XDG_CONFIG_HOME="$WORK/config-$what" XDG_CACHE_HOME="$WORK/cache-$what"
  local store="$XDG_CONFIG_HOME/korvex/registry.kxreg"
  make_store "$store" "$kind" "$n"
  local size; size=$(du -m "$store" | cut -f1)
  # The first run of a fresh store shows the tip of the day; the settings are then kept, so
  # a second run measures the start a user has every day. Only the second is reported.
  local start shown gone ended win= pid
  for round in 1 2; do
    start=$(now)
    /usr/bin/time -v -o "$WORK/time" "$IDE" >/dev/null 2>"$WORK/ide.err" &
    pid=$!
    shown=
    while kill -0 "$pid" 2>/dev/null; do
      win=$(xdotool search --onlyvisible --name '^Korvex' 2>/dev/null | head -n1 || true)
      [ -n "$win" ] && { shown=$(now); break; }
      [ "$(since "$start" "$(now)" | cut -d. -f1)" -ge "$limit" ] && break
      sleep 0.05
    done
    if [ -z "$shown" ]; then
      echo "$what: no main window in ${limit} s"
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
      return
    fi
    sleep 2
    # Boxes of the first start (the tip of the day) go first; then the main window's close.
    for _ in 1 2 3; do
      local top; top=$(xdotool getactivewindow 2>/dev/null || true)
      [ -n "$top" ] && [ "$top" != "$win" ] && xdotool key --window "$top" Escape && sleep 0.5
    done
    local asked; asked=$(now)
    xdotool windowactivate --sync "$win" key alt+F4 2>/dev/null || true
    gone=
    while kill -0 "$pid" 2>/dev/null; do
      if [ -z "$gone" ] && ! xwininfo -id "$win" 2>/dev/null | grep -q IsViewable; then
        gone=$(now)
      fi
      sleep 0.05
    done
    wait "$pid" || true
    ended=$(now)
    [ -z "$gone" ] && gone=$ended
    local rss; rss=$(awk -F': ' '/Maximum resident/ { printf "%d", $2 / 1024 }' "$WORK/time")
    [ "$round" = 2 ] && printf '%s: window %s s, gone %s s after Alt+F4, ended %s s, peak %s MB, file %s MB\n' \
      "$what" "$(since "$start" "$shown")" "$(since "$asked" "$gone")" \
      "$(since "$asked" "$ended")" "$rss" "$size"
    # Seconds spent waiting for the window: the tool is measured from the kill -0 loop's start.
  done
  rm -rf "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
}

echo "load: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
run_ide keys-200000 keys 200000
run_ide keys-1000000 keys 1000000
run_ide value-50MB value 50

make_store "$WORK/kxreg/store.kxreg" keys 1000000
start=$(now)
/usr/bin/time -v -o "$WORK/time" "$KXREG" "$WORK/kxreg/store.kxreg" >/dev/null 2>"$WORK/kxreg.err" || true
printf 'kxreg keys-1000000: %s s, peak %s MB\n' "$(since "$start" "$(now)")" \
  "$(awk -F': ' '/Maximum resident/ { printf "%d", $2 / 1024 }' "$WORK/time")"
