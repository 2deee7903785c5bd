#pragma once

// Lets game code name the engine, the utilities and the content without qualification: `Archive`,
// `StringExtensions::ToInt`, `DieType`.

namespace Engine {}

namespace Utility {
using namespace Engine;
namespace Core {}
namespace Extensions {}
namespace Serialization {}
using namespace Core;
using namespace Extensions;
using namespace Serialization;
} // namespace Utility

namespace Content {
using namespace Utility;
}

namespace Havlo {
using namespace Utility;
}

namespace Kestrun {
using namespace Utility;
using namespace Content;
} // namespace Kestrun
