#pragma once

#include "support/engine/LoopbackServer.h"

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>

struct evp_pkey_st;

/// A spreadsheet service over real HTTPS, with a throwaway account key. It checks signatures and bearers.
class SheetService {
public:
    static constexpr const char* Password = "throwaway";
    static constexpr const char* Token = "secret-token";

    SheetService();

    /// The account's PKCS #12 container.
    std::string KeyFile() const;
    std::string Host() const;
    int CountRequests(std::string_view path) const;

    void SetSheet(const std::string& id, const std::string& gid, std::string text);
    /// Given in place of the next export.
    void QueueExportReply(LoopbackServer::Reply reply);

    static constexpr const char* TokenPath = "/oauth2/v3/token";
    static constexpr const char* ExportPath = "/spreadsheets/export";

private:
    LoopbackServer::Reply SignIn(const LoopbackServer::Request& request) const;
    LoopbackServer::Reply Export(const LoopbackServer::Request& request);

    std::shared_ptr<evp_pkey_st> key;
    std::mutex lock;
    std::map<std::string, std::string> sheets;
    std::deque<LoopbackServer::Reply> queuedReplies;

public:
    // Last, so that its threads end before what they use.
    LoopbackServer server{LoopbackServer::Scheme::Https};
};
