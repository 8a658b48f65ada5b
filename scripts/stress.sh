#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The kavrim developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The long runs that scripts/test.sh runs in short form, with their figures written to
# docs/RELIABILITY.md (date, machine, figures, time):
#   - saving processes killed at random moments (SIGKILL), the file loaded after each kill;
#   - two starts of the game racing on one values file: exactly one keeps it, and the file
#     holds every play of that one;
#   - each fuzz target run for a number of executions;
#   - random player actions under AddressSanitizer and UndefinedBehaviorSanitizer, closing
#     and reopening the machine through its values file, with no leak at exit.
# They run side by side. Figures can be changed for a trial run:
#   KAVRIM_STRESS_KILLS (1000), KAVRIM_STRESS_RACES (1000), KAVRIM_STRESS_FUZZ_RUNS (10000000),
#   KAVRIM_STRESS_ACTIONS (100000), KAVRIM_STRESS_REPORT (docs/RELIABILITY.md), and
#   KAVRIM_STRESS_SECONDS: stop every run at that much time from the start (none by default);
#   a run stopped so has not met its figure, and the report says so.
# Exits non-zero when a run fails or a figure is not met; the report says which.
#
#   scripts/stress.sh --loaded-tests   instead: the whole test command, scripts/test.sh, three
#   times in a row (KAVRIM_STRESS_TEST_RUNS) with stress-ng keeping every core busy beside it,
#   as a CI host or a developer's desktop often is; each run must pass. Its figures go to
#   docs/LOADED-TESTS.md (KAVRIM_STRESS_REPORT).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kills=${KAVRIM_STRESS_KILLS:-1000}
races=${KAVRIM_STRESS_RACES:-1000}
fuzz_runs=${KAVRIM_STRESS_FUZZ_RUNS:-10000000}
actions=${KAVRIM_STRESS_ACTIONS:-100000}
report=${KAVRIM_STRESS_REPORT:-$root/docs/RELIABILITY.md}
limit=${KAVRIM_STRESS_SECONDS:-0}

[[ ${KAVRIM_STRESS_NO_SETUP:-} ]] || "$root/scripts/setup.sh"
if [[ ${1:-} == --loaded-tests ]]; then
  exec "$root/scripts/loaded-tests.sh"
fi
[[ $# -eq 0 ]] || { echo "usage: scripts/stress.sh [--loaded-tests]" >&2; exit 2; }
source "$root/scripts/runs.sh"
sanitizer_options
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy

# Each run writes its log and, when it ends, its status and its time in seconds.
logs="$root/build-fuzz/stress"
rm -rf "$logs"
mkdir -p "$logs"
run() {
  local name=$1; shift
  local begin=$(date +%s) status=0 bound=()
  ((limit > 0)) && bound=(timeout --signal=INT --kill-after=30 $((limit - (begin - started) > 1 ? limit - (begin - started) : 1)))
  "${bound[@]}" "$@" >"$logs/$name.log" 2>&1 || status=$?
  echo "$status $(($(date +%s) - begin))" >"$logs/$name.result"
}
# The command line of a fuzz target's run, in fuzz_command. Each target is run by as many
# processes as there are cores (libFuzzer's fork mode), sharing one corpus, so that it goes on
# using the whole machine once the other runs are over.
fuzz_command() {
  local target=$1 corpus="$root/build-fuzz/corpus/$1"
  mkdir -p "$corpus" "$root/build-fuzz/artifacts"
  fuzz_command=("$root/build-fuzz/bin/${target}_fuzz" -fork="$(nproc)" -runs="$fuzz_runs" -timeout=20
    -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$root/build-fuzz/artifacts/")
  local options
  mapfile -t options < <(fuzz_options "$target")
  fuzz_command+=("${options[@]}")
  fuzz_command+=("$corpus" "$root/tests/fuzz/corpus/$target")
}
started=$(date +%s)

# Only what the runs need is built, from the presets the tests use (the fuzz tree holds only
# the fuzz targets), and each run starts as soon as its program is there.
"$root/scripts/build.sh" fuzz
mapfile -t fuzz_targets < <(fuzz_targets)
for target in "${fuzz_targets[@]}"; do
  fuzz_command "$target"
  run "fuzz-$target" "${fuzz_command[@]}" &
done

"$root/scripts/build.sh" default --target machine_tests --target instance_tests
run kills env KAVRIM_KILLS="$kills" "$root/build/bin/machine_tests" --gtest_filter='ValuesFileKill.*' &
run races env KAVRIM_RACES="$races" "$root/build/bin/instance_tests" --gtest_filter='InstanceRace.*' &

"$root/scripts/build.sh" sanitize --target app_tests
run soak env KAVRIM_SOAK_ACTIONS="$actions" "$root/build-sanitize/bin/app_tests" --gtest_filter='SoakTest.*' &
wait
total=$(($(date +%s) - started))

# The figures, each against what it must reach.
all_met=1
rows=()
figure() {  # what, reached, wanted, status, seconds
  local met=no
  [[ $4 -eq 0 && $2 -ge $3 ]] && met=yes
  [[ $met == yes ]] || all_met=0
  rows+=("| $1 | $(printf "%'d" "$2") | $(printf "%'d" "$3") | $5 s | $met |")
}
result() { cat "$logs/$1.result"; }

read -r status seconds < <(result kills)
killed=$(sed -nE 's/^values file: ([0-9]+) saving processes killed.*/\1/p' "$logs/kills.log")
kill_line=$(grep -E '^values file:' "$logs/kills.log" || echo "no figures: see the log")
figure "saving processes killed by SIGKILL, file loaded and verified after each" "${killed:-0}" "$kills" "$status" "$seconds"

read -r status seconds < <(result races)
raced=$(sed -nE 's/^instance race: ([0-9]+) races.*/\1/p' "$logs/races.log")
race_line=$(grep -E '^instance race:' "$logs/races.log" || echo "no figures: see the log")
figure "two starts racing on one values file: exactly one keeps it, every play it made counted" \
  "${raced:-0}" "$races" "$status" "$seconds"

fuzz_lines=()
for target in "${fuzz_targets[@]}"; do
  read -r status seconds < <(result "fuzz-$target")
  # The fork mode's last progress line counts the executions of all its processes.
  last_line=$(grep -E '^#[0-9]+: ' "$logs/fuzz-$target.log" | tail -n 1 || true)
  done_runs=$(sed -nE 's/^#([0-9]+): .*/\1/p' <<<"$last_line")
  figure "executions of the fuzz target \`${target}_fuzz\`, no crash" "${done_runs:-0}" "$fuzz_runs" "$status" "$seconds"
  fuzz_lines+=("    ${target}_fuzz: ${last_line:-no figures: see the log}")
done

read -r status seconds < <(result soak)
soak_actions=$(sed -nE 's/^soak: ([0-9]+) actions.*/\1/p' "$logs/soak.log")
soak_line=$(grep -E '^soak:' "$logs/soak.log" || echo "no figures: see the log")
leaks=no
grep -q 'LeakSanitizer' "$logs/soak.log" && leaks=yes
[[ $leaks == no ]] || status=1
figure "random player actions under ASan + UBSan, relation checked after each, no leak at exit" \
  "${soak_actions:-0}" "$actions" "$status" "$seconds"

cpu=$(sed -nE 's/^model name[[:space:]]*: (.*)/\1/p' /proc/cpuinfo | head -n 1)
memory=$(awk '/^MemTotal/ { printf "%.0f GB", $2 / 1048576 }' /proc/meminfo)
commit=$(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo unknown)
dirty=$(git -C "$root" status --porcelain --untracked-files=no 2>/dev/null | grep -q . && echo " (with changes)" || true)
{
  echo "<!--"
  echo "SPDX-FileCopyrightText: 2026 The kavrim developers"
  echo ""
  echo "SPDX-License-Identifier: GPL-3.0-or-later"
  echo "-->"
  echo ""
  echo "# Reliability in figures"
  echo ""
  echo "Written by \`scripts/stress.sh\`, the long runs of which \`scripts/test.sh\` runs short"
  echo "forms. The runs go side by side on the machine below."
  echo ""
  echo "- Date: $(date -u '+%Y-%m-%d %H:%M UTC')"
  echo "- Machine: $(nproc) cores (${cpu:-unknown CPU}), $memory, $(uname -sr)"
  echo "- Tree: $commit$dirty"
  echo "- Whole run: $((total / 60)) min $((total % 60)) s, builds included"
  echo ""
  echo "| run | reached | wanted | time | met |"
  echo "|---|---:|---:|---:|---|"
  printf '%s\n' "${rows[@]}"
  echo ""
  echo "What each run said:"
  echo ""
  echo "    $kill_line"
  echo "    $race_line"
  printf '%s\n' "${fuzz_lines[@]}"
  echo "    $soak_line"
  echo "    leak report at exit: $leaks"
  echo ""
  echo "The kill run forks a process that saves the values over and over, kills it at a random"
  echo "moment within a save, and loads the file as a restarted machine would: it must verify and"
  echo "hold the counters of the save that was cut or of the one before. The race starts two games"
  echo "at once on one values file, each to play a few rounds through its real window once it keeps"
  echo "the file: one must hand over and end without touching it, and the file must then verify"
  echo "and hold every play of the other, its counters adding up. The soak plays the real"
  echo "window with clicks, keys, ticks, menus and minimizing, closes and reopens it from its"
  echo "values file now and then, reads back every save, and checks"
  echo "\`totalPlays\` = \`bankUnits\` + \`potUnits\` + \`paidUnits\` after every action."
} >"$report"
cat "$report"
echo "stress: logs in $logs"
[[ $all_met -eq 1 ]]
