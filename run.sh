#!/usr/bin/env bash
# Install what is missing, build, and start the program; arguments pass through.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh --target korvane-assistant
exec build/korvane-assistant "$@"
