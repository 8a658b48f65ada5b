#!/bin/bash

# SPDX-FileCopyrightText: 2026 The kavrim developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A hall of machines on a Slurm cluster: one shard of the hall per task of an array job.
#
#   sbatch --array=0-(N-1) [--time=LIMIT] [--output=LOG] hall.sbatch FOLDER KAVRIM-SIM-OPTIONS...
#
# Task I of the N plays `kavrim-sim KAVRIM-SIM-OPTIONS --shard I/N` and writes its shard
# report to FOLDER/shard-I.json; sim/slurm/merge.sbatch puts them together. The options
# are those of the hall (--machines, --plays, --seed, the player's); the shard, the report,
# the checkpoint and the threads are this script's. kavrim-sim is $KAVRIM_SIM, or the one on
# PATH; a task of several CPUs (--cpus-per-task) plays its machines on as many threads. To
# play some shards again, say the hall's number of shards: KAVRIM_SHARDS=N sbatch --array=I,J ...
#
# While it plays, a task keeps its whole run in FOLDER/shard-I.checkpoint, written every few
# minutes, and removed once its report is written. Stopped by Slurm (scancel, a preemption,
# scontrol requeue, its time limit), it writes the checkpoint and ends; when Slurm requeues
# it (--requeue), it goes on from there. Two minutes before its time limit Slurm sends it
# USR1 (--signal): it stops in the same way and requeues itself, so a task longer than its
# time limit plays on in as many turns as it needs. Its log keeps every turn.
#
#SBATCH --job-name=kavrim-hall
#SBATCH --cpus-per-task=1
#SBATCH --output=kavrim-hall-%A_%a.log
#SBATCH --open-mode=append
#SBATCH --requeue
#SBATCH --signal=B:USR1@120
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
shard=$folder/shard-$SLURM_ARRAY_TASK_ID
# kavrim-sim writes the report beside and renames it once whole, and so its checkpoint: a
# task stopped at any moment leaves no file cut short.
sim_pid=
requeue=0
stopping=0
stop() {
  stopping=1
  if [[ -n $sim_pid ]]; then kill -TERM "$sim_pid" 2>/dev/null || true; fi
}
trap 'requeue=1; stop' USR1
trap stop TERM INT
"$sim" "$@" --shard "$SLURM_ARRAY_TASK_ID/$shards" --jobs "${SLURM_CPUS_PER_TASK:-1}" --json \
  --output "$shard.json" --checkpoint "$shard.checkpoint" --no-progress &
sim_pid=$!
((stopping == 0)) || stop
# A trapped signal ends a wait early: wait again until kavrim-sim has ended, then take its
# own status, which bash keeps.
wait "$sim_pid" || true
while kill -0 "$sim_pid" 2>/dev/null; do wait "$sim_pid" || true; done
status=0
wait "$sim_pid" || status=$?

stopped=$((128 + 15))  # kavrim-sim's status when SIGTERM stopped it with its checkpoint kept
if ((status == stopped && requeue)); then
  echo "hall.sbatch: shard $SLURM_ARRAY_TASK_ID stopped ahead of its time limit; requeued, it goes on from" \
    "$shard.checkpoint" >&2
  scontrol requeue "${SLURM_ARRAY_JOB_ID}_$SLURM_ARRAY_TASK_ID"
fi
exit "$status"
