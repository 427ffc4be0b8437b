# shellcheck shell=bash
# What ./play, ./check and .ci/run share. Source it from the project's root.

missing_packages() {
  local package
  sed -E '/^\s*(#|$)/d' tools/setup/packages.txt | while read -r package; do
    dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
      echo "$package"
  done
}

install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: see that the likes of tools/setup/packages.txt are installed." >&2
    return
  fi

  local missing as_root=()
  mapfile -t missing < <(missing_packages)
  ((${#missing[@]})) || return 0

  echo "Installing the missing packages: ${missing[*]}"
  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "That needs root, and there is no sudo."
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build FOLDER BUILD_TYPE [TARGET]
build() {
  if [[ ! -f $1/build.ninja ]] || ! grep -qx "CMAKE_BUILD_TYPE:STRING=$2" "$1/CMakeCache.txt"; then
    cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE="$2" --log-level=WARNING
  fi
  cmake --build "$1" --target "${3:-all}"
}

# run_tests FOLDER
run_tests() {
  ctest --test-dir "$1" --parallel "$(nproc)" --output-on-failure --no-tests=error
}

fail() {
  echo "$*" >&2
  exit 1
}
