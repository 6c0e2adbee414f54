# Sourced by scripts/test and scripts/play: makes sure the Debian packages the
# build needs are installed, installing them when we may (root) and otherwise
# telling the developer the one command to run.

# Everything the build, the tests and the benchmarks link against or run.
GW_DEB_PACKAGES=(
  cmake
  g++
  ninja-build
  libgtest-dev
  libgmock-dev
  googletest
  libbenchmark-dev
  nlohmann-json3-dev
  libbox2d-dev
  libpugixml-dev
  pkg-config
  # The desktop window: picture, sound and text, and the PNG writer of its screenshots.
  libsdl2-dev
  libsdl2-ttf-dev
  fonts-dejavu-core
  libstb-dev
  # A display for the window's own tests.
  xvfb
  xauth
)

# Prints the packages among "$@" that are not fully installed, one per line.
# "deinstall ok config-files" and half-installed states count as missing.
gw_missing_packages() {
  local pkg status
  for pkg in "$@"; do
    # A multi-arch package prints one status per architecture; any one installed is enough.
    status=$(dpkg-query -W -f='${Status}\n' "$pkg" 2>/dev/null || true)
    if [[ $'\n'"$status"$'\n' != *$' ok installed\n'* ]]; then
      printf '%s\n' "$pkg"
    fi
  done
}

# gw_ensure_deps [PACKAGE...]: defaults to GW_DEB_PACKAGES. Returns only when
# every package is installed; otherwise exits the calling script with status 1.
gw_ensure_deps() {
  local -a wanted=("$@") missing=()
  if ((${#wanted[@]} == 0)); then
    wanted=("${GW_DEB_PACKAGES[@]}")
  fi

  if ! command -v dpkg-query >/dev/null 2>&1; then
    # Not a Debian system: we cannot check, so let CMake report what it cannot find.
    echo "warning: dpkg-query not found; not checking packages. The build needs: ${wanted[*]}" >&2
    return 0
  fi

  mapfile -t missing < <(gw_missing_packages "${wanted[@]}")
  if ((${#missing[@]} == 0)); then
    return 0
  fi

  if [[ $(id -u) -ne 0 ]]; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them with:" >&2
    echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi

  echo "Installing missing packages: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update || { echo "error: apt-get update failed" >&2; exit 1; }
  apt-get install -y --no-install-recommends "${missing[@]}" \
    || { echo "error: apt-get install failed for: ${missing[*]}" >&2; exit 1; }

  mapfile -t missing < <(gw_missing_packages "${missing[@]}")
  if ((${#missing[@]} != 0)); then
    echo "error: still not installed after apt-get: ${missing[*]}" >&2
    exit 1
  fi
}
