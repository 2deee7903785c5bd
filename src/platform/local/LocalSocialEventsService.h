/*
 * Lets activations through to the log only after Initialize has been answered with success. The
 * queue's answer sets the one flag that ActivateApp and IsInitialized read.
 */
#pragma once

#include "engine/app/Application.h"
#include "platform/ISocialEventsService.h"
#include "platform/local/AnswerQueue.h"
#include "platform/local/LocalAnalyticsService.h"

namespace Platform {

/// Keeps the activations on the device, as lines of a file in the data folder.
class LocalSocialEventsService final : public ISocialEventsService {
public:
    static constexpr std::string_view FileName = "social_events.jsonl";

    explicit LocalSocialEventsService(Engine::Application& app) : answers(app), log(app.DataFolder(), FileName) {}

    void Initialize(std::function<void()> done) override {
        // The flag is set before done runs, so done can already ask IsInitialized; it is called on
        // failure too.
        answers.Post("Initialize", [this, done = std::move(done)](bool works) {
            initialized = works;
            done();
        });
    }

    bool IsInitialized() const override { return initialized; }

    void ActivateApp() override {
        // An activation that comes too early is dropped, not kept for later.
        if (initialized)
            log.LogEvent({"activate_app"});
    }

    AnswerQueue answers;

private:
    LocalAnalyticsService log;
    bool initialized = false;
};

} // namespace Platform
