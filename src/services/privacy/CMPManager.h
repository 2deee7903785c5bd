#pragma once

namespace Kestrun::CMPManager {

/// Asks the consent platform whether a form is needed, and has it shown if so. Start-up does not wait for either.
void Init();

} // namespace Kestrun::CMPManager
