# Shared by ./play, ./check and CI. Source it with `root` set to the top of the checkout.

# Prints the packages of the named groups of packages.txt.
packages_of() {
  awk -v wanted=" $* " '
    /^\[/ { on = index(wanted, " " substr($0, 2, length($0) - 2) " "); next }
    on && NF && !/^#/' "$root/packages.txt"
}

# Installs what is missing of the named groups. Without apt it lists them once and lets the build try.
install_packages() {
  if ! command -v apt-get >/dev/null; then
    if [[ ! -f $root/build/release/build.ninja ]]; then
      echo "Lightfinger needs your system's equivalents of these Debian packages:" >&2
      packages_of "$@" | xargs >&2
    fi
    return
  fi

  local package missing=() sudo=()
  for package in $(packages_of "$@"); do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Please have these packages installed: ${missing[*]}" >&2
      return 1
    fi
    sudo=(sudo)
  fi
  echo "Installing ${missing[*]}" >&2
  "${sudo[@]}" apt-get update -qq >&2
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET]: brings one target, or all of them, up to date.
build() {
  local preset=$1 target=${2:-all}
  [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING >&2
  cmake --build "$root/build/$preset" --target "$target" >&2
}
