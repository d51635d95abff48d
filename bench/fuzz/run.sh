#!/bin/sh
# Builds the fuzz targets with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each one after the other.
#
#   bench/fuzz/run.sh [seconds per target] [target ...]
#
# Targets: numbertext (StrToFloat, StrToInt), reducevalue (ReduceValue and
# EncodeValue), settings (ReadSettings, WriteSettings). Default: all three,
# 180 seconds each. 0 seconds only builds. New inputs go to a working corpus
# in build-bench/fuzz/; the committed seeds in bench/fuzz/corpus/ are read,
# never changed. A crash leaves its input in build-bench/fuzz/artifacts/.
set -eu
cd "$(dirname "$0")/../.."
ROOT=$(pwd)
OUT=$ROOT/build-bench/fuzz
SECONDS_EACH=${1:-180}
[ $# -gt 0 ] && shift
TARGETS=${*:-numbertext reducevalue settings}

CXX=${CXX_FUZZ:-clang++}
FLAGS="-std=c++17 -g -O1 -fPIC -fno-omit-frame-pointer -fno-sanitize-recover=undefined -Wall -Wextra -I$ROOT"
SANITIZERS="-fsanitize=fuzzer,address,undefined"
QT_FLAGS="$(pkg-config --cflags Qt6Core)"
QT_LIBS="$(pkg-config --libs Qt6Core)"

sources() {
    case $1 in
    numbertext) echo "colorcode/NumberText.cpp" ;;
    reducevalue) echo "convert/EncodeValue.cpp colorcode/NumberText.cpp colorcode/ColorCode.cpp" ;;
    settings) echo "app/Settings.cpp app/ProfileFile.cpp app/CodePage932.cpp colorcode/ColorCode.cpp colorcode/NumberText.cpp" ;;
    *) echo "unknown target $1" >&2; exit 2 ;;
    esac
}

mkdir -p "$OUT/artifacts"
build() { # <target> <binary>
    echo "== building $2"
    extra=""
    libs=""
    if [ "$1" = settings ]; then
        extra="$QT_FLAGS"
        libs="$QT_LIBS"
    fi
    # shellcheck disable=SC2046,SC2086
    $CXX $FLAGS $SANITIZERS $extra -o "$2" "bench/fuzz/fuzz_$1.cpp" $(sources "$1") $libs
}

for target in $TARGETS; do
    build "$target" "$OUT/fuzz_$target"
done

[ "$SECONDS_EACH" -gt 0 ] || exit 0

status=0
for target in $TARGETS; do
    work=$OUT/corpus/$target
    mkdir -p "$work"
    echo "== fuzzing $target for $SECONDS_EACH s"
    "$OUT/fuzz_$target" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
        -print_final_stats=1 -artifact_prefix="$OUT/artifacts/$target-" \
        "$work" "bench/fuzz/corpus/$target" 2>"$OUT/$target.log" || status=1
    tail -n 25 "$OUT/$target.log"
done
exit $status
