#!/usr/bin/env bash
# Installs the packages of packages.txt that are missing. Asks for root only when there are some.
set -euo pipefail

missing=()
while read -r package; do
    if [[ "$(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null)" != installed ]]; then
        missing+=("$package")
    fi
done < <(grep -vE '^(#|$)' "$(dirname "$0")/packages.txt")

# npm fetches the icons. One that is installed in some other way is as good as Debian's.
command -v npm >/dev/null || missing+=(npm)

((${#missing[@]})) || exit 0

if ! command -v apt-get >/dev/null; then
    echo "This set-up needs Debian's apt-get. Elsewhere, install the equivalents of scripts/packages.txt" \
        "and run: cmake --preset release && cmake --build --preset release" >&2
    exit 1
fi

as_root=()
((EUID == 0)) || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
