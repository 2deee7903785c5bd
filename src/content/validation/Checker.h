#pragma once

#include "utility/Namespaces.h"

#include <fmt/format.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Content {

/// Collects mistakes, each under the name of the table and row that are being checked.
class Checker {
public:
    Checker(std::vector<std::string>& mistakes, std::string place) : mistakes(mistakes), place(std::move(place)) {}

    /// The checker of a row within this one.
    template <class Id>
    Checker Row(std::string_view kind, const Id& id) const {
        return {mistakes, fmt::format("{}, {} {}", place, kind, id)};
    }

    template <class... Args>
    void Expect(bool holds, fmt::format_string<Args...> otherwise, Args&&... args) const {
        if (!holds)
            mistakes.push_back(fmt::format("{}: {}", place, fmt::format(otherwise, std::forward<Args>(args)...)));
    }

    /// `found` is what looking the id up gave.
    template <class Id>
    void Exists(const void* found, std::string_view kind, const Id& id) const {
        Expect(found != nullptr, "there is no {} {}", kind, id);
    }

    template <class Item, class Id>
    void Unique(const std::vector<Item>& rows, Id id, std::string_view kind) const {
        std::set<std::string> seen;
        for (const Item& row : rows) {
            const std::string name = fmt::to_string(std::invoke(id, row));
            Expect(seen.insert(name).second, "{} {} is listed twice", kind, name);
        }
    }

    /// There is at least one row, and the rows count up from `first`.
    template <class Item, class Number>
    void Consecutive(const std::vector<Item>& rows, Number number, int first, std::string_view kind) const {
        Expect(!rows.empty(), "there is no {} {}", kind, first);
        int expected = first;
        for (const Item& row : rows) {
            const int found = static_cast<int>(std::invoke(number, row));
            Expect(found == expected, "{} {} stands where {} belongs", kind, found, expected);
            expected = found + 1;
        }
    }

private:
    std::vector<std::string>& mistakes;
    std::string place;
};

// One for each table, to be run once all have loaded.
void CheckConstants(const Checker& check);
void CheckDice(const Checker& check);
void CheckHeroes(const Checker& check);
void CheckEnemies(const Checker& check);
void CheckSpells(const Checker& check);
void CheckWorld(const Checker& check);
void CheckShop(const Checker& check);
void CheckDiceAssets(const Checker& check);
void CheckHeroAssets(const Checker& check);
void CheckShopAssets(const Checker& check);
void CheckWorldAssets(const Checker& check);
void CheckVfxAssets(const Checker& check);
void CheckSounds(const Checker& check);

} // namespace Content
