#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when they are missing.
set -euo pipefail
needed=(cmake g++ make scdoc libgtest-dev libgmock-dev libbenchmark-dev tmux zip unzip locales
  clang libclang-rt-dev lhasa nomarch libarchive-dev time liblhasa-dev libarchive-tools)
# dpkg-shlibdeps, which names the library packages of the Debian package (cpack -G DEB).
needed+=(dpkg-dev)
# The terminfo reader, and the entries of the terminals the tests check.
needed+=(libncurses-dev ncurses-term)
missing=()
for p in "${needed[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing ${missing[*]} with apt-get"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -q "${missing[@]}"
else
  echo "All present: ${needed[*]}"
fi
