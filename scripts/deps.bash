# Sourced by scripts/web and scripts/windows: the libraries those editions link, built from Debian's
# own sources once and kept outside the clone, one folder per package, version and target:
#   ${XDG_CACHE_HOME:-~/.cache}/kralovanka/deps/<package>-<version>-<target>-<recipe>/
# (the recipe: a short hash of the build function, so that a changed build is done again). Each holds
# an install prefix (include/, lib/, lib/pkgconfig/). A folder counts only once its build finished
# (the .done file), so a build cut short is simply done again.

cache=${KRALOVANKA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kralovanka}
deps_jobs=${DEPS_JOBS:-$(nproc)}

# The source versions apt knows for a package, newest first.
source_versions() {
  apt-cache showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -u -r -V
}

# Unpacks the source of $1 at version $2 under $cache/src and prints the folder. A mirror may lack
# the files of a version (a security update's .dsc); the caller then tries the next one.
fetch_source() {
  local pkg=$1 version=$2
  local dir=$cache/src/$pkg-${version//:/_}
  # The browser and Windows builds may want the same source at once: one fetches, the other waits.
  (
    flock 9
    if [[ ! -e $dir/.done ]]; then
      rm -rf "$dir"
      mkdir -p "$dir"
      if ! (cd "$dir" && apt-get source -qq --only-source "$pkg=$version" >log 2>&1); then
        rm -rf "$dir"
        exit 1
      fi
      touch "$dir/.done"
    fi
  ) 9>"$cache/src/$pkg.lock" || return 1
  find "$dir" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

# Makes sure the library $1 is built for target $2 with the function $3 (called in the unpacked
# source with the prefix as its argument) and prints the prefix.
dependency() {
  local pkg=$1 target=$2 build=$3 version src prefix recipe
  mkdir -p "$cache/src" "$cache/deps"
  recipe=$(declare -f "$build" | sha1sum | cut -c 1-8)
  local versions
  versions=$(source_versions "$pkg")
  [[ -n $versions ]] || { echo "deps: apt knows no source of $pkg (run scripts/setup)" >&2; return 1; }
  # A version built before is used as it is; only a version never built is fetched.
  for version in $versions; do
    prefix=$cache/deps/$pkg-${version//:/_}-$target-$recipe
    if [[ -e $prefix/.done ]]; then echo "$prefix"; return 0; fi
  done
  for version in $versions; do
    src=$(fetch_source "$pkg" "$version") || continue
    prefix=$cache/deps/$pkg-${version//:/_}-$target-$recipe
    echo "deps: building $pkg $version for $target" >&2
    rm -rf "$prefix" "$prefix.build"
    cp -a "$src" "$prefix.build"
    if ! (cd "$prefix.build" && "$build" "$prefix") >"$prefix.log" 2>&1; then
      echo "deps: building $pkg for $target failed, see $prefix.log" >&2
      tail -n 30 "$prefix.log" >&2
      return 1
    fi
    rm -rf "$prefix.build"
    touch "$prefix/.done"
    echo "$prefix"
    return 0
  done
  echo "deps: no source of $pkg could be fetched" >&2
  return 1
}

# Empties the build folder $1 when it was configured with other dependencies than $2 (CMake keeps
# what it found the first time).
build_folder_for() {
  local dir=$1 deps=$2
  if [[ -e $dir/dependencies.txt && $(cat "$dir/dependencies.txt") != "$deps" ]]; then rm -rf "$dir"; fi
  mkdir -p "$dir"
  printf '%s\n' "$deps" >"$dir/dependencies.txt"
}

# puppeteer-core for the browser test, from npm without a browser of its own (Debian's chromium
# drives the test); prints the node_modules folder.
puppeteer_modules() {
  local version=24.43.1 dir=$cache/node/puppeteer-core-24.43.1
  if [[ ! -e $dir/.done ]]; then
    rm -rf "$dir"
    mkdir -p "$dir"
    # A package.json of its own, or npm installs into the nearest folder above that has one.
    echo '{ "private": true }' >"$dir/package.json"
    (cd "$dir" && PUPPETEER_SKIP_DOWNLOAD=1 npm install --no-audit --no-fund --loglevel=error \
      "puppeteer-core@$version" >&2)
    touch "$dir/.done"
  fi
  echo "$dir/node_modules"
}
