#!/usr/bin/env bash
# Sets everything up, builds and starts Zembrick.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
exec build/app/zembrick
