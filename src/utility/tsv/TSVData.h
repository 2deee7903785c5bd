#pragma once

#include "utility/Namespaces.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Havlo::TableImport {

/// One sheet of tab-separated values, as named columns and ordered rows. One line names the columns; those above it
/// are free for titles. A line that begins with the cell "#IGNORE" is skipped, and "#EOF" ends the table. There is no
/// quoting. Malformed text throws `std::out_of_range`, and an unreadable file `std::system_error`.
class TSVData {
public:
    using Cells = std::vector<std::string>;
    using Matrix = std::vector<Cells>;

    /// The line that names the columns, counted from 1, when the caller gives -1.
    static constexpr int DefaultDescriptorRowNumber = 2;

    /// One line of a table, which answers its cells by column name.
    class Row {
    public:
        using Cell = std::pair<std::string_view, std::string_view>;

        /// Walks the (column, value) pairs.
        struct Iterator {
            const Row* row = nullptr;
            std::size_t index = 0;

            Cell operator*() const { return {(*row->keys)[index], row->values[index]}; }
            Iterator& operator++() {
                ++index;
                return *this;
            }
            bool operator==(const Iterator&) const = default;
        };

        Row() = default;
        Row(std::shared_ptr<const Cells> keys, Cells values) { Init(std::move(keys), std::move(values)); }
        /// Throws unless there is one value for each key.
        void Init(std::shared_ptr<const Cells> newKeys, Cells newValues);

        /// Throws for a column that the sheet lacks.
        const std::string& operator[](std::string_view key) const;
        bool ContainsKey(std::string_view key) const { return TryGetValue(key) != nullptr; }
        /// Null for a column that the sheet lacks.
        const std::string* TryGetValue(std::string_view key) const;
        int Count() const { return static_cast<int>(values.size()); }
        Iterator begin() const { return {this, 0}; }
        Iterator end() const { return {this, values.size()}; }

        std::string DebugKeysString() const;
        std::string DebugValsString() const;
        std::string ToDebugString() const;

    private:
        std::shared_ptr<const Cells> keys = std::make_shared<Cells>();
        Cells values;
    };

    /// The first line fixes the width: longer lines are cut, and a shorter one is an error.
    static Matrix GetMatrixFromTSVText(std::string_view text);
    static Matrix GetMatrixFromTSVFile(const std::filesystem::path& filePath);
    static TSVData GetDataFromTSVText(std::string_view text, int descriptorRowNumber = -1);
    static TSVData GetDataFromTSVFile(const std::filesystem::path& filePath, int descriptorRowNumber = -1);

    const Cells& Keys() const { return *keys; }
    const Row& operator[](int rowIndex) const { return rows.at(static_cast<std::size_t>(rowIndex)); }
    int Count() const { return static_cast<int>(rows.size()); }
    void Add(Row row) { rows.push_back(std::move(row)); }
    /// The first row that matches, or null.
    const Row* FindRow(const std::function<bool(const Row&)>& predicate) const;
    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }

    std::string GetDebugString() const;
    static std::string_view GetTag() { return "[TSVData] "; }

private:
    std::shared_ptr<const Cells> keys = std::make_shared<Cells>();
    std::vector<Row> rows;
};

} // namespace Havlo::TableImport

namespace Content {
using TSVRow = Havlo::TableImport::TSVData::Row;
}
