#!/usr/bin/env bash
# The build's own rules, on the real CMake files and scripts:
#  - a folder of the module list or the test list that goes missing stops the configure;
#  - warnings are errors by default and not with HF_WARNINGS_AS_ERRORS=OFF (scripts/play);
#  - scripts/build configures again exactly when its options change.
# build_rules_test.sh SOURCE_ROOT WORK_FOLDER
set -euo pipefail
root="$1"
work="$2"
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

# A copy of the sources (no build trees), so that folders can go missing.
mkdir "$work/src"
tar -C "$root" --exclude=./build --exclude=./.git -cf - . | tar -C "$work/src" -xf -
configure() { cmake -S "$work/src" -B "$work/$1" -G Ninja -DHF_BUILD_TESTS=ON "${@:2}" >"$work/$1.log" 2>&1; }

configure whole || { cat "$work/whole.log" >&2; fail "the whole tree does not configure"; }
grep -q -- "-Werror" "$work/whole/compile_commands.json" || fail "warnings are not errors by default"
configure lenient -DHF_WARNINGS_AS_ERRORS=OFF || fail "HF_WARNINGS_AS_ERRORS=OFF does not configure"
if grep -q -- "-Werror" "$work/lenient/compile_commands.json"; then fail "HF_WARNINGS_AS_ERRORS=OFF keeps -Werror"; fi

for gone in weapons platform/audio tests/platform/storage tests/scenes/maps; do
  mv "$work/src/$gone" "$work/gone"
  if configure "missing" ; then fail "configure passes without $gone"; fi
  grep -q "$gone" "$work/missing.log" || fail "the configure error does not name $gone"
  mv "$work/gone" "$work/src/$gone"
  rm -rf "$work/missing"
done
# A test folder in the tree but not in the list would never run.
mkdir -p "$work/src/tests/stray"
echo "hf_test(stray_tests SOURCES stray_test.cpp DEPS platform_runtime)" > "$work/src/tests/stray/CMakeLists.txt"
if configure "stray"; then fail "a test folder outside the list is accepted"; fi
rm -rf "$work/src/tests/stray"

# scripts/build with a stand-in cmake that records what it is asked to do.
mkdir "$work/bin"
cat > "$work/bin/cmake" <<'STUB'
#!/usr/bin/env bash
if [ "$1" = "--build" ]; then echo "build" >> "$HF_STUB_LOG"; exit 0; fi
echo "configure $*" >> "$HF_STUB_LOG"
dir=""; while [ $# -gt 0 ]; do [ "$1" = "-B" ] && dir="$2"; shift; done
mkdir -p "$dir"; touch "$dir/build.ninja" "$dir/CMakeCache.txt"
STUB
chmod +x "$work/bin/cmake"
export HF_STUB_LOG="$work/stub.log"
build() { PATH="$work/bin:$PATH" HF_JOBS=1 "$root/scripts/build" "$work/stubbed" "$@"; }
configures() { grep -c "^configure" "$HF_STUB_LOG" || true; }
: > "$HF_STUB_LOG"
build -DA=1;            [ "$(configures)" = 1 ] || fail "the first build does not configure"
build -DA=1;            [ "$(configures)" = 1 ] || fail "the same options configure again"
build -DA=2;            [ "$(configures)" = 2 ] || fail "a changed option does not configure again"
grep -q -- "-DA=2" "$HF_STUB_LOG" || fail "the new option is not passed"
build;                  [ "$(configures)" = 3 ] || fail "an option left out does not configure again"
build;                  [ "$(configures)" = 3 ] || fail "no options twice configure again"
[ "$(grep -c '^build' "$HF_STUB_LOG")" = 5 ] || fail "not every call builds"
echo "build rules hold"
