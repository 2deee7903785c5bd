#include "table_import/ImportRun.h"

#include "engine/net/CurlHttpClient.h"
#include "table_import/auth/AuthManager.h"
#include "table_import/auth/CredentialStore.h"
#include "table_import/base/Environment.h"
#include "table_import/base/ToolSettings.h"
#include "table_import/cache/TSVManager.h"
#include "utility/serialization/Json.h"

#include <algorithm>
#include <stdexcept>

namespace Havlo::TableImport {
namespace {

/// On one line, and without the server's answer, which could hold a secret.
std::string SignInProblem() {
    std::string reason = AuthManager::Instance()->AuthFailureReason();
    if (reason.starts_with(AuthManager::NoTokenReturned))
        return "No token returned";
    std::ranges::replace(reason, '\n', ' ');
    return reason;
}

} // namespace

void ImportRun::ProvideServices(Application& app, std::string keyPassword) {
    auto& settings = app.Provide<ToolSettings>(std::make_unique<ToolSettings>());
    const auto text = Environment::LoadResource("settings");
    if (!text)
        throw std::runtime_error("There is no settings.json in " + Environment::DataPath());
    if (const auto result = FromJson(*text, settings, ReadMode::Strict); !result)
        throw std::runtime_error("settings.json: " + result.Message());
    settings.keyPassword = std::move(keyPassword);

    app.Provide<CredentialStore>(std::make_unique<CredentialStore>(app.DataFolder()));
    app.Provide<IHttpClient>(std::make_unique<CurlHttpClient>(app));
}

ImportRun::ImportRun(const std::vector<std::string>& sheets, Print print) : print(std::move(print)) {
    if (sheets.empty())
        downloader.QueueAll();
    for (const std::string& name : sheets) {
        downloader.QueueFile(name);
        if (!downloader.ContainsFile(name))
            throw std::runtime_error("The list has no sheet named " + name);
    }
    sheetCount = downloader.QueuedFileCount();
    downloader.Resume();
}

void ImportRun::OnUpdate() {
    downloader.Update(static_cast<float>(Time::UnscaledDeltaTime()));
    while (reported < downloader.FinishedFiles().size())
        Report(downloader.FinishedFiles()[reported++]);
    if (!downloader.IsActive())
        Application::Current().Quit();
}

void ImportRun::Report(const AutoDownloader::FinishedFile& file) {
    std::string outcome = file.result;
    if (file.result == AutoDownloader::FinishedFile::Success) {
        try {
            outcome = fmt::format("{} rows", TSVManager::Instance()->LoadTSV(file.name).value().Count());
        } catch (const std::exception& error) {
            outcome = fmt::format("Error - {}", error.what());
            succeeded = false;
        }
    } else {
        succeeded = false;
        if (const std::string problem = SignInProblem(); !problem.empty())
            outcome += fmt::format(" ({})", problem);
    }
    print(fmt::format("[{}/{}] {}: {}", reported, sheetCount, file.name, outcome));
}

} // namespace Havlo::TableImport
