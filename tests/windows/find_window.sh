# Sourced by the wine window tests. find_window waits up to 60 s for the window named KRALOVANKA and
# sets window, WIDTH, HEIGHT, X and Y. Wine makes and drops windows of its own while it starts, and
# xdotool stops with BadWindow when one goes while it reads it, so the search is asked again until it
# answers with a window whose geometry can be read.
find_window() {
  local deadline=$((SECONDS + 60)) found geometry
  while ((SECONDS < deadline)); do
    found=$(xdotool search --name '^KRALOVANKA$' 2>/dev/null | head -n 1) || true
    if [[ -n $found ]] && geometry=$(xdotool getwindowgeometry --shell "$found" 2>/dev/null); then
      eval "$geometry"
      window=$found
      return 0
    fi
    sleep 0.1
  done
  return 1
}
