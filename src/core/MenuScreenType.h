#pragma once

#include "utility/EnumNames.h"

namespace Kestrun {

/// The menu's pages. The last two name windows, and no page has them.
enum class MenuScreenType { NONE, WORLD, SHOP, HERO, DICE, PVP, SETTINGS, GLOSSARY };

constexpr auto EnumNames(MenuScreenType) {
    using enum MenuScreenType;
    return NameTable<MenuScreenType>({{NONE, "NONE"},
                                      {WORLD, "WORLD"},
                                      {SHOP, "SHOP"},
                                      {HERO, "HERO"},
                                      {DICE, "DICE"},
                                      {PVP, "PVP"},
                                      {SETTINGS, "SETTINGS"},
                                      {GLOSSARY, "GLOSSARY"}});
}

} // namespace Kestrun
