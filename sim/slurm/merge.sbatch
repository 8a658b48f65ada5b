#!/bin/bash

# SPDX-FileCopyrightText: 2026 The kavrim developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The report of a hall played by sim/slurm/hall.sbatch, once every shard has played:
#
#   sbatch --dependency=afterok:ARRAY-JOB-ID sim/slurm/merge.sbatch FOLDER
#
# writes FOLDER/hall.txt and FOLDER/hall.json, the reports of the whole hall. kavrim-sim
# is $KAVRIM_SIM, or the one on PATH. `kavrim-sim merge` refuses, and the job fails, when a
# shard is missing or of another hall.
#
#SBATCH --job-name=kavrim-merge
#SBATCH --output=kavrim-merge-%j.log
set -euo pipefail

folder=${1:?usage: sbatch --dependency=afterok:ARRAY-JOB-ID merge.sbatch FOLDER}
sim=${KAVRIM_SIM:-kavrim-sim}
shopt -s nullglob
shards=("$folder"/shard-*.json)
"$sim" merge "${shards[@]}" >"$folder/hall.txt"
"$sim" merge --json "${shards[@]}" >"$folder/hall.json"
