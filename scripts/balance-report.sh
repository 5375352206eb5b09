#!/usr/bin/env bash
# Plays the stages headless with the autoplay bot over several seeds and prints, per stage, how often the
# good bot wins and by what margin, and how often the careless bot wins.
#
# The good bot plays a fresh game from stage 1 for RUNS runs per seed, so it meets every stage it reaches
# in order and passes the wrap back to the first stage; the careless bot plays one run of each stage from
# 1 to STAGES per seed, starting from a saved game placed at that stage.
#
# The margin is the bot's own figure: for a win, what the soldiers the tower brought to the goal are worth
# over what those the giant felled were worth (2.0: the giant fell having taken half of the tower); for a
# loss, the share of the giant's hit points taken. The worth is the damage the tower's soldiers could deal by the fight
# model fitted to the bot's fights, over the giant's hit points, averaged over the good bot's runs.
#
# Usage: scripts/balance-report.sh [-s "SEEDS"] [-r RUNS] [-n STAGES] [-j JOBS] [-b BINARY]
set -euo pipefail
cd "$(dirname "$0")/.."

seeds="1 2 3 4 5 6 7 8"
runs=16
stages=13
jobs=4
binary=build/tower-runner
while getopts "s:r:n:j:b:" option; do
  case "$option" in
    s) seeds="$OPTARG" ;;
    r) runs="$OPTARG" ;;
    n) stages="$OPTARG" ;;
    j) jobs="$OPTARG" ;;
    b) binary="$OPTARG" ;;
    *) sed -n 's/^# Usage: //p' "$0" >&2; exit 2 ;;
  esac
done
[ -x "$binary" ] || { echo "no game binary at $binary (build the release preset first)" >&2; exit 2; }
command -v sqlite3 >/dev/null || { echo "sqlite3 is needed (scripts/install-deps.sh)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export binary work

# One job: "good SEED" plays the progression, "careless SEED STAGE" one run of a stage.
play() {
  local mode=$1 seed=$2 stage=${3:-} dir="$work/$1-$2-${3:-0}"
  mkdir -p "$dir"
  if [ -n "$stage" ]; then
    # Let the game make its store, then move the saved stage number on.
    "$binary" --headless --seconds 0.1 --data-dir "$dir" >/dev/null 2>&1
    sqlite3 "$dir/prefs.sqlite3" "INSERT OR REPLACE INTO prefs VALUES('User+Data_StageID', 'int', $stage);"
  fi
  local count=$runs
  [ -n "$stage" ] && count=1
  "$binary" --headless --autoplay "$mode" --runs "$count" --seed "$seed" --data-dir "$dir" --verbose 2>&1 |
    sed -n "s/.*autoplay \(goal\|result\): /$mode \1 /p" >"$dir.lines"
}
export -f play
export runs

{
  for seed in $seeds; do echo "good $seed"; done
  for seed in $seeds; do for stage in $(seq 1 "$stages"); do echo "careless $seed $stage"; done; done
} | xargs -P "$jobs" -L 1 bash -c 'play "$@"' _

# Lines, in the order each job played them:
#   MODE goal stage N floors F soldiers A,B,C,D giant MAX worth W
#   MODE result stage N won|lost giant HP/MAX margin M unlaunched A,B,C,D standing A,B,C,D
cat "$work"/*.lines | awk '
  $2 == "goal" { worth = $12; next }
  {
    stage = $4; won = ($5 == "won"); margin = $9
    if (stage > last) last = stage
    if ($1 == "good") {
      goodRuns[stage]++; goodWins[stage] += won; worthSum[stage] += worth
      if (won) {
        sum[stage] += margin; wins[stage]++
        if (!(stage in low) || margin < low[stage]) low[stage] = margin
        if (!(stage in high) || margin > high[stage]) high[stage] = margin
      }
    } else {
      carelessRuns[stage]++; carelessWins[stage] += won
    }
    worth = 0
  }
  END {
    printf "%-6s %-10s %-27s %-11s %s\n", "stage", "good wins", "good margin mean (min-max)", "good worth", "careless wins"
    for (s = 1; s <= last; s++) {
      good = goodRuns[s] ? sprintf("%d/%d", goodWins[s], goodRuns[s]) : "-"
      margin = wins[s] ? sprintf("%.2f (%.2f-%.2f)", sum[s] / wins[s], low[s], high[s]) : "-"
      value = goodRuns[s] ? sprintf("%.2f", worthSum[s] / goodRuns[s]) : "-"
      careless = carelessRuns[s] ? sprintf("%d/%d", carelessWins[s], carelessRuns[s]) : "-"
      printf "%-6d %-10s %-27s %-11s %s\n", s, good, margin, value, careless
    }
  }'
