# shellcheck shell=bash
# What the window tests share: virtual displays of their own, and waiting for something to come true.

servers=()

# start_display FOLDER WIDTHxHEIGHTxDEPTH: starts Xvfb, which keeps its screen in FOLDER/Xvfb_screen0, and sets
# $display to its name.
start_display() {
  Xvfb -displayfd 3 -screen 0 "$2" -fbdir "$1" -nolisten tcp 3>"$1/display" 2>"$1/xvfb" &
  servers+=($!)
  within 30 test -s "$1/display" || fail "Xvfb did not start: $(<"$1/xvfb")"
  display=:$(<"$1/display")
}

stop_displays() {
  ((${#servers[@]})) && kill "${servers[@]}" 2>/dev/null || true
  return 0
}

# within SECONDS COMMAND...
within() {
  local deadline=$((SECONDS + $1))
  until "${@:2}"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.2
  done
}
