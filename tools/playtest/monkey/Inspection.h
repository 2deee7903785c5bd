#pragma once

namespace Playtest {

struct Findings;

/// Throws `Failure` if a currency, the energy, or a count of experience, shards, copies or charges is negative.
void InspectBalances();

/// Throws `Failure` for a text that lacks its translation, and notes those that overflow.
void InspectTexts(Findings& findings);

} // namespace Playtest
