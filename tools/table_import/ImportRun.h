#pragma once

#include "table_import/AutoDownloader.h"

#include <functional>
#include <string>
#include <vector>

namespace Havlo::TableImport {

/// One run of the program: downloads the sheets, tells how each went, and quits the application.
class ImportRun final : public Component {
public:
    using Print = std::function<void(const std::string& line)>;

    /// Gives the application the services that the tool needs, from its project and data folders. Throws
    /// `std::runtime_error` when the project's settings cannot be read.
    static void ProvideServices(Application& app, std::string keyPassword);

    /// With no names it takes every sheet. Throws when the list of sheets is unreadable or lacks a name.
    ImportRun(const std::vector<std::string>& sheets, Print print);

    bool Succeeded() const { return succeeded; }

private:
    void OnUpdate() override;
    void Report(const AutoDownloader::FinishedFile& file);

    AutoDownloader downloader;
    Print print;
    int sheetCount = 0;
    std::size_t reported = 0;
    bool succeeded = true;
};

} // namespace Havlo::TableImport
