#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// Whole-file reading and writing that survives a crash, a power cut or a full disk. Only `ReadAllText` throws.
namespace Engine::Files {

enum class Access { Default, OwnerOnly };

/// The bytes of a file, or none when it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

/// As above, and tells why: a file that does not exist gives `std::errc::no_such_file_or_directory`.
std::optional<std::string> Read(const std::filesystem::path& file, std::error_code& error);

/// The bytes of a file that has to be there. Throws `std::system_error`, naming the file, when it cannot be read.
std::string ReadAllText(const std::filesystem::path& file);

/// Gives a file new contents in one step, making its folder if need be: whatever happens, it holds either the old
/// bytes or the new ones. Returns what went wrong, if anything did.
[[nodiscard]] std::error_code Replace(const std::filesystem::path& file, std::string_view bytes,
                                      Access access = Access::Default);

/// As `Replace`, and the file's present bytes become `previous`, where that can be replaced. Whenever the steps are cut
/// short, either the file holds the old bytes or the new ones, or it is missing and `previous` holds the old ones.
[[nodiscard]] std::error_code ReplaceKeepingPrevious(const std::filesystem::path& file, std::string_view bytes,
                                                     const std::filesystem::path& previous);

/// The first of "<file>.damaged-1", "<file>.damaged-2" and so on that is still free, for keeping an unreadable file.
std::filesystem::path AsidePath(const std::filesystem::path& file);

} // namespace Engine::Files
