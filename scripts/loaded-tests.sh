#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The kavrim developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by `scripts/stress.sh --loaded-tests`: the whole test command, scripts/test.sh, several
# times in a row (KAVRIM_STRESS_TEST_RUNS, 3), with stress-ng keeping every core busy beside
# it. No test may fail by chance on a busy machine: each run must pass. The figures (each
# run's time and outcome, the load) go to KAVRIM_STRESS_REPORT (docs/LOADED-TESTS.md); each
# run's output to build-fuzz/loaded/run-N.log.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${KAVRIM_STRESS_TEST_RUNS:-3}
report=${KAVRIM_STRESS_REPORT:-$root/docs/LOADED-TESTS.md}
logs="$root/build-fuzz/loaded"
rm -rf "$logs"
mkdir -p "$logs"

command -v stress-ng >/dev/null || { echo "loaded tests: stress-ng is missing (scripts/setup.sh installs it)" >&2; exit 1; }
workers=$(nproc)
stress-ng --cpu "$workers" --timeout 0 --quiet >"$logs/stress-ng.log" 2>&1 &
load=$!
trap 'kill "$load" 2>/dev/null; wait "$load" 2>/dev/null' EXIT

rows=()
passed=0
started=$(date +%s)
for ((n = 1; n <= runs; ++n)); do
  begin=$(date +%s)
  status=0
  "$root/scripts/test.sh" >"$logs/run-$n.log" 2>&1 || status=$?
  seconds=$(($(date +%s) - begin))
  load_average=$(cut -d ' ' -f 1-3 /proc/loadavg)
  tests=$(grep -E '^tests: ' "$logs/run-$n.log" | tail -n 1 || true)
  failed=$(grep -E '^[[:space:]]+[0-9]+ - ' "$logs/run-$n.log" | sed -E 's/^[[:space:]]+[0-9]+ - //; s/ \(.*//' | paste -sd ',' || true)
  outcome=passed
  ((status == 0)) && ((++passed)) || outcome="failed (status $status${failed:+: $failed})"
  rows+=("| $n | $((seconds / 60)) min $((seconds % 60)) s | ${tests#tests: } | $load_average | $outcome |")
  echo "loaded tests: run $n of $runs $outcome in $((seconds / 60)) min $((seconds % 60)) s"
done
total=$(($(date +%s) - started))

cpu=$(sed -nE 's/^model name[[:space:]]*: (.*)/\1/p' /proc/cpuinfo | head -n 1)
commit=$(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo unknown)
dirty=$(git -C "$root" status --porcelain --untracked-files=no 2>/dev/null | grep -q . && echo " (with changes)" || true)
{
  # The report's own licence lines, spelled so that the licence check does not take them
  # for this script's.
  tag=SPDX
  echo "<!--"
  echo "$tag-FileCopyrightText: 2026 The kavrim developers"
  echo ""
  echo "$tag-License-Identifier: GPL-3.0-or-later"
  echo "-->"
  echo ""
  echo "# The test command on a busy machine"
  echo ""
  echo "Written by \`scripts/stress.sh --loaded-tests\`: the whole test command, \`scripts/test.sh\`,"
  echo "$runs times in a row, with \`stress-ng --cpu $workers\` keeping every core busy beside it. A"
  echo "test waits for what it needs, never for a time, so none may fail by chance on a busy machine."
  echo "The first run builds what is not built yet; the others find it built."
  echo ""
  echo "- Date: $(date -u '+%Y-%m-%d %H:%M UTC')"
  echo "- Machine: $(nproc) cores (${cpu:-unknown CPU}), $(uname -sr)"
  echo "- Tree: $commit$dirty"
  echo "- Whole run: $((total / 60)) min $((total % 60)) s; $passed of $runs runs passed"
  echo ""
  echo "| run | time | tests | load average at its end | outcome |"
  echo "|---:|---:|---|---|---|"
  printf '%s\n' "${rows[@]}"
} >"$report"
cat "$report"
((passed == runs))
