#pragma once

#include "engine/input/AddressOpener.h"
#include "utility/Prelude.h"

#include <string>

namespace Kestrun {

/// Opens the players' community in the browser. A layout binds `OpenLink` to its button.
class CommunityButton final : public Component {
public:
    void OpenLink() const { OpenAddress(link); }

    std::string link;
};

} // namespace Kestrun
