#pragma once

#include "utility/Prelude.h"

#include <optional>
#include <string>

namespace Havlo::TableImport {

enum class FileUpdateStatus { Ready, Queued, Working, Error, Missing };

/// One sheet that the tool knows.
struct TSVFile {
    TSVFile() = default;
    TSVFile(const std::string& internalName, std::string id, std::string gid)
        : displayName(internalName), internalName(internalName), id(std::move(id)), gid(std::move(gid)) {}

    std::string ToString() const {
        return fmt::format("[TSVFile: displayName={}, internalName={}, id={}, gid={}, modifiedDate={}]", displayName,
                           internalName, id, gid, modifiedDate ? modifiedDate->ToString("MM/dd/yyyy HH:mm:ss") : "");
    }

    std::string displayName;
    /// Its key in the list, and the name of its file in the cache.
    std::string internalName;
    std::optional<std::string> category;
    /// The document; empty for the list's own.
    std::string id;
    /// The sheet within the document.
    std::string gid;
    /// The line that names the columns.
    int descriptorRow = 2;

    // These are not stored.
    std::optional<DateTime> modifiedDate;
    FileUpdateStatus status = FileUpdateStatus::Ready;
    float progress = 0.f;
    bool isCached = false;
    bool editorUnfolded = false;
};

/// What an editor notes about a sheet's file.
struct TSVFileMetadata {
    std::optional<DateTime> updatedTime;
};

} // namespace Havlo::TableImport
