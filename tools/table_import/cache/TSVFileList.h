#pragma once

#include "table_import/cache/TSVFile.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Havlo::TableImport {

/// The sheets that the tool knows, in the order they were added. Entries are shared, since a download may outlive
/// their place in the list.
class TSVFileList {
public:
    using Entry = std::shared_ptr<TSVFile>;

    /// Holds the one entry "testfile".
    TSVFileList();

    /// None when there is no such entry.
    Entry Item(std::string_view name) const;
    /// Throws `std::invalid_argument` when the name is taken.
    void Add(Entry file);
    void Remove(const TSVFile& file);

    int Count() const { return static_cast<int>(tsvs.size()); }
    auto begin() const { return tsvs.begin(); }
    auto end() const { return tsvs.end(); }

    std::string ToJson() const;
    /// What the text leaves out stays as in a new list. Throws when it is malformed.
    static TSVFileList FromJson(std::string_view json);

    static std::string GetTag() { return "[TSVFileList] "; }

    std::optional<std::string> editorTSVStorageOverride;
    std::optional<std::string> externalTSVStorageOverride;
    std::optional<std::string> spreadsheetId;

private:
    std::vector<Entry> tsvs;
};

} // namespace Havlo::TableImport
