/*
 * Turns tab-separated text into a table whose cells are found by column name. The text is cut into
 * lines, the lines into a matrix of equal width, and then the header line chooses the columns and
 * the lines below it become rows. Rows read from a text share one list of names with their table,
 * so a row copied out of it still knows its columns. A lookup walks that list and takes the value
 * at the same index.
 */
#include "utility/tsv/TSVData.h"

#include "engine/storage/Files.h"
#include "utility/text/StringExtensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Havlo::TableImport {
namespace {

constexpr std::string_view IgnoreMarker = "#IGNORE";
constexpr std::string_view EndMarker = "#EOF";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// A carriage return ends a line only together with a line feed.
std::vector<std::string> SplitLines(std::string_view text) {
    // Left in place, the mark would become part of the first cell and keep it from matching a name
    // or a marker.
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    std::vector<std::string> lines = StringExtensions::Split(text, '\n');
    // The last piece has no line feed after it, so its carriage return is kept: "a\r\nb\r" gives
    // "a" and "b\r".
    for (std::size_t index = 0; index + 1 < lines.size(); ++index) {
        if (lines[index].ends_with('\r'))
            lines[index].pop_back();
    }
    return lines;
}

// The two lists run in step: names[i] heads the cell at positions[i] of a line.
struct Columns {
    TSVData::Cells names;
    std::vector<std::size_t> positions;
};

/// A column whose name is empty, or has occurred before, is dropped.
Columns ChooseColumns(const TSVData::Cells& header) {
    Columns columns;
    for (std::size_t position = 0; position < header.size(); ++position) {
        const std::string_view name = StringExtensions::Trim(header[position]);
        // The first of two equal names wins. A header of "id", "", "name", "id" gives the names
        // "id" and "name" at positions 0 and 2.
        if (name.empty() || std::ranges::find(columns.names, name) != columns.names.end())
            continue;
        columns.names.emplace_back(name);
        columns.positions.push_back(position);
    }
    return columns;
}

} // namespace

void TSVData::Row::Init(std::shared_ptr<const Cells> newKeys, Cells newValues) {
    // Checked before anything is assigned, so a refused call leaves the row as it was. The lookups
    // rely on both halves: they dereference the keys and use a key's index on the values.
    if (!newKeys || newKeys->size() != newValues.size())
        throw std::invalid_argument("A row needs one value for each key.");
    keys = std::move(newKeys);
    values = std::move(newValues);
}

const std::string& TSVData::Row::operator[](std::string_view key) const {
    const std::string* const value = TryGetValue(key);
    if (!value)
        throw std::out_of_range(fmt::format("The sheet has no column \"{}\".", key));
    return *value;
}

// The pointer leads into this row's own values, so it lasts no longer than they do.
const std::string* TSVData::Row::TryGetValue(std::string_view key) const {
    const auto column = std::ranges::find(*keys, key);
    return column != keys->end() ? &values[static_cast<std::size_t>(column - keys->begin())] : nullptr;
}

std::string TSVData::Row::DebugKeysString() const {
    return fmt::to_string(fmt::join(*keys, ", "));
}

std::string TSVData::Row::DebugValsString() const {
    return fmt::to_string(fmt::join(values, ", "));
}

std::string TSVData::Row::ToDebugString() const {
    std::string text = "{";
    for (const auto [key, value] : *this)
        text += fmt::format("\n\t{}: {}", key, value);
    return text + "\n}";
}

TSVData::Matrix TSVData::GetMatrixFromTSVText(std::string_view text) {
    Matrix matrix;
    for (const std::string& line : SplitLines(text)) {
        Cells cells = StringExtensions::Split(line, '\t');
        // The first line sets the width even when it is only a title. This runs before the markers
        // are looked at, so ignored lines and those after the end marker must be wide enough too.
        const std::size_t width = matrix.empty() ? cells.size() : matrix.front().size();
        if (cells.size() < width)
            throw std::out_of_range(fmt::format("Line {} has {} of {} cells.", matrix.size() + 1, cells.size(), width));
        cells.resize(width);
        matrix.push_back(std::move(cells));
    }
    return matrix;
}

TSVData::Matrix TSVData::GetMatrixFromTSVFile(const std::filesystem::path& filePath) {
    return GetMatrixFromTSVText(Engine::Files::ReadAllText(filePath));
}

TSVData TSVData::GetDataFromTSVText(std::string_view text, int descriptorRowNumber) {
    const int headerNumber = descriptorRowNumber == -1 ? DefaultDescriptorRowNumber : descriptorRowNumber;
    // Refused before the cast below, which would make a huge index of a negative number.
    if (headerNumber < 1)
        throw std::out_of_range(fmt::format("There is no line {} to name the columns.", headerNumber));

    Matrix matrix = GetMatrixFromTSVText(text);
    // The header's number, counted from 1, is also the index, counted from 0, of the line after
    // it. With 2, the header is matrix[1] and the data starts at matrix[2].
    const auto firstDataLine = static_cast<std::size_t>(headerNumber);
    TSVData table;
    // Meant: a header with nothing below it gives no keys either.
    if (firstDataLine >= matrix.size())
        return table;

    const Columns columns = ChooseColumns(matrix[firstDataLine - 1]);
    table.keys = std::make_shared<Cells>(columns.names);
    // Split gives at least one cell, so front() exists. Markers are sought in the line's first
    // cell, even when that column was dropped.
    for (std::size_t index = firstDataLine; index < matrix.size() && matrix[index].front() != EndMarker; ++index) {
        if (matrix[index].front() == IgnoreMarker)
            continue;
        Cells values;
        // Each position occurs once in the list, so no cell is moved from twice.
        for (const std::size_t position : columns.positions)
            values.push_back(std::move(matrix[index][position]));
        table.Add({table.keys, std::move(values)});
    }
    return table;
}

TSVData TSVData::GetDataFromTSVFile(const std::filesystem::path& filePath, int descriptorRowNumber) {
    return GetDataFromTSVText(Engine::Files::ReadAllText(filePath), descriptorRowNumber);
}

const TSVData::Row* TSVData::FindRow(const std::function<bool(const Row&)>& predicate) const {
    // The pointer leads into the vector of rows, so a later Add may invalidate it.
    const auto row = std::ranges::find_if(rows, predicate);
    return row != rows.end() ? &*row : nullptr;
}

std::string TSVData::GetDebugString() const {
    std::string text = fmt::format("{}\n", fmt::join(*keys, "\t"));
    for (const Row& row : rows)
        text += row.DebugValsString() + '\n';
    return text;
}

} // namespace Havlo::TableImport
