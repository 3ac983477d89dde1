# shellcheck shell=bash
# What the scripts share: building, and a Wine and a display of the project's own.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Not plain "wine": that picks the 32-bit loader, which some kernels cannot run.
wine=(/usr/lib/wine/wine64)
wineserver=/usr/lib/wine/wineserver64

# About one start in ten thousand fails because the randomly placed heap covers an address that
# Wine needs. Child processes inherit the cure; some containers do not allow it.
if setarch --addr-no-randomize true 2>/dev/null; then
  wine=(setarch --addr-no-randomize "${wine[@]}")
fi

export WINEPREFIX=$root/build/wine WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='
export LC_ALL=C.UTF-8 # Wine derives the ANSI code page, 1252, and the file names' encoding from it.
unset WINEARCH WINEPATH

fail() {
  echo "$*" >&2
  exit 1
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  (cd "$root" && cmake --preset "$preset" --log-level=WARNING >/dev/null &&
    cmake --build --preset "$preset" ${1:+--target "$@"})
}

windows_path() {
  local path
  path=$(realpath --canonicalize-missing --no-symlinks "$1")
  echo "Z:${path//\//\\}"
}

display_pid=

start_virtual_display() {
  local announcement number
  exec {announcement}< <(exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset 2>/dev/null)
  display_pid=$!
  read -r -u "$announcement" number
  exec {announcement}<&-
  export DISPLAY=:$number
}

stop_server() {
  "$wineserver" --kill 2>/dev/null || true
  "$wineserver" --wait
}

stop_all() {
  [[ ! -d $WINEPREFIX ]] || stop_server
  if [[ $display_pid ]]; then
    kill "$display_pid"
    wait "$display_pid" || true
  fi
}

create_prefix() {
  echo "Preparing Wine in $WINEPREFIX"
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  # It may complain that it cannot run 32-bit programs; what those need is added next.
  "${wine[@]}" wineboot --init 2>/dev/null
  ln -sf /usr/lib/i386-linux-gnu/wine/i386-windows/* "$WINEPREFIX/drive_c/windows/syswow64/"
  "${wine[@]}" reg copy 'HKLM\Software\Classes\CLSID' 'HKLM\Software\Classes\Wow6432Node\CLSID' /s /f >/dev/null
  # Without the dialog font, a wider one stands in for it.
  cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
  stop_server
  touch "$WINEPREFIX/complete"
}

# start_wine virtual|current: starts Wine on that display. All is stopped when the script ends.
start_wine() {
  local lock
  mkdir -p "$root/build"
  exec {lock}>"$root/build/wine.lock"
  flock --nonblock "$lock" || fail "Another of this project's scripts is using $WINEPREFIX."
  trap stop_all EXIT
  [[ $1 == current ]] || start_virtual_display
  [[ -e $WINEPREFIX/complete ]] || create_prefix

  # The server opens all files, and root's would write even those that are read-only.
  local restricted=()
  ((EUID != 0)) || restricted=(setpriv --bounding-set -dac_override --inh-caps -dac_override)
  "${restricted[@]}" "$wineserver" --persistent

  # A virtual display has no window manager: Wine must neither wait for one nor leave it the frames.
  local managed=Y
  [[ $1 == current ]] || managed=N
  "${wine[@]}" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d "$managed" /f &>/dev/null
}
