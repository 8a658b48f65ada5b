#!/bin/bash

# SPDX-FileCopyrightText: 2026 The kavrim developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The report of a hall played by sim/slurm/hall.sbatch, once every shard has played:
#
#   sbatch --dependency=afterok:ARRAY-JOB-ID [--output=LOG] merge.sbatch FOLDER
#
# writes FOLDER/hall.txt and FOLDER/hall.json, the reports of the whole hall. kavrim-sim
# is $KAVRIM_SIM, or the one on PATH. `kavrim-sim merge` refuses, and the job fails, when a
# shard is missing, of another hall, interrupted or changed since it was written; the
# reports of an earlier merge then stay as they were. Should the array fail or be cancelled,
# Slurm cancels this job rather than keep it waiting.
#
#SBATCH --job-name=kavrim-merge
#SBATCH --output=kavrim-merge-%j.log
#SBATCH --kill-on-invalid-dep=yes
set -euo pipefail

folder=${1:?usage: sbatch --dependency=afterok:ARRAY-JOB-ID merge.sbatch FOLDER}
sim=${KAVRIM_SIM:-kavrim-sim}
shopt -s nullglob
shards=("$folder"/shard-*.json)
# Both reports are written beside their places and renamed together once whole.
"$sim" merge --output "$folder/hall.txt" --json-output "$folder/hall.json" "${shards[@]}"
