/*
 * Runs one import from the command line. Main reads the options, and Import builds the
 * application, provides its services, adds an ImportRun node and lets the application run until it
 * returns. The exit code tells whether the run succeeded; a standard exception that reaches Main
 * is logged and counts as failure.
 */
#include "engine/storage/DataFolder.h"
#include "table_import/ImportRun.h"
#include "table_import/cache/TSVManager.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>

namespace Havlo::TableImport {
namespace {

constexpr const char* PasswordVariable = "TABLE_IMPORT_KEY_PASSWORD";

/// Flushed, so that progress also shows through a pipe.
void PrintLine(const std::string& line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

bool Import(Application::Settings folders, const std::vector<std::string>& sheets, bool clearCache) {
    if (folders.dataFolder.empty())
        folders.dataFolder = DefaultDataFolder("KestrunTableImport");
    // The cache path used below is derived from the current application, so this has to come
    // first.
    Application app(std::move(folders));

    const char* password = std::getenv(PasswordVariable);
    ImportRun::ProvideServices(app, password ? password : "");
    // This happens before a TSVManager is made, because making one loads the list, and a malformed
    // stored list would throw. The folder is tested since clearing a missing one throws.
    if (clearCache && std::filesystem::exists(TSVManager::ExternalTSVPath()))
        TSVManager::DeleteCachedFiles();

    PrintLine("Cache: " + TSVManager::ExternalTSVPath());
    const auto& run = World::Current().Lasting().AddChild("Run").Add<ImportRun>(sheets, PrintLine);
    app.Run();
    return run.Succeeded();
}

int Main(int argc, char** argv) {
    Application::Settings folders;
    std::vector<std::string> sheets;
    bool clearCache = false;

    CLI::App options("Downloads spreadsheets as TSV files, signed in as a service account.", "table_import");
    options.footer(fmt::format("The key file's password is read from the environment variable {}.", PasswordVariable));
    options.add_option("project", folders.resourceFolder, "A folder laid out like tools/table_import/project")
        ->required()
        ->check(CLI::ExistingDirectory);
    options.add_option("sheets", sheets, "The sheets to download; all of the list by default");
    options.add_option("--data-dir", folders.dataFolder, "Where the cache and the sign-in are kept");
    options.add_flag("--clear-cache", clearCache, "First delete the cached sheets and the cached copy of their list");

    try {
        options.parse(argc, argv);
        return Import(std::move(folders), sheets, clearCache) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::Success& help) {
        // A request for help ends here with code 0. CLI::Success is also a `std::exception`, so
        // this handler has to stand before the general one.
        return options.exit(help);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}

} // namespace
} // namespace Havlo::TableImport

int main(int argc, char** argv) {
    return Havlo::TableImport::Main(argc, argv);
}
