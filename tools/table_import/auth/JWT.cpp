#include "table_import/auth/JWT.h"

#include "table_import/base/ToolSettings.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Havlo::TableImport {
namespace {

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;
using Container = Owned<PKCS12, PKCS12_free>;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;

// OpenSSL's bytes are unsigned.
const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

Container LoadCertificate(std::string_view certData) {
    if (certData.empty())
        throw std::runtime_error("The key file is missing");
    const unsigned char* cursor = Bytes(certData);
    Container container(d2i_PKCS12(nullptr, &cursor, static_cast<long>(certData.size())));
    if (!container)
        throw std::runtime_error("The key file is no PKCS #12 container");
    return container;
}

Key GetKey(PKCS12& container) {
    // Older key files use ciphers that only this provider still has.
    const Owned<OSSL_PROVIDER, OSSL_PROVIDER_unload> legacy(OSSL_PROVIDER_try_load(nullptr, "legacy", 1));

    EVP_PKEY* privateKey = nullptr;
    X509* certificate = nullptr;
    if (!PKCS12_parse(&container, Service<ToolSettings>().keyPassword.c_str(), &privateKey, &certificate, nullptr))
        throw std::runtime_error("The password does not open the key file");
    X509_free(certificate);

    Key key(privateKey);
    if (!key || !EVP_PKEY_is_a(key.get(), "RSA"))
        throw std::runtime_error("The key file holds no private RSA key");
    return key;
}

} // namespace

JWT::JWT(std::string user, std::string scope, std::string aud, std::int64_t startSeconds, std::int64_t expireSeconds)
    : user(std::move(user)),
      scope(std::move(scope)),
      aud(std::move(aud)),
      issueSeconds(startSeconds),
      expireSeconds(expireSeconds) {}

JWT& JWT::SetUser(std::string value) {
    user = std::move(value);
    return *this;
}

JWT& JWT::SetScope(std::string value) {
    scope = std::move(value);
    return *this;
}

JWT& JWT::SetIssueSeconds(std::int64_t value) {
    issueSeconds = value;
    return *this;
}

JWT& JWT::SetCertData(std::string bytes) {
    certData = std::move(bytes);
    return *this;
}

std::string JWT::Get() const {
    const std::string header = EncodeToBase64Url(Header);
    const std::string claim = EncodeToBase64Url(GetClaimJson());
    return fmt::format("{}.{}.{}", header, claim, EncodeToBase64Url(GetSignature(header, claim)));
}

std::string JWT::GetClaimJson() const {
    const nlohmann::ordered_json claims{
        {"iss", user}, {"scope", scope}, {"aud", aud}, {"exp", issueSeconds + expireSeconds}, {"iat", issueSeconds}};
    return claims.dump();
}

std::string JWT::GetSignature(std::string_view base64Header, std::string_view base64Claim) const {
    const Key key = GetKey(*LoadCertificate(certData));
    const std::string message = fmt::format("{}.{}", base64Header, base64Claim);

    auto length = static_cast<std::size_t>(EVP_PKEY_get_size(key.get()));
    std::string signature(length, '\0');
    const Owned<EVP_MD_CTX, EVP_MD_CTX_free> signer(EVP_MD_CTX_new());
    if (EVP_DigestSignInit(signer.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1 ||
        EVP_DigestSign(signer.get(), WritableBytes(signature), &length, Bytes(message), message.size()) != 1)
        throw std::runtime_error("The key cannot sign");
    signature.resize(length);
    return signature;
}

std::string JWT::EncodeToBase64Url(std::string_view bytes) {
    // OpenSSL writes a closing zero as well.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    const int length = EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    std::erase(text, '=');
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

std::string JWT::DecodeFromBase64Url(std::string_view text) {
    std::string standard(text.substr(0, text.find_last_not_of('=') + 1));
    const std::size_t length = standard.size() * 3 / 4;
    std::ranges::replace(standard, '-', '+');
    std::ranges::replace(standard, '_', '/');
    standard.resize((standard.size() + 3) / 4 * 4, '=');

    std::string bytes(standard.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(WritableBytes(bytes), Bytes(standard), static_cast<int>(standard.size())) < 0)
        throw std::invalid_argument("The text is not Base64");
    bytes.resize(length);
    return bytes;
}

} // namespace Havlo::TableImport
