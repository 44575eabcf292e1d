#!/usr/bin/env bash
# Sets everything up, builds and runs every test: once in a plain build, once under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)

scripts/build.sh build -DBUILD_TESTING=ON
(cd build && ctest --output-on-failure --no-tests=error -j "$jobs")

scripts/build.sh build-asan -DBUILD_TESTING=ON -DZEMBRICK_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
(cd build-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
     UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure --no-tests=error -j "$jobs")
