#!/bin/bash

# SPDX-FileCopyrightText: 2026 The kavrim developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A hall of machines on a Slurm cluster: one shard of the hall per task of an array job.
#
#   sbatch --array=0-(N-1) sim/slurm/hall.sbatch FOLDER KAVRIM-SIM-OPTIONS...
#
# Task I of the N plays `kavrim-sim KAVRIM-SIM-OPTIONS --shard I/N` and writes its shard
# report to FOLDER/shard-I.json; sim/slurm/merge.sbatch puts them together. The options
# are those of the hall (--machines, --plays, --seed, the player's); the shard, the report
# and the threads are this script's. kavrim-sim is $KAVRIM_SIM, or the one on PATH; a task
# of several CPUs (--cpus-per-task) plays its machines on as many threads. To play some
# shards again, say the hall's number of shards: KAVRIM_SHARDS=N sbatch --array=I,J ...
#
#SBATCH --job-name=kavrim-hall
#SBATCH --cpus-per-task=1
#SBATCH --output=kavrim-hall-%A_%a.log
set -euo pipefail

usage="usage: sbatch --array=0-(N-1) hall.sbatch FOLDER KAVRIM-SIM-OPTIONS..."
folder=${1:?$usage}
shift
if [[ -z ${SLURM_ARRAY_TASK_ID:-} || -z ${SLURM_ARRAY_TASK_COUNT:-} ]]; then
  echo "hall.sbatch: not a task of an array job; $usage" >&2
  exit 2
fi
shards=${KAVRIM_SHARDS:-$SLURM_ARRAY_TASK_COUNT}
if [[ -z ${KAVRIM_SHARDS:-} &&
  (${SLURM_ARRAY_TASK_MIN:-0} != 0 || ${SLURM_ARRAY_TASK_MAX:-} != $((SLURM_ARRAY_TASK_COUNT - 1))) ]]; then
  echo "hall.sbatch: the array must count the shards 0 to N-1 with no gap (or set KAVRIM_SHARDS=N); $usage" >&2
  exit 2
fi

sim=${KAVRIM_SIM:-kavrim-sim}
mkdir -p "$folder"
shard=$folder/shard-$SLURM_ARRAY_TASK_ID.json
# Written beside and renamed once whole: a task that fails leaves no shard report behind.
"$sim" "$@" --shard "$SLURM_ARRAY_TASK_ID/$shards" --jobs "${SLURM_CPUS_PER_TASK:-1}" \
  --json --no-progress >"$shard.part"
mv "$shard.part" "$shard"
