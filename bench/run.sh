#!/bin/sh
# Builds the benchmarks in Release (build-bench) and runs them all, printing
# one table:
# - start-up of Bandrix against a bare Qt Widgets window of the same size and
#   shape (bench/startup), run in turn BENCH_RUNS times (default 21) offscreen
#   and under Xvfb: median wall time, CPU time and peak memory, and the ratio;
# - the instructions of the Convert handlers per call, counted by callgrind
#   (bench/handlers), alone and with the painting they cause;
# - the Google Benchmark figures of the core routines (bench/core) and of very
#   long inputs (bench/longinput: a million-character value, a 100,000-byte
#   settings line).
# Goals: start-up ratio at most 1.25 in time and 1.2 in peak memory;
# Button2Click with painting under 300,000 instructions.
set -eu
cd "$(dirname "$0")/.."
BUILD=build-bench
RUNS=${BENCH_RUNS:-21}
CALLS=${BENCH_CALLS:-20}

if [ ! -f "$BUILD/CMakeCache.txt" ]; then
    cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DBANDRIX_BENCHMARKS=ON >/dev/null
fi
has_target() {
    cmake --build "$BUILD" --target help | grep -q "\.\.\. $1\$"
}
targets="bench_startup_bandrix bench_startup_yardstick bench_startup_runner"
for optional in bench_handlers bench_core bench_longinput; do
    if has_target "$optional"; then
        targets="$targets $optional"
    fi
done
# shellcheck disable=SC2086
cmake --build "$BUILD" --parallel "$(nproc)" --target $targets >/dev/null

STARTUP=$BUILD/bench/startup
ROWS=$(mktemp)
# Qt wants a private runtime folder; without one it warns on every start.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$ROWS" "$XDG_RUNTIME_DIR"' EXIT

row() {
    printf '| %-52s | %-9s | %12s | %12s | %6s | %-10s |\n' "$@" >>"$ROWS"
}

# <label> <wall A> <cpu A> <peak A> <wall B> <cpu B> <peak B>
startup_rows() {
    read -r label wall_a cpu_a peak_a wall_b cpu_b peak_b
    ratio() { awk "BEGIN { printf \"%.2f\", $1 / $2 }"; }
    row "start-up wall time, ms (median of $RUNS)" "$label" "$wall_a" "$wall_b" "$(ratio "$wall_a" "$wall_b")" "<= 1.25"
    row "start-up CPU time, ms" "$label" "$cpu_a" "$cpu_b" "$(ratio "$cpu_a" "$cpu_b")" ""
    row "start-up peak memory, MiB" "$label" "$peak_a" "$peak_b" "$(ratio "$peak_a" "$peak_b")" "<= 1.2"
}

echo "Start-up, offscreen ..." >&2
QT_QPA_PLATFORM=offscreen "$STARTUP/bench_startup_runner" offscreen "$RUNS" \
    "$STARTUP/bench_startup_bandrix" "$STARTUP/bench_startup_yardstick" | startup_rows
if command -v xvfb-run >/dev/null 2>&1; then
    echo "Start-up, Xvfb ..." >&2
    xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb "$STARTUP/bench_startup_runner" xvfb "$RUNS" \
        "$STARTUP/bench_startup_bandrix" "$STARTUP/bench_startup_yardstick" | startup_rows
else
    row "start-up under Xvfb" "skipped" "" "" "" "no xvfb-run"
fi

HANDLERS=$BUILD/bench/handlers/bench_handlers
if [ -x "$HANDLERS" ] && command -v valgrind >/dev/null 2>&1; then
    echo "Handlers under callgrind ..." >&2
    out=$(mktemp -d)
    count() { # <case> <calls> [cold] -> instructions per call
        QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --collect-atstart=no \
            --callgrind-out-file="$out/cg" "$HANDLERS" "$@" >/dev/null 2>&1
        awk -v calls="$2" '/^totals:/ { printf "%d", $2 / calls }' "$out/cg"
    }
    for handler in button1 button2; do
        name=$([ $handler = button1 ] && echo Button1Click || echo Button2Click)
        goal=$([ $handler = button2 ] && echo "< 300000" || echo "")
        row "$name, instructions per call" "callgrind" "$(count $handler "$CALLS")" "" "" "$goal"
        row "$name with painting, instructions per call" "callgrind" "$(count $handler-paint "$CALLS")" "" "" "$goal"
        row "$name with painting, first call" "callgrind" "$(count $handler-paint 1 cold)" "" "" ""
    done
    rm -rf "$out"
else
    row "Convert handlers" "skipped" "" "" "" "no valgrind"
fi

# <program> <label>: one row per Google Benchmark case, its real time.
google_benchmark_rows() {
    if [ ! -x "$1" ]; then
        row "$2" "skipped" "" "" "" "not built"
        return
    fi
    echo "$2 ..." >&2
    "$1" --benchmark_format=csv 2>/dev/null | awk -F, 'NR > 1 && $1 != "" {
        gsub(/"/, "", $1); printf "%s %.3f %s\n", $1, $3, $5 }' | while read -r name time unit; do
        goal=""
        case $name in *PrecisionSweep*) goal="< 50 ms" ;; esac
        row "$2 $name, $unit" "$3" "$time" "" "" "$goal"
    done
}
google_benchmark_rows "$BUILD/bench/core/bench_core" bench_core core
google_benchmark_rows "$BUILD/bench/longinput/bench_longinput" bench_longinput long

printf '| %-52s | %-9s | %12s | %12s | %6s | %-10s |\n' "measure" "where" "Bandrix" "yardstick" "ratio" "goal"
printf '|%s|%s|%s|%s|%s|%s|\n' "------------------------------------------------------" "-----------" "--------------" \
    "--------------" "--------" "------------"
cat "$ROWS"
