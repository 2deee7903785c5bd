#pragma once

#include "platform/IConsentService.h"
#include "platform/local/AnswerQueue.h"

namespace Platform {

/// With the local providers nothing leaves the device, so no form is ever needed.
class LocalConsentService final : public IConsentService {
public:
    explicit LocalConsentService(Engine::Application& app) : answers(app) {}

    void UpdateConsentInformation(Done done) override { Answer("UpdateConsentInformation", std::move(done)); }
    void LoadAndShowFormIfRequired(Done done) override { Answer("LoadAndShowFormIfRequired", std::move(done)); }

    AnswerQueue answers;

private:
    void Answer(const std::string& request, Done done) {
        answers.Post(request, [request, done = std::move(done)](bool works) {
            done(works ? std::nullopt : std::optional(request + " failed"));
        });
    }
};

} // namespace Platform
