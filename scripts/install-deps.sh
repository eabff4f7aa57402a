#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the tools need, when any is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libssl-dev libcurl4-openssl-dev nlohmann-json3-dev libcpp-httplib-dev
  libsqlcipher-dev sqlcipher libfmt-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-ipafont-gothic
  libbox2d-dev libboost-dev
  clang-format python3
  ccache mold
  curl redis-server
)

# `install-deps.sh fuzz`: also clang and its libFuzzer runtime, for `make fuzz`;
# `install-deps.sh stress`: also stress-ng, the CPU load of `make test-stress`.
case "${1:-}" in
  fuzz) packages+=(clang libclang-rt-14-dev) ;;
  stress) packages+=(stress-ng) ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# The room service runs on Node 20 (its Colyseus 0.16 needs 20; Debian's nodejs is older): the
# machine provides it.
if ! node -e 'process.exit(Number(process.versions.node.split(".")[0]) >= 20 ? 0 : 1)' 2>/dev/null; then
  echo "the room service needs Node 20 (node and npm on PATH)" >&2
  exit 1
fi

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "missing packages; run: sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${missing[@]}"
