#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The kavrim developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A hall played on a real Slurm cluster, as sim/slurm/ has it played: the array job of its
# shards (submitted with sbatch --wait), the merge job that waits for it, and kavrim-sim
# merge by hand all give the report of the same hall played at once, byte for byte, although
# two of its tasks are stopped on the way: one as its time limit comes near (the USR1 that
# hall.sbatch asks Slurm to send ahead of it), one requeued by Slurm (as a preemption
# requeues it). Each goes on from its checkpoint, and no task leaves a file behind but its
# report. A merge that fails then (a shard missing, a shard of another hall) leaves the
# reports of the merge before as they were.
#
# The cluster is started here and stopped again by the ids of what was started: munged with
# a key made for it, slurmctld and slurmd as root, one node, everything in a folder of its
# own. When it cannot start, the test fails and says why.
#
# Usage: SlurmHallTest.sh KAVRIM-SIM SOURCE-FOLDER
set -uo pipefail

sim=$1
source_folder=$2
# Long enough for a task to be stopped on its way (a few seconds of a core each), with a
# checkpoint every second to tell when it is.
hall_options=(--machines 6 --plays 25000000 --seed 7 --hold best --gamble-to 4)
shards=3

fail() {
  echo "slurm hall test: FAIL: $*" >&2
  exit 1
}

[[ $(id -u) -eq 0 ]] || fail "slurmd runs the jobs as root, so the test needs root (CI runs it as root)"
for program in munged munge unmunge slurmctld slurmd sbatch sinfo squeue scancel; do
  command -v "$program" >/dev/null || fail "$program not found: scripts/setup.sh installs slurm-wlm and munge"
done

folder=$(mktemp -d /tmp/kavrim-slurm.XXXXXX) || fail "no temporary folder"
chmod 755 "$folder"  # munged wants its socket's folder open to everyone
export SLURM_CONF=$folder/slurm.conf

array_pid=
merge_pid=
stop() {
  local pid_file pid waited
  for pid in $array_pid $merge_pid; do kill "$pid" 2>/dev/null; done
  # Jobs first, while the controller still answers, so no job step outlives the test.
  if [[ -s $folder/slurmctld.pid ]]; then
    timeout 5 scancel --quiet --full --user=root 2>/dev/null
    for ((waited = 0; waited < 50; ++waited)); do
      [[ -z $(timeout 5 squeue --noheader 2>/dev/null) ]] && break
      sleep 0.1
    done
  fi
  for pid_file in "$folder/slurmd.pid" "$folder/slurmctld.pid" "$folder/munged.pid"; do
    [[ -s $pid_file ]] || continue
    pid=$(<"$pid_file")
    kill "$pid" 2>/dev/null || continue
    for ((waited = 0; waited < 100; ++waited)); do
      running "$pid" || break
      sleep 0.1
    done
    running "$pid" && kill -KILL "$pid" 2>/dev/null
  done
  rm -rf "$folder"
}

# A process that has not ended; one ended but not yet reaped by its parent counts as ended.
running() {
  local state
  state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 1
  [[ -n $state && $state != Z ]]
}
trap stop EXIT
trap 'exit 1' INT TERM HUP

# The last lines of a daemon's log, for the reason of a failure.
log_tail() {
  tail -n 5 "$folder/$1" 2>/dev/null | tr '\n' ' '
}

# A TCP port nothing listens on, from a range far from Slurm's own 6817-6818.
free_port() {
  local port
  for port in $(shuf -i 20000-59999 -n 50); do
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || {
      echo "$port"
      return
    }
  done
  return 1
}

# munged, with a key of its own and its socket in the folder.
head -c 1024 /dev/urandom >"$folder/munge.key" && chmod 400 "$folder/munge.key" || fail "no munge key"
munged --socket="$folder/munge.socket" --key-file="$folder/munge.key" --pid-file="$folder/munged.pid" \
  --log-file="$folder/munged.log" --seed-file="$folder/munged.seed" ||
  fail "munged did not start: $(log_tail munged.log)"
munge --socket="$folder/munge.socket" -n </dev/null | unmunge --socket="$folder/munge.socket" >/dev/null 2>&1 ||
  fail "munged does not answer: $(log_tail munged.log)"

controller_port=$(free_port) || fail "no free port for slurmctld"
node_port=$(free_port) || fail "no free port for slurmd"
[[ $controller_port != "$node_port" ]] || node_port=$(free_port) || fail "no second free port"
node=$(hostname -s)
mkdir -p "$folder/state" "$folder/spool" "$folder/hall"
cat >"$SLURM_CONF" <<EOF
ClusterName=kavrimtest
SlurmctldHost=$node(127.0.0.1)
SlurmctldPort=$controller_port
SlurmdPort=$node_port
SlurmUser=root
SlurmdUser=root
AuthType=auth/munge
CredType=cred/munge
# A requeued job waits as long as a credential lives before it starts again: 120 s unless set.
AuthInfo=socket=$folder/munge.socket,cred_expire=5
StateSaveLocation=$folder/state
SlurmdSpoolDir=$folder/spool
SlurmctldPidFile=$folder/slurmctld.pid
SlurmdPidFile=$folder/slurmd.pid
SlurmctldLogFile=$folder/slurmctld.log
SlurmdLogFile=$folder/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
SchedulerType=sched/builtin
# A cluster of one user: jobs are scheduled as they come, not gathered for a few seconds.
SchedulerParameters=batch_sched_delay=0,sched_min_interval=1
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
MpiDefault=none
ReturnToService=2
NodeName=$node NodeAddr=127.0.0.1 CPUs=$(nproc) State=UNKNOWN
PartitionName=kavrim Nodes=ALL Default=YES MaxTime=INFINITE State=UP
EOF

slurmctld -f "$SLURM_CONF" || fail "slurmctld did not start: $(log_tail slurmctld.log)"
slurmd -f "$SLURM_CONF" || fail "slurmd did not start: $(log_tail slurmd.log)"
for ((waited = 0; ; ++waited)); do
  state=$(sinfo --noheader --nodes="$node" --format=%t 2>/dev/null)
  [[ $state == idle ]] && break
  ((waited < 1200)) || fail "the node is '$state' after 2 minutes: $(log_tail slurmctld.log) / $(log_tail slurmd.log)"
  sleep 0.1
done

# The array of shards, waited for, and the merge job that waits for it.
export KAVRIM_SIM=$sim
cd "$folder" || fail "cannot enter $folder"
sbatch --parsable --wait --array=0-$((shards - 1)) "$source_folder/sim/slurm/hall.sbatch" "$folder/hall" \
  "${hall_options[@]}" --checkpoint-every 1 >array.id 2>array.err &
array_pid=$!
for ((waited = 0; ; ++waited)); do
  array_job=$(head -n 1 array.id 2>/dev/null)
  [[ -n $array_job ]] && break
  kill -0 "$array_pid" 2>/dev/null || fail "sbatch refused the array: $(<array.err)"
  ((waited < 1200)) || fail "sbatch gave no job id in 2 minutes: $(<array.err)"
  sleep 0.1
done
sbatch --parsable --wait --dependency="afterok:$array_job" "$source_folder/sim/slurm/merge.sbatch" "$folder/hall" \
  >merge.id 2>merge.err &
merge_pid=$!

# Once a task has kept its first checkpoint, it is halfway through its plays or so.
wait_for_checkpoint() {
  local waited
  for ((waited = 0; ; ++waited)); do
    [[ -s hall/shard-$1.checkpoint ]] && return
    kill -0 "$array_pid" 2>/dev/null || fail "the array ended before task $1 kept a checkpoint:" \
      "$(cat kavrim-hall-*_"$1".log 2>/dev/null)"
    ((waited < 3000)) || fail "task $1 kept no checkpoint in 5 minutes: $(cat kavrim-hall-*_"$1".log 2>/dev/null)"
    sleep 0.1
  done
}
# Task 1 as its time limit comes near: the USR1 of --signal=B:USR1@120, to its batch shell.
wait_for_checkpoint 1
scancel --signal=USR1 --batch "${array_job}_1" || fail "task 1 could not be signalled"
# Task 2 requeued by Slurm, as a preemption or an operator requeues a task.
wait_for_checkpoint 2
scontrol requeue "${array_job}_2" || fail "task 2 could not be requeued"

# A failed array leaves the merge job waiting for good: the array is judged first.
wait "$array_pid" || fail "the array job failed: $(<array.err) $(cat kavrim-hall-*.log 2>/dev/null)"
array_pid=
wait "$merge_pid" || fail "the merge job failed: $(<merge.err) $(cat kavrim-merge-*.log 2>/dev/null)"
merge_pid=

for ((shard = 0; shard < shards; ++shard)); do
  [[ -s hall/shard-$shard.json ]] || fail "shard $shard wrote no report: $(cat kavrim-hall-*_$shard.log 2>/dev/null)"
done
for shard in 1 2; do
  log=$(cat kavrim-hall-*_$shard.log 2>/dev/null)
  [[ $log == *"going on from $folder/hall/shard-$shard.checkpoint"* ]] ||
    fail "task $shard did not go on from its checkpoint: $log"
  scontrol show job "${array_job}_$shard" | grep -q 'Restarts=[1-9]' || fail "task $shard was not requeued"
done
leftovers=$(find hall -type f ! -name 'shard-*.json' ! -name 'hall.txt' ! -name 'hall.json')
[[ -z $leftovers ]] || fail "the tasks left files behind: $leftovers"
"$sim" "${hall_options[@]}" --no-progress --output whole.txt --json-output whole.json ||
  fail "the hall did not play at once"
"$sim" merge hall/shard-*.json >merged.txt || fail "kavrim-sim merge refused the shards"
cmp -s hall/hall.txt whole.txt || fail "the merge job's report differs from the hall played at once"
cmp -s hall/hall.json whole.json || fail "the merge job's JSON report differs from the hall played at once"
cmp -s merged.txt whole.txt || fail "kavrim-sim merge's report differs from the hall played at once"

# Merges that fail, on Slurm as by hand: a shard of another hall beside the others, then a
# shard missing. The reports of the merge before stay, byte for byte.
"$sim" --machines 6 --plays 1000 --seed 8 --shard 0/3 --json --output hall/shard-9.json ||
  fail "no shard of another hall"
failed_merge() {
  sbatch --parsable --wait "$source_folder/sim/slurm/merge.sbatch" "$folder/hall" >failed.id 2>failed.err &&
    fail "the merge job of $1 did not fail"
  cmp -s hall/hall.txt whole.txt && cmp -s hall/hall.json whole.json ||
    fail "the merge job of $1 changed the reports before"
  "$sim" merge --output hall/hall.txt --json-output hall/hall.json hall/shard-*.json 2>/dev/null &&
    fail "kavrim-sim merge of $1 did not refuse"
  cmp -s hall/hall.txt whole.txt && cmp -s hall/hall.json whole.json ||
    fail "kavrim-sim merge of $1 changed the reports before"
}
failed_merge "a shard of another hall"
mv hall/shard-9.json shard-9.json
mv hall/shard-1.json shard-1.json
failed_merge "a shard missing"
leftovers=$(find hall -type f ! -name 'shard-*.json' ! -name 'hall.txt' ! -name 'hall.json')
[[ -z $leftovers ]] || fail "the failed merges left files behind: $leftovers"

echo "slurm hall test: $shards shards of $(sed -n 's/^kavrim-sim: a hall of \([0-9]*\) machines.*/\1/p' whole.txt)" \
  "machines merged on Slurm job $array_job give the hall's own report; two were stopped and went on"
