#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer (tree build-fuzz/) and runs each named target (default: all) for
# SECONDS (default 20). What a run finds is kept under $VELKARO_FUZZ_OUT (default build-fuzz/out):
# NAME/corpus/ the inputs that reached new code, NAME/findings/ each crash, leak or hang.
#   tools/fuzz.sh [-t SECONDS] [-k] [TARGET...]     e.g. tools/fuzz.sh -t 3600 -k profile_writer
# -k keeps going after a finding (each input runs in a child process), for long runs.
# Exit status 1 when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=20
keep_going=0
while [ $# -gt 0 ]; do
  case $1 in
    -t) seconds=$2; shift 2 ;;
    -k) keep_going=1; shift ;;
    *) break ;;
  esac
done

if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is not installed (tools/install-deps.sh installs it)" >&2
  exit 1
fi
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$(pwd)" CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DVELKARO_FUZZ=ON -DVELKARO_BENCHMARKS=OFF "${launcher[@]}" >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target fuzzers >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in fuzz/*_fuzz.cpp; do n=$(basename "$f" _fuzz.cpp); targets+=("$n"); done
fi
out=${VELKARO_FUZZ_OUT:-build-fuzz/out}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

failed=()
for name in "${targets[@]}"; do
  program=build-fuzz/fuzz/fuzz_$name
  [ -x "$program" ] || { echo "fuzz: no target $name" >&2; exit 2; }
  mkdir -p "$out/$name/corpus" "$out/$name/findings"
  # New inputs go to the first directory; the seeds in the repo are only read.
  dirs=("$out/$name/corpus")
  [ -d "fuzz/corpus/$name" ] && dirs+=("fuzz/corpus/$name/")
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024
           -max_len=8192 -print_final_stats=1 -artifact_prefix="$out/$name/findings/")
  [ -f "fuzz/$name.dict" ] && options+=(-dict="fuzz/$name.dict")
  [ $keep_going = 1 ] && options+=(-fork=1 -ignore_crashes=1 -ignore_ooms=1 -ignore_timeouts=1)
  echo "fuzz: $name for ${seconds}s"
  found=$(ls "$out/$name/findings" | wc -l)
  if ! "$program" "${options[@]}" "${dirs[@]}" > "$out/$name/log.txt" 2>&1 ||
     [ "$(ls "$out/$name/findings" | wc -l)" != "$found" ]; then
    failed+=("$name")
    echo "fuzz: $name FOUND SOMETHING: $(ls "$out/$name/findings")" >&2
    grep -A30 -m1 -E "ERROR|runtime error|profile writer|deadly signal" "$out/$name/log.txt" >&2 || tail -30 "$out/$name/log.txt" >&2
  else
    grep -E "^stat::number_of_executed_units|^#[0-9]+ *DONE" "$out/$name/log.txt" | tr '\n' ' '
    echo
  fi
done
[ ${#failed[@]} -eq 0 ] || { echo "fuzz: findings in ${failed[*]} (kept under $out)" >&2; exit 1; }
