#pragma once

#include <string>
#include <utility>

namespace Engine {

/// Names a file that ships with the game. It is only a name, so tables can hold it without loading anything.
/// One with an empty name is none.
template <class Kind>
class AssetName {
public:
    AssetName() = default;
    explicit AssetName(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AssetName&) const = default;

private:
    std::string name;
};

/// A picture: "enemies/goblin" is resources/art/enemies/goblin.svg beside the program.
using Sprite = AssetName<struct SpriteKind>;

/// A sound or a piece of music: "effects/basicAttack" is resources/audio/effects/basicAttack.ogg beside the program.
using AudioClip = AssetName<struct AudioClipKind>;

} // namespace Engine
