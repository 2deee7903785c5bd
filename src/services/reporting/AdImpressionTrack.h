#pragma once

/// Turns every ad that was shown into a revenue record and two analytics events.
namespace Kestrun::Analytics::AdImpressionTrack {

void Register();

} // namespace Kestrun::Analytics::AdImpressionTrack
