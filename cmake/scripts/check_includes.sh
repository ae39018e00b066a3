#!/usr/bin/env bash
# Fails when a file includes against the order of the folders. Run from the project's root.
set -uo pipefail

failed=0

# forbid <path> <pattern of what it must not include>
forbid() {
    if grep -rnE --exclude=main.cpp "^#include [<\"]($2)" "$1"; then
        echo "$1 must not include the above; see docs/architecture.md." >&2
        failed=1
    fi
}

libraries='SDL|AL/|sndfile|curl/|httplib'
forbid src/engine "game/|desktop/|$libraries"
forbid src/desktop 'game/'

above="desktop/|$libraries"
for folder in app legacy screens shop catalogue online toolkit foundation; do
    forbid "src/game/$folder" "$above"
    above+="|game/$folder/"
done
exit $failed
