#!/usr/bin/env bash
# Sets up, builds and tests the project on Debian 12.
#
#   ./project.sh test    install missing packages, build everything, run all tests
#   ./project.sh run [OUTPUT_FOLDER]
#                        install missing packages, build the main program (map_from_images,
#                        apps/map_from_images) and run it on the Brighton Beach survey of the
#                        sample data folder (QUARN_SHARED_DATA_DIR, default ../shared/data),
#                        writing its orthomosaic.tif and elevation.tif into OUTPUT_FOLDER, which
#                        must not hold them yet (default: BUILD_DIR/map-brighton, replaced on
#                        every run)
#   ./project.sh app [--edition quillon|ostrel] [ARGUMENTS...]
#                        install missing packages, build the desktop application for the local
#                        cloud service (BUILD_DIR/local-cloud), start that service and the
#                        application: build/bin/VelmoraQuillon (the emergency-response edition,
#                        the default) or build/bin/VelmoraOstrel (the agriculture edition);
#                        ARGUMENTS go to the program (a project file, --help); under xvfb-run
#                        when there is no display; the service stops when the application quits
#   ./project.sh build   install missing packages and build
#   ./project.sh bench   build and run the benchmarks
#
# BUILD_DIR (default: build) and BUILD_TYPE (default: RelWithDebInfo) may be set.
# SANITIZE=address (AddressSanitizer with UndefinedBehaviorSanitizer) or
# SANITIZE=thread (ThreadSanitizer) builds into build-address or build-thread.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
sanitize=${SANITIZE:-}
case "$sanitize" in
  "" | address | thread) ;;
  *) echo "SANITIZE must be address, thread or empty, not '$sanitize'" >&2; exit 2 ;;
esac
build_dir=${BUILD_DIR:-$root/build${sanitize:+-$sanitize}}
build_type=${BUILD_TYPE:-RelWithDebInfo}

missing_packages() {
  local wanted
  wanted=$(grep -v -E '^\s*(#|$)' "$root/debian-packages.txt")
  # dpkg-query lists installed packages as "name install ok installed"
  local installed
  installed=$(dpkg-query -W -f='${Package} ${Status}\n' $wanted 2>/dev/null |
    awk '$NF == "installed" { print $1 }')
  # a wanted name that an installed package provides counts too (npm comes with some nodejs builds)
  local provided
  provided=$(dpkg-query -W -f='${db:Status-Status} ${Provides}\n' 2>/dev/null |
    awk '$1 == "installed" { $1 = ""; print }' | tr ',' '\n' | sed 's/(.*)//; s/ //g')
  comm -23 <(echo "$wanted" | sort -u) <(printf '%s\n' $installed $provided | sort -u)
}

# The S3 peer of the uploader's tests (s3rver, from npm), in the build folder.
install_s3_peer() {
  local peer="$build_dir/s3peer"
  [ -f "$peer/node_modules/@20minutes/s3rver/package.json" ] && return 0
  mkdir -p "$peer"
  (cd "$peer" && { [ -f package.json ] || npm init -y >/dev/null; } &&
    npm install --no-audit --no-fund @20minutes/s3rver@4.0.4 >/dev/null)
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

# Disk the build tree takes, in GB, measured on a full build and test run (the tests' temporary
# copies included) and on a build of one program. A sanitizer build links its modules as shared
# libraries: an address build's tree measured 6 GB once built and through the libraries' tests
# (the 1.5 GB of sample copies some tests share come and go with them).
full_tree_gb() { echo 9; }
program_tree_gb() { case "$sanitize" in "") echo 4 ;; *) echo 6 ;; esac; }

kb_as_gb() { awk -v kb="$1" 'BEGIN { printf "%.1f", kb / 1048576 }'; }

# left_per_mille [TARGET]: the share, per mille, of the commands that build TARGET (everything
# when empty) which ninja would still run; all of them before the first configure. What the
# folder holds says nothing of it: other targets' files are in it too.
left_per_mille() {
  [ -f "$build_dir/build.ninja" ] || { echo 1000; return; }
  local total left
  total=$(ninja -C "$build_dir" -t commands ${1:+"$1"} 2>/dev/null | wc -l)
  left=$(NINJA_STATUS='[%f/%t] ' ninja -C "$build_dir" -n ${1:+"$1"} 2>/dev/null | grep -c '^\[' || true)
  [ "$total" -gt 0 ] || { echo 1000; return; }
  echo $(( left * 1000 / total ))
}

# check_free_disk GB [TARGET]: says what the build of TARGET (everything when empty) needs and
# stops before building when the volume of the build folder cannot hold the rest of a tree of
# GB gigabytes.
check_free_disk() {
  local tree_kb=$(( $1 * 1024 * 1024 )) folder=$build_dir
  while [ ! -d "$folder" ]; do folder=$(dirname "$folder"); done
  local free_kb needed_kb=$(( tree_kb * $(left_per_mille "${2:-}") / 1000 ))
  free_kb=$(df -Pk "$folder" | awk 'NR == 2 { print $4 }')
  echo "The build tree in $build_dir takes about $1 GB:" \
    "$(kb_as_gb $needed_kb) GB more needed, $(kb_as_gb "$free_kb") GB free."
  if [ "$free_kb" -lt "$needed_kb" ]; then
    echo "Not enough free disk to build: free $(kb_as_gb $(( needed_kb - free_kb ))) GB more" \
      "on the volume of $folder, or set BUILD_DIR to a folder on a larger one." >&2
    exit 1
  fi
}

configure_and_build() {
  check_free_disk "$([ -n "${1:-}" ] && program_tree_gb || full_tree_gb)" "${1:-}"
  local configured=""
  [ -f "$build_dir/CMakeCache.txt" ] &&
    configured=$(sed -n 's/^QUARN_SANITIZE:[A-Z]*=//p' "$build_dir/CMakeCache.txt")
  if [ ! -f "$build_dir/build.ninja" ] || [ "$configured" != "$sanitize" ]; then
    cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" \
      -DQUARN_SANITIZE="$sanitize"
  fi
  cmake --build "$build_dir" --parallel "$(nproc)" ${1:+--target "$1"}
}

run_tests() {
  local status=0
  # The tests' temporary files go into a folder of this run's own, removed at the end: a test
  # killed at its time limit cannot clean up, and what a passing run leaves there is a fault.
  local temporary
  temporary=$(mktemp -d "${TMPDIR:-/tmp}/quarn-tests.XXXXXX")
  # Open to every user as /tmp is: tests that drop their privileges make their folders there too.
  chmod 1777 "$temporary"
  TMPDIR=$temporary ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" \
    --timeout 300 || status=$?
  if [ "$status" -ne 0 ]; then
    # Their output once more at the end of the log, each run alone: whether a
    # failure needs the load of the whole suite shows here. The run stays failed.
    echo "== the failed tests again, one at a time =="
    TMPDIR=$temporary ctest --test-dir "$build_dir" --rerun-failed --output-on-failure \
      --timeout 300 || true
  elif [ -n "$(ls -A "$temporary")" ]; then
    echo "The tests passed but left these in their temporary folder $temporary:" >&2
    find "$temporary" -mindepth 1 -maxdepth 2 >&2
    status=1
  fi
  rm -rf "$temporary" || echo "could not remove $temporary" >&2
  return "$status"
}

run_benchmarks() {
  # peers that take minutes (COLMAP) run once per benchmark run and are shared by its programs
  export QUARN_BENCH_RUN="run-$(date +%s)"
  # some benchmarks draw windows: without a display they get a virtual X server each
  local display=()
  [ -z "${DISPLAY:-}" ] && display=(xvfb-run -a)
  for bench in "$build_dir"/bin/*_bench; do
    [ -x "$bench" ] && "${display[@]}" "$bench"
  done
}

# The sample data folder as configured (the CMake variable QUARN_SHARED_DATA_DIR).
shared_data_dir() {
  sed -n 's/^QUARN_SHARED_DATA_DIR:[A-Z]*=//p' "$build_dir/CMakeCache.txt"
}

# The cloud service on this machine that the application signs in to, its files in
# BUILD_DIR/local-cloud (desktop_products/src/domain/cloud/service/local_cloud_service.py).
local_cloud_service=$root/desktop_products/src/domain/cloud/service/local_cloud_service.py

# Makes the local cloud service's folder once (authority, ports, first account; what it made is
# kept in local_cloud_made to be shown before the window) and configures the build for it.
configure_local_cloud() {
  local folder="$build_dir/local-cloud"
  mkdir -p "$build_dir"
  local_cloud_made=$(/usr/bin/python3 "$local_cloud_service" setup "$folder")
  read -r local_cloud_port local_s3_port < "$folder/ports"
  local -A wanted=(
    [QUARN_LOCAL_CLOUD_ADDRESS]="127.0.0.1:$local_cloud_port"
    [QUARN_LOCAL_CLOUD_AUTHORITY]="$folder/authority/ca.pem"
    [QUARN_LOCAL_S3_ADDRESS]="127.0.0.1:$local_s3_port")
  local name definitions=() stale=""
  [ -f "$build_dir/build.ninja" ] || stale=yes
  for name in "${!wanted[@]}"; do
    definitions+=("-D$name=${wanted[$name]}")
    [ "$(sed -n "s/^$name:[A-Z]*=//p" "$build_dir/CMakeCache.txt" 2>/dev/null)" = "${wanted[$name]}" ] ||
      stale=yes
  done
  [ -z "$stale" ] && return 0
  cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" \
    -DQUARN_SANITIZE="$sanitize" "${definitions[@]}"
}

# Starts the local cloud service and its S3 peer in the background; a taken port ends the script
# with the service's message before anything runs.
start_local_cloud() {
  local output
  output=$(mktemp)
  # python3 itself in the background, so that $! is the service's own process
  /usr/bin/python3 "$local_cloud_service" serve "$build_dir/local-cloud" \
    "$build_dir/s3peer/node_modules" >"$output" 2>&1 &
  local_cloud_pid=$!
  trap stop_local_cloud EXIT
  until grep -q '^READY$' "$output"; do
    if ! kill -0 "$local_cloud_pid" 2>/dev/null; then
      local_cloud_pid=""
      cat "$output" >&2
      rm -f "$output"
      exit 1
    fi
    sleep 0.1
  done
  rm -f "$output"
}

stop_local_cloud() {
  [ -n "${local_cloud_pid:-}" ] || return 0
  kill "$local_cloud_pid" 2>/dev/null || true
  wait "$local_cloud_pid" 2>/dev/null || true
  local_cloud_pid=""
}

# run_application [--edition quillon|ostrel] [ARGUMENTS...]
run_application() {
  local program=VelmoraQuillon
  if [ "${1:-}" = "--edition" ]; then
    case "${2:-}" in
      quillon) program=VelmoraQuillon ;;
      ostrel) program=VelmoraOstrel ;;
      *) echo "--edition must be quillon or ostrel, not '${2:-}'" >&2; exit 2 ;;
    esac
    shift 2
  fi
  configure_local_cloud
  configure_and_build "$program"
  start_local_cloud
  echo "Local cloud service on https://127.0.0.1:$local_cloud_port (S3 peer on port $local_s3_port)," \
    "stopped when the application quits."
  [ -n "$local_cloud_made" ] && echo "$local_cloud_made"
  local display=()
  [ -z "${DISPLAY:-}" ] && display=(xvfb-run -a)
  local status=0
  "${display[@]}" "$build_dir/bin/$program" "$@" || status=$?
  stop_local_cloud
  return "$status"
}

# run_main_program OUTPUT_FOLDER [--overwrite]
run_main_program() {
  configure_and_build map_from_images
  "$build_dir/bin/map_from_images" "$(shared_data_dir)/brighton-beach-dji" "$@"
}

# Sourced (by its tests), the script only defines its functions.
[ "${BASH_SOURCE[0]}" = "$0" ] || return 0

case "${1:-}" in
  test) install_packages; install_s3_peer; configure_and_build; run_tests ;;
  build) install_packages; install_s3_peer; configure_and_build ;;
  bench) install_packages; install_s3_peer; configure_and_build; run_benchmarks ;;
  app) shift; install_packages; install_s3_peer; run_application "$@" ;;
  run)
    install_packages
    if [ -n "${2:-}" ]; then run_main_program "$2"; else run_main_program "$build_dir/map-brighton" --overwrite; fi
    ;;
  *) sed -n '2,24p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
esac
