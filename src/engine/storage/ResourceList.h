#pragma once

#include <filesystem>

namespace Engine {

/// Looks for every file that the build listed in the folder's "files.txt". Throws `std::runtime_error`, with one line
/// for the player, when the list or any of them is missing.
void RequireListedResources(const std::filesystem::path& resourceFolder);

} // namespace Engine
