#!/usr/bin/env bash
# Idle cost of a running program: CPU share of one core and memory, read
# from /proc while nobody touches it.
#
#   bench/idle.sh [--runs N] [--settle S] [--seconds S] -- COMMAND [ARGS...]
#
# Each run starts COMMAND, waits --settle seconds (default 5) for it to load,
# then reads utime + stime from /proc/PID/stat over --seconds (default 30)
# and RssAnon / VmRSS from /proc/PID/status at the end, and stops it. The
# figures of every run are printed, then their medians. Run it under the
# display you want to measure (DISPLAY=:99 for Xvfb, THICKET_HEADLESS=1 for
# the game without one).
set -euo pipefail

runs=3
settle=5
seconds=30
while [ $# -gt 0 ]; do
    case "$1" in
    --runs) runs=$2; shift 2 ;;
    --settle) settle=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --) shift; break ;;
    *) echo "usage: $0 [--runs N] [--settle S] [--seconds S] -- COMMAND [ARGS...]" >&2; exit 2 ;;
    esac
done
[ $# -gt 0 ] || { echo "no command given" >&2; exit 2; }

ticks=$(getconf CLK_TCK)

cpu_ticks() { # utime + stime of a process
    # The command name may hold spaces: fields are counted after its ')'.
    sed -e 's/^.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'
}

status_kib() { # a field of /proc/PID/status in KiB
    awk -v key="$2:" '$1 == key {print $2}' "/proc/$1/status"
}

median() { sort -n | awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

cpu_list=() anon_list=() rss_list=()
for run in $(seq 1 "$runs"); do
    "$@" >/dev/null 2>&1 &
    pid=$!
    sleep "$settle"
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "the command ended before it was measured" >&2
        exit 1
    fi
    before=$(cpu_ticks "$pid")
    sleep "$seconds"
    after=$(cpu_ticks "$pid")
    anon=$(status_kib "$pid" RssAnon)
    rss=$(status_kib "$pid" VmRSS)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    cpu=$(awk -v d=$((after - before)) -v t="$ticks" -v s="$seconds" 'BEGIN {printf "%.1f", 100 * d / t / s}')
    anon_mib=$(awk -v k="$anon" 'BEGIN {printf "%.1f", k / 1024}')
    rss_mib=$(awk -v k="$rss" 'BEGIN {printf "%.1f", k / 1024}')
    echo "run $run: idle CPU ${cpu} % of a core, RssAnon ${anon_mib} MiB, RSS ${rss_mib} MiB"
    cpu_list+=("$cpu") anon_list+=("$anon_mib") rss_list+=("$rss_mib")
done
echo "median: idle CPU $(printf '%s\n' "${cpu_list[@]}" | median) % of a core," \
    "RssAnon $(printf '%s\n' "${anon_list[@]}" | median) MiB," \
    "RSS $(printf '%s\n' "${rss_list[@]}" | median) MiB"
