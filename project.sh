#!/usr/bin/env bash
# Sets up, builds and tests the project on Debian 12.
#
#   ./project.sh test    install missing packages, build everything, run all tests
#   ./project.sh run     install missing packages, build, run the main program
#   ./project.sh build   install missing packages and build
#   ./project.sh bench   build and run the benchmarks
#
# BUILD_DIR (default: build) and BUILD_TYPE (default: RelWithDebInfo) may be set.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build_dir=${BUILD_DIR:-$root/build}
build_type=${BUILD_TYPE:-RelWithDebInfo}

missing_packages() {
  local wanted
  wanted=$(grep -v -E '^\s*(#|$)' "$root/debian-packages.txt")
  # dpkg-query lists installed packages as "name install ok installed"
  local installed
  installed=$(dpkg-query -W -f='${Package} ${Status}\n' $wanted 2>/dev/null |
    awk '$NF == "installed" { print $1 }')
  comm -23 <(echo "$wanted" | sort -u) <(echo "$installed" | sort -u)
}

install_packages() {
  local missing
  missing=$(missing_packages)
  [ -z "$missing" ] && return 0
  echo "Installing missing packages: $(echo $missing)"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing >/dev/null
}

configure_and_build() {
  if [ ! -f "$build_dir/build.ninja" ]; then
    cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type"
  fi
  cmake --build "$build_dir" --parallel "$(nproc)"
}

run_tests() {
  ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" --timeout 300
}

run_benchmarks() {
  # peers that take minutes (COLMAP) run once per benchmark run and are shared by its programs
  export QUARN_BENCH_RUN="run-$(date +%s)"
  for bench in "$build_dir"/bin/*_bench; do
    [ -x "$bench" ] && "$bench"
  done
}

case "${1:-}" in
  test) install_packages; configure_and_build; run_tests ;;
  build) install_packages; configure_and_build ;;
  bench) install_packages; configure_and_build; run_benchmarks ;;
  run)
    install_packages; configure_and_build
    echo "There is no main program yet: the libraries are built and tested with './project.sh test'."
    ;;
  *) sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
esac
