#pragma once

#include "engine/events/Subscription.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Application;
}

namespace Platform {

/// Makes a local provider answer as a real service would: exactly once, in a later frame, on the main thread. A
/// provider holds one as its public member `answers`, through which a test makes it fail or stall.
///
///     answers.Post("Fetch", [this, done](bool works) { done(works && ReadFile()); });
class AnswerQueue {
public:
    enum class Behaviour { Work, Fail, Stall };

    /// Does the job and calls back, or only calls back with a failure if `works` is false.
    using Answer = std::function<void(bool works)>;

    explicit AnswerQueue(Engine::Application& app);
    AnswerQueue(const AnswerQueue&) = delete;
    AnswerQueue& operator=(const AnswerQueue&) = delete;

    /// `request` is the name of the interface's method. What is unanswered when the queue dies stays so.
    void Post(std::string_view request, Answer answer);

    /// For every request, those that wait included. A stalled one is answered once the behaviour changes.
    void SetBehaviour(Behaviour behaviour);
    /// For the requests of one name.
    void SetBehaviour(std::string_view request, Behaviour behaviour);

    bool IsIdle() const { return waiting.empty(); }

private:
    struct Waiting {
        std::string request;
        Answer answer;
        std::int64_t frame = 0;
    };

    Behaviour BehaviourOf(const std::string& request) const;
    void Deliver();

    std::vector<Waiting> waiting;
    Behaviour usual = Behaviour::Work;
    std::map<std::string, Behaviour> exceptions;
    Engine::Subscription eachFrame;
};

} // namespace Platform
