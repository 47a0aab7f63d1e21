#!/usr/bin/env bash
# Installs the Debian packages the build needs and a fresh machine lacks. Sourced by ./run and ./test.
kessa_packages=(nlohmann-json3-dev libbenchmark-dev libcairo2-dev libgtest-dev cmake ninja-build g++ poppler-utils)
kessa_missing=()
for pkg in "${kessa_packages[@]}"; do
  dpkg -s "$pkg" >/dev/null 2>&1 || kessa_missing+=("$pkg")
done
if ((${#kessa_missing[@]})); then
  kessa_sudo=""
  [ "$(id -u)" -ne 0 ] && kessa_sudo="sudo"
  echo "Installing: ${kessa_missing[*]}" >&2
  $kessa_sudo apt-get update -qq >&2
  DEBIAN_FRONTEND=noninteractive $kessa_sudo apt-get install -y -qq "${kessa_missing[@]}" >&2
fi
