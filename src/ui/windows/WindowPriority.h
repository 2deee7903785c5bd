#pragma once

namespace Kestrun {

/// Among open additive windows, a higher priority is drawn above a lower one. Each window class has its own.
enum class WindowPriority {
    Lowest = 0,
    CloudSaves = 10,
    Dialogue = 20,
    DieInfo = 30,
    DieWall = 40,
    TutorialHint = 50,
    EntityInfo = 60,
    DieWalls = 70,
    GameplaySettings = 80,
    ChestContentsInfo = 90,
    GlossaryInfo = 100,
    Glossary = 110,
    Rater = 120,
    Settings = 130,
    MenuSpellbook = 140,
    ChestOpen = 150,
    NoEnergy = 160,
    OffersSchedule = 170,
    PromoChest = 180,
    StarterPack = 190,
    SpecialOffer = 200,
    SpecialOfferReward = 210,
    NoAds = 220,
    WhatsNew = 230,
    Info = 240,
    Confirmation = 250,
    ConfirmCloseStarterPack = 260
};

} // namespace Kestrun
