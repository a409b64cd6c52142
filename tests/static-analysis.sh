#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# tests/static-analysis.sh BUILD SOURCE [JOBS]: clang-tidy (the checks of SOURCE/.clang-tidy) and clazy (its Qt-aware
# checks of levels 0 to 2, less those named below) over every file of SOURCE/src that BUILD compiles, and the headers
# of src they include. Any finding fails it. A test of the suite (static_analysis) and `make analyze`.
set -eu
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
jobs=${3:-2}
for tool in run-clang-tidy clazy-standalone; do
    if ! command -v $tool >/dev/null; then
        echo "SKIP: $tool is missing (make deps installs it)"
        exit 0
    fi
done
files=$(python3 - "$build/compile_commands.json" "$source/src/" <<'PY'
import json, sys
seen = sorted({e["file"] for e in json.load(open(sys.argv[1])) if e["file"].startswith(sys.argv[2])})
print("\n".join(seen))
PY
)
status=0
# Without the compiler's own warnings: the build shows those.
echo "clang-tidy over $(echo "$files" | wc -l) files"
# shellcheck disable=SC2086
run-clang-tidy -p "$build" -quiet -j "$jobs" -extra-arg=-Wno-everything $files >"$build/clang-tidy.log" 2>&1 ||
    status=1
grep -E "(warning|error): " "$build/clang-tidy.log" | sort -u || true
# clazy, Qt-aware. Left out:
# - qstring-allocations (level 2): asks for QStringLiteral where QLatin1String would do and the other way round; the
#   code follows one rule (QStringLiteral) and no text of ours is on a hot path.
# - copyable-polymorphic (level 2): the seams (Launcher, SecretStore, Prompts) are held and passed by reference
#   only; deleting their copies would add boilerplate to every fake without catching anything.
checks=level0,level1,level2,no-qstring-allocations,no-copyable-polymorphic
# The headers of src/, whether reached in the source folder or through a layer's include root in the build folder
# (which ends in src/ too), as in .clang-tidy.
headers='/src/(app|gamesettings|host|ini|options|tools|ui)/'
# shellcheck disable=SC2086
clazy-standalone -p "$build" --checks=$checks --header-filter="$headers" --ignore-dirs=_autogen \
    --extra-arg=-Wno-everything $files >"$build/clazy.log" 2>&1 || status=1
if grep -E "(warning|error): " "$build/clazy.log"; then
    status=1
fi
if [ $status -eq 0 ]; then
    echo "no findings"
fi
exit $status
