#pragma once

#include "utility/Prelude.h"
#include "utility/serialization/Archive.h"

#include <string>

namespace Havlo::TableImport {

/// What a deployment decides. The host hands it to the application as a service.
struct ToolSettings {
    /// Each may end in a port.
    std::string tokenHost;
    std::string exportHost;
    std::string sampleDocumentId;
    /// The certificates to trust in place of the system's.
    std::string caFile;
    float requestTimeoutSeconds = 30.f;

    /// These two are never in a file.
    std::string keyPassword;
    bool networkReachable = true;

    void Describe(Archive& archive) {
        archive.Field("tokenHost", tokenHost);
        archive.Field("exportHost", exportHost);
        archive.Field("sampleDocumentId", sampleDocumentId);
        archive.Field("caFile", caFile);
        archive.Field("requestTimeoutSeconds", requestTimeoutSeconds);
    }
};

} // namespace Havlo::TableImport
