/*
 * Answers token and export requests over a loopback HTTPS server, so that a client can go through
 * a whole sign-in and download. One RSA key, made in the constructor, is both handed out by
 * KeyFile and used by SignIn to check signatures. A good signature earns the fixed Token, which
 * Export demands before it gives a queued reply or a stored sheet. One mutex guards the sheets and
 * the queue, which tests fill while handlers read.
 */
#include "table_import/SheetService.h"

#include "table_import/auth/JWT.h"

#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>

namespace {

const unsigned char* Bytes(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

SheetService::SheetService() : key(EVP_RSA_gen(1024), EVP_PKEY_free) {
    server.Handle(TokenPath, [this](const auto& request) { return SignIn(request); });
    server.Handle(ExportPath, [this](const auto& request) { return Export(request); });
}

std::string SheetService::KeyFile() const {
    // The container holds the key alone, without a certificate, and the zeros leave algorithms and
    // iteration counts to OpenSSL's defaults.
    const std::shared_ptr<PKCS12> container(PKCS12_create(Password, "key", key.get(), nullptr, nullptr, 0, 0, 0, 0, 0),
                                            PKCS12_free);
    // With a null target i2d_PKCS12 only returns the length. The second call advances the pointer
    // it is given, hence the separate cursor.
    std::string bytes(static_cast<std::size_t>(i2d_PKCS12(container.get(), nullptr)), '\0');
    auto* cursor = reinterpret_cast<unsigned char*>(bytes.data());
    i2d_PKCS12(container.get(), &cursor);
    return bytes;
}

std::string SheetService::Host() const {
    return server.Url().substr(std::string_view("https://").size());
}

int SheetService::CountRequests(std::string_view path) const {
    return static_cast<int>(std::ranges::count(server.Requests(), path, &LoopbackServer::Request::path));
}

void SheetService::SetSheet(const std::string& id, const std::string& gid, std::string text) {
    const std::scoped_lock locked(lock);
    sheets[id + '/' + gid] = std::move(text);
}

void SheetService::QueueExportReply(LoopbackServer::Reply reply) {
    const std::scoped_lock locked(lock);
    queuedReplies.push_back(std::move(reply));
}

LoopbackServer::Reply SheetService::SignIn(const LoopbackServer::Request& request) const {
    const std::string& assertion = request.parameters.at("assertion");
    // The signature covers everything before the last dot: "h.c.s" splits into the message "h.c"
    // and the signature "s".
    const std::string message = assertion.substr(0, assertion.rfind('.'));
    const std::string signature = Havlo::TableImport::JWT::DecodeFromBase64Url(assertion.substr(message.size() + 1));

    const std::shared_ptr<EVP_MD_CTX> verifier(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    EVP_DigestVerifyInit(verifier.get(), nullptr, EVP_sha256(), nullptr, key.get());
    if (request.parameters.at("grant_type") != "urn:ietf:params:oauth:grant-type:jwt-bearer" ||
        EVP_DigestVerify(verifier.get(), Bytes(signature), signature.size(), Bytes(message), message.size()) != 1)
        return {.status = 401};
    // A client that obeyed these five seconds would fail the tests that expect a token to last an
    // hour.
    return {.body = fmt::format(R"({{"access_token": "{}", "expires_in": 5}})", Token)};
}

LoopbackServer::Reply SheetService::Export(const LoopbackServer::Request& request) {
    const std::scoped_lock locked(lock);
    if (request.Header("Authorization") != std::string("Bearer ") + Token)
        return {.status = 401};
    // Queued replies come after the bearer check, so a refused request uses none up, but before
    // the sheet lookup, so they can replace a good answer.
    if (!queuedReplies.empty()) {
        auto reply = std::move(queuedReplies.front());
        queuedReplies.pop_front();
        return reply;
    }
    const auto sheet = sheets.find(request.parameters.at("id") + '/' + request.parameters.at("gid"));
    if (sheet == sheets.end() || request.parameters.at("exportFormat") != "tsv")
        return {.status = 404};
    return {.body = sheet->second};
}
