#!/usr/bin/env bash
# Sets everything up, builds and starts Zembrick.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# The program alone: the tests are built by scripts/test.sh.
scripts/build.sh build --target zembrick
exec build/app/zembrick
