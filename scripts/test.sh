#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The kavrim developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up, builds and runs every test: with AddressSanitizer and UndefinedBehaviorSanitizer,
# then the few that belong to the plain optimised build (the install, the package, the Slurm
# cluster and the benchmarks' short runs), then each fuzz target for a bounded time
# (KAVRIM_FUZZ_SECONDS each, 30 unless set). scripts/stress.sh runs the long forms. Each
# test runs once, in the tree that can show what it looks for: two full trees took CI past
# its time on two cores.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# What the build needs first; what only the tests need is installed while the first tree
# builds, and waited for before the first test.
"$root/scripts/setup.sh" build
mkdir -p "$root/build-sanitize"
test_setup_log="$root/build-sanitize/setup-tests.log"
KAVRIM_APT_UPDATED=1 "$root/scripts/setup.sh" tests >"$test_setup_log" 2>&1 &
test_setup=$!

jobs=$(nproc)

test_log=$(mktemp)
trap 'rm -f "$test_log"' EXIT

# The presets make every warning an error and give the tests what they need (the tests set
# their own offscreen display and silent sound; the sanitize preset its sanitizer options).
cd "$root"
# Each stage says how long it took, for keeping the whole run inside CI's time.
stage() { echo "test.sh: $1 after $((SECONDS / 60)) min $((SECONDS % 60)) s"; }
stage "set up"
"$root/scripts/build.sh" sanitize
stage "sanitizer tree built"
wait "$test_setup" || { cat "$test_setup_log"; echo "test.sh: what the tests need could not be installed" >&2; exit 1; }
stage "what the tests need installed"

# Every file of the tree names its copyright and licence (REUSE); the package is checked by
# lintian among the install tests.
reuse --root "$root" lint --quiet || { reuse --root "$root" lint; exit 1; }

# The tests labelled plain are the ones the sanitizer tree cannot hold: the package (made only
# from a hardened tree), the Slurm cluster's hall and the benchmarks' short runs. The plain
# tree builds what they need and no test program; it and the fuzz targets are built while
# the sanitized tests run, since those mostly wait on clocks, windows and servers, and at a
# lower priority, so that the tests' clocks keep their pace.
other_builds_log="$root/build-sanitize/other-builds.log"
(
  nice -n 10 "$root/scripts/build.sh" default --target kavrim-installed --target kavrim-sim --target sim_bench
  nice -n 10 "$root/scripts/build.sh" fuzz
) >"$other_builds_log" 2>&1 &
other_builds=$!
# A failure is told once the builds have ended, so that none is left running.
sanitized_tests=0
ctest --preset sanitize -j "$jobs" | tee -a "$test_log" || sanitized_tests=$?
stage "sanitizer tree tested"
wait "$other_builds" || { tail -n 80 "$other_builds_log"; echo "test.sh: the plain tree or the fuzz targets did not build" >&2; exit 1; }
((sanitized_tests == 0)) || exit "$sanitized_tests"
stage "default tree and fuzz targets built"
ctest --preset default -j "$jobs" -L plain | tee -a "$test_log"
stage "default tree tested"

# The fuzz targets start from their checked-in seeds; what they find goes to a scratch corpus
# in the build tree, and a crash leaves its input in build-fuzz/artifacts and fails the run.
source "$root/scripts/runs.sh"
sanitizer_options
fuzz_seconds=${KAVRIM_FUZZ_SECONDS:-30}
mkdir -p "$root/build-fuzz/artifacts"
# The targets run side by side, each for the same time, so the run takes one target's time.
fuzz_run() {
  local target=$1 options
  local program="$root/build-fuzz/bin/${target}_fuzz" corpus="$root/build-fuzz/corpus/$target"
  mkdir -p "$corpus"
  mapfile -t options < <(fuzz_options "$target")
  "$program" "${options[@]}" -max_total_time="$fuzz_seconds" -timeout=20 -rss_limit_mb=4096 \
    -artifact_prefix="$root/build-fuzz/artifacts/" "$corpus" "$root/tests/fuzz/corpus/$target" \
    >"$root/build-fuzz/$target.log" 2>&1
}
declare -A fuzzing
for target in $(fuzz_targets); do
  fuzz_run "$target" &
  fuzzing[$target]=$!
done
fuzz_failed=0
for target in "${!fuzzing[@]}"; do
  log="$root/build-fuzz/$target.log"
  if wait "${fuzzing[$target]}"; then
    echo "fuzz: $target: $(grep -E '^Done [0-9]+ runs' "$log")"
  else
    tail -n 80 "$log"
    echo "fuzz: $target failed, input kept in build-fuzz/artifacts" >&2
    fuzz_failed=1
  fi
done
((fuzz_failed == 0)) || exit 1

stage "fuzz targets run"

# One closing line for both test runs.
awk '/tests passed, [0-9]+ tests failed out of/ { failed += $4; total += $NF }
     END { printf "tests: %d passed, %d failed\n", total - failed, failed }' "$test_log"
