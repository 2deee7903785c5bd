/*
 * Answers sign-in and progress requests through the queue and keeps no progress.
 */
#include "platform/local/LocalGameServices.h"

namespace Platform {

void LocalGameServices::SignIn(std::function<void(SignInStatus)> done) {
    answers.Post("SignIn", [this, done = std::move(done)](bool works) {
        // Activate counts if it comes before the answer, even after SignIn. A failed attempt also
        // ends an earlier sign-in.
        signedIn = works && activated;
        done(signedIn ? SignInStatus::Success : SignInStatus::InternalError);
    });
}

void LocalGameServices::ReportProgress(const std::string&, double, std::function<void(bool)> done) {
    answers.Post("ReportProgress", std::move(done));
}

} // namespace Platform
