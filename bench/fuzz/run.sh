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
#
# The settings target explores without AddressSanitizer: every settings load
# asks for a 16 MiB read buffer, which AddressSanitizer fills page by page,
# slowing it to a few inputs a second. A second build with AddressSanitizer
# then replays the whole corpus it found.
set -eu
cd "$(dirname "$0")/../.."
ROOT=$(pwd)
OUT=$ROOT/build-bench/fuzz
SECONDS_EACH=${1:-180}
[ $# -gt 0 ] && shift
TARGETS=${*:-numbertext reducevalue settings}

CXX=${CXX_FUZZ:-clang++}
FLAGS="-std=c++17 -g -O1 -fPIC -fno-omit-frame-pointer -fno-sanitize-recover=undefined -Wall -Wextra -I$ROOT"
WITH_ASAN="-fsanitize=fuzzer,address,undefined"
WITHOUT_ASAN="-fsanitize=fuzzer,undefined"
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
build() { # <target> <binary> <sanitizer flags>
    echo "== building $2"
    extra=""
    libs=""
    if [ "$1" = settings ]; then
        extra="$QT_FLAGS"
        libs="$QT_LIBS"
    fi
    # shellcheck disable=SC2046,SC2086
    $CXX $FLAGS $3 $extra -o "$2" "bench/fuzz/fuzz_$1.cpp" $(sources "$1") $libs
}

for target in $TARGETS; do
    if [ "$target" = settings ]; then
        build settings "$OUT/fuzz_settings" "$WITHOUT_ASAN"
        build settings "$OUT/fuzz_settings_asan" "$WITH_ASAN"
    else
        build "$target" "$OUT/fuzz_$target" "$WITH_ASAN"
    fi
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
    if [ "$target" = settings ]; then
        echo "== replaying the settings corpus with AddressSanitizer"
        "$OUT/fuzz_settings_asan" -runs=0 -timeout=30 -max_len=8192 -artifact_prefix="$OUT/artifacts/settings-asan-" \
            "$work" "bench/fuzz/corpus/settings" 2>"$OUT/settings-asan.log" || status=1
        tail -n 5 "$OUT/settings-asan.log"
    fi
done
exit $status
