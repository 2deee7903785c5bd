/*
 * Holds posted requests and answers them in a later frame, in the order they were posted. Post
 * stamps each entry with the current frame; Deliver, run in the Services phase, takes out the ones
 * that are due. How a request ends is looked up at delivery, not stored with it.
 */
#include "platform/local/AnswerQueue.h"

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace Platform {

AnswerQueue::AnswerQueue(Engine::Application& app)
    : eachFrame(app.On(Engine::FramePhase::Services).Subscribe([this] { Deliver(); })) {}

void AnswerQueue::Post(std::string_view request, Answer answer) {
    waiting.push_back({std::string(request), std::move(answer), Engine::Time::FrameCount()});
}

void AnswerQueue::SetBehaviour(Behaviour behaviour) {
    usual = behaviour;
    // Names set earlier lose their own behaviour here, so an exception has to be set after the
    // general one.
    exceptions.clear();
}

void AnswerQueue::SetBehaviour(std::string_view request, Behaviour behaviour) {
    exceptions[std::string(request)] = behaviour;
}

AnswerQueue::Behaviour AnswerQueue::BehaviourOf(const std::string& request) const {
    const auto exception = exceptions.find(request);
    return exception != exceptions.end() ? exception->second : usual;
}

void AnswerQueue::Deliver() {
    const auto isDue = [this](const Waiting& entry) {
        // A request posted in frame 10 is due from frame 11, so answers that keep posting cannot
        // hold the loop within one frame. A stalled entry is passed over and does not block those
        // behind it.
        return entry.frame < Engine::Time::FrameCount() && BehaviourOf(entry.request) != Behaviour::Stall;
    };
    // An answer may post the next request, so each is taken out before it runs.
    for (auto due = std::ranges::find_if(waiting, isDue); due != waiting.end();
         due = std::ranges::find_if(waiting, isDue)) {
        const Waiting entry = std::move(*due);
        waiting.erase(due);
        Engine::Guarded([&] { entry.answer(BehaviourOf(entry.request) == Behaviour::Work); });
    }
}

} // namespace Platform
