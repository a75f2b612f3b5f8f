#!/usr/bin/env bash
# Runs clang-tidy with .clang-tidy's checks over every C++ source file git
# knows, each with the compile command of the first build that compiles it,
# and fails on any finding. A source file that none of the builds compiles
# fails too: a folder left out of the builds would otherwise go unchecked.
#
# usage: scripts/tidy.sh JOBS BUILD_FOLDER... (each already configured)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$1
shift
root=$(pwd)

# Our own sources: the files git knows, or outside a checkout every file
# but the builds'.
sources() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z '*.cpp'
  else
    find . -path ./build -prune -o -name '*.cpp' -printf '%P\0'
  fi
}

declare -A files_of
unchecked=()
while IFS= read -r -d '' file; do
  found=
  for build in "$@"; do
    if grep -qF "\"file\": \"$root/$file\"" "$build/compile_commands.json"; then
      found=$build
      break
    fi
  done
  if [ -z "$found" ]; then
    unchecked+=("$file")
  else
    # run-clang-tidy takes regular expressions of the paths to check.
    files_of[$found]+="^$(printf '%s' "$root/$file" | sed 's/[][\.*^$+?(){}|]/\\&/g')\$"$'\n'
  fi
done < <(sources)
if [ ${#unchecked[@]} -ne 0 ]; then
  echo "tidy: no build compiles these files, so clang-tidy cannot check them: ${unchecked[*]}" >&2
  exit 1
fi

# run-clang-tidy prints each command and clang-tidy's count of the warnings
# it hid (those in system headers); only the findings are worth reading.
findings() {
  sed 's/\x1b\[[0-9;]*m//g' | { grep -v -E '^(clang-tidy(-[0-9]+)? |[0-9]+ warnings?( and [0-9]+ errors?)? generated|Suppressed [0-9]+ warnings|Use -header-filter|Use -system-headers)' || true; }
}

status=0
for build in "$@"; do
  [ -n "${files_of[$build]:-}" ] || continue
  mapfile -t patterns < <(printf '%s' "${files_of[$build]}")
  if ! run-clang-tidy -p "$build" -j "$jobs" -quiet "${patterns[@]}" 2>&1 | findings; then
    status=1
  fi
done
[ $status -eq 0 ] && echo "tidy: no findings"
exit $status
