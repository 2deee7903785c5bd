#!/usr/bin/env bash
# Fails, naming each include, where a source reaches past its tier: engine and platform know nothing of the game, the
# rules nothing of what the player sees, the presentation nothing of the app; and only the engine, the platform and the
# tools (with their tests) include SDL, Bullet, curl or OpenSSL. The game includes nothing of the tools.
set -euo pipefail
cd "$(dirname "$0")/.."

grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' src tests tools benchmarks |
    awk '
    # The tier of a path below src/ (or of the same path below tests/): 1 engine, 2 rules, 3 presentation, 4 app.
    function tier(path) {
        if (path ~ /^(engine|platform)\//) return 1
        if (path ~ /^(shop|services)\/view\//) return 3
        if (path ~ /^(utility|localization|content|core|data|battle|services|shop)\//) return 2
        if (path ~ /^(ui|battle_view|screens|tutorial|debug)\//) return 3
        if (path ~ /^app\//) return 4
        return 0
    }
    BEGIN { names[1] = "engine"; names[2] = "rules"; names[3] = "presentation"; names[4] = "app"; broken = 0 }
    {
        split($0, at, ":")
        file = at[1]
        included = $0
        sub(/^[^:]*:[^:]*:[^<"]*[<"]/, "", included)
        sub(/[>"].*$/, "", included)

        from = 0
        if (file ~ /^src\//) { from = tier(substr(file, 5)) }
        else if (file ~ /^tests\/support\/engine\//) { from = 1 }
        else if (file ~ /^tests\/support\/rules\//) { from = 2 }
        else if (file ~ /^tests\// && file !~ /^tests\/support\//) { from = tier(substr(file, 7)) }

        if (from > 0 && tier(included) > from) {
            printf "%s:%s: the %s tier includes %s of the %s tier\n", file, at[2], names[from], included, names[tier(included)]
            broken = 1
        }
        if (file ~ /^src\// && included ~ /^(playtest|table_import)\//) {
            printf "%s:%s: the game includes %s of the tools\n", file, at[2], included
            broken = 1
        }
        # The outside libraries that only the engine may wrap.
        if (included ~ /^(SDL2?\/|SDL[_.]|bt[A-Z]|Bullet|LinearMath\/|curl\/|openssl\/)/ &&
            file !~ /^(src\/(engine|platform)|tests\/(engine|platform|support\/engine|table_import)|tools)\//) {
            printf "%s:%s: only the engine, the platform and the tools include %s\n", file, at[2], included
            broken = 1
        }
    }
    END { exit broken }'
