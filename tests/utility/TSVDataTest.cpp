/*
 * Checks how tables are read from tab-separated text and files: which line heads the table, which
 * columns and rows are kept, and which texts throw.
 */
#include "utility/tsv/TSVData.h"

#include "engine/storage/Files.h"
#include "support/engine/TempFolder.h"

#include <gmock/gmock.h>

namespace Havlo::TableImport {
namespace {

TEST(TSVData, ChoosesColumnsAndRows) {
    // Header names are trimmed while cells keep their spaces. The markers count only in capitals
    // at the start of a line, and a lone carriage return does not end one.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"title\t\r\nid\tv\r\n1\ta\r\n#IGNORE\t\r\n2\tb\r\n#EOF\t\r\n3\tc", -1, "id\tv\n1, a\n2, b\n"},
        {"id\t name \t\tid\tname\n1\t 2 \t3\t4\t5\t6", 1, "id\tname\n1,  2 \n"},
        {"title\nid\tv\n1\ta", -1, "id\n1\n"},
        {"id\n#ignore\n #EOF\na\rb\n", 1, "id\n#ignore\n #EOF\na\rb\n\n"},
        {"a\tb\nid\tv", -1, "\n"},
        {"", -1, "\n"},
    };
    for (const auto& [text, headerLine, expected] : cases)
        EXPECT_EQ(TSVData::GetDataFromTSVText(text, headerLine).GetDebugString(), expected) << text;
}

TEST(TSVData, ShortLinesAndImpossibleHeadersFail) {
    // The final line break leaves an empty last line, which is too short for two columns.
    EXPECT_THROW(TSVData::GetDataFromTSVText("id\tv\n1\ta\n", 1), std::out_of_range);
    EXPECT_THROW(TSVData::GetDataFromTSVText("id\tv\n#EOF\t\nshort", 1), std::out_of_range);
    EXPECT_THROW(TSVData::GetDataFromTSVText("id\n1", 0), std::out_of_range);
}

TEST(TSVData, AFileLosesItsByteOrderMarkAndARowOutlivesItsTable) {
    const TempFolder folder;
    EXPECT_THROW(TSVData::GetDataFromTSVFile(folder / "sheet"), std::system_error);
    ASSERT_FALSE(Files::Replace(folder / "sheet", "\xEF\xBB\xBFid\tv\n1\ta"));

    // The table is a temporary, gone after this statement, so the row must keep what it needs.
    const TSVData::Row row = TSVData::GetDataFromTSVFile(folder / "sheet", 1)[0];
    EXPECT_EQ(row["id"], "1");
    EXPECT_EQ(row.ToDebugString(), "{\n\tid: 1\n\tv: a\n}");
    EXPECT_EQ(row.TryGetValue("ID"), nullptr);
    EXPECT_THROW(row["ID"], std::out_of_range);
}

} // namespace
} // namespace Havlo::TableImport
