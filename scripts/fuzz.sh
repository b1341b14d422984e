#!/usr/bin/env bash
# Builds the libFuzzer programs with clang in ./build-fuzz and runs them one
# after the other:
#
#   scripts/fuzz.sh [TARGET|all] [SECONDS]     (default: all, 60 seconds each)
#   scripts/fuzz.sh coverage [TARGET|all]      line coverage of the corpora
#
# Targets: pattern_file pattern_json action_log pattern_play link_descriptor
# settings_file piece_library course_file.
# Each run grows build-fuzz/corpus/TARGET; the checked-in seeds in
# fuzz/corpus/TARGET and the inputs in fuzz/regressions/TARGET are read, never
# written. An input that breaks a target lands in build-fuzz/crashes/TARGET/.
# Once its fault is fixed, copy it to fuzz/regressions/TARGET/ under a name
# that says what it pins down: the ordinary test run replays it from then on.
# Logs of the runs are kept in build-fuzz/logs/. FUZZ_OPTIONS adds libFuzzer
# options to every run, e.g. FUZZ_OPTIONS="-len_control=0 -max_len=2048".
set -euo pipefail
cd "$(dirname "$0")/.."

all_targets=(pattern_file pattern_json action_log pattern_play link_descriptor settings_file
             piece_library course_file)
mode=run
if [ "${1:-}" = coverage ]; then
  mode=coverage
  shift
fi
which=${1:-all}
seconds=${2:-60}
if [ "$which" = all ]; then
  targets=("${all_targets[@]}")
elif [[ " ${all_targets[*]} " == *" $which "* ]]; then
  targets=("$which")
else
  echo "usage: scripts/fuzz.sh [TARGET|all] [SECONDS]; targets: ${all_targets[*]}" >&2
  exit 2
fi
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
  echo "fuzz: SECONDS must be a positive whole number" >&2
  exit 2
fi
command -v clang++ >/dev/null || {
  echo "fuzz: clang++ is missing (Debian: apt-get install clang libclang-rt-dev)" >&2
  exit 1
}

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

# Coverage: the same programs built with clang's source-based coverage in
# build-fuzz-cov run once over the seeds, the regression inputs and the
# corpus grown so far; the report lists each source file the target reached.
if [ "$mode" = coverage ]; then
  cmake -S . -B build-fuzz-cov -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DVZKIT_FUZZ=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="-fprofile-instr-generate -fcoverage-mapping" \
    "${launcher[@]}" >/dev/null
  cmake --build build-fuzz-cov --target "${targets[@]/#/fuzz_}"
  mkdir -p build-fuzz-cov/profiles
  for t in "${targets[@]}"; do
    inputs=("fuzz/corpus/$t")
    [ -d "fuzz/regressions/$t" ] && inputs+=("fuzz/regressions/$t")
    [ -d "build-fuzz/corpus/$t" ] && inputs+=("build-fuzz/corpus/$t")
    LLVM_PROFILE_FILE="build-fuzz-cov/profiles/$t.profraw" \
      "build-fuzz-cov/fuzz/fuzz_$t" -runs=0 "${inputs[@]}" >/dev/null 2>&1
    llvm-profdata merge -sparse -o "build-fuzz-cov/profiles/$t.profdata" \
      "build-fuzz-cov/profiles/$t.profraw"
    echo "== $t"
    llvm-cov report "build-fuzz-cov/fuzz/fuzz_$t" -instr-profile="build-fuzz-cov/profiles/$t.profdata" \
      -ignore-filename-regex='^/usr/' | awk 'NR <= 2 || ($10 != "0.00%" && $10 != "-")'
  done
  exit 0
fi
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DVZKIT_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build build-fuzz --target "${targets[@]/#/fuzz_}"

# A fault must stop the run with a report, and so must any single
# allocation far beyond what an input of these sizes could need.
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:allocator_may_return_null=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

failed=()
mkdir -p build-fuzz/logs
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/crashes/$t"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=512
           -print_final_stats=1 -artifact_prefix="build-fuzz/crashes/$t/")
  [ -f "fuzz/dicts/$t.dict" ] && options+=(-dict="fuzz/dicts/$t.dict")
  read -r -a extra <<<"${FUZZ_OPTIONS:-}"
  options+=("${extra[@]}")
  inputs=("build-fuzz/corpus/$t" "fuzz/corpus/$t")
  [ -d "fuzz/regressions/$t" ] && inputs+=("fuzz/regressions/$t")
  echo "== $t: ${seconds} s"
  if ! "build-fuzz/fuzz/fuzz_$t" "${options[@]}" "${inputs[@]}" >"build-fuzz/logs/$t.log" 2>&1; then
    failed+=("$t")
    tail -n 40 "build-fuzz/logs/$t.log"
  fi
  # The summary: executions, coverage and corpus size at the end.
  grep -E '^#[0-9]+[[:space:]]+DONE|^stat::number_of_executed_units|^stat::peak_rss_mb' \
    "build-fuzz/logs/$t.log" || true
done

if ((${#failed[@]})); then
  echo "fuzz: broken by an input: ${failed[*]} (see build-fuzz/crashes/ and build-fuzz/logs/)" >&2
  exit 1
fi
