#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs the whole CTest suite there, under a virtual X server as
# test.sh does. Arguments pass through to ctest.
# The only leaks suppressed are fontconfig's process-lifetime caches
# (scripts/lsan.supp).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh >/dev/null  # the packages of the normal build

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"

if [ ! -f build-asan/build.ninja ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOVA_SANITIZE=ON
fi
cmake --build build-asan -j "${KOVA_JOBS:-3}"
cd build-asan
xvfb-run -a -s "-screen 0 1600x1000x24" ctest --output-on-failure -j "${KOVA_JOBS:-3}" "$@"
