/// One exchange with one server. A redirect is a new transfer, so that every address meets the same rules.
#pragma once

#include <curl/curl.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/device/web.hpp"

namespace desktop {

/// Runs any number of transfers side by side, and must outlive them.
class TransferPool {
public:
    TransferPool();
    TransferPool(const TransferPool&) = delete;
    TransferPool& operator=(const TransferPool&) = delete;
    ~TransferPool();

    /// Does whatever can be done without waiting.
    void work();
    void waitForActivity(engine::Millis atMost);

private:
    friend class Transfer;
    CURLM* multi_;
};

class Transfer {
public:
    struct Routing {
        int servicesPort = 0;
        bool loopbackOnly = false;
        std::string requestId;  ///< Told to the local services alone.
    };

    /// An address that is not allowed gives a transfer that is finished and not complete.
    Transfer(TransferPool& pool, const engine::WebRequest& request, const Routing& routing);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    bool finished() const { return result_.has_value(); }
    bool complete() const { return result_ == CURLE_OK; }
    int status() const;
    const std::string& statusLine() const { return statusLine_; }
    engine::WebProgress progress() const;
    std::string takeBody() { return std::move(body_); }

    /// What to ask next, when the server answered `request` by pointing elsewhere.
    std::optional<engine::WebRequest> redirection(const engine::WebRequest& request) const;

private:
    friend class TransferPool;
    using List = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

    static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* self);
    static std::size_t receiveHeader(char* bytes, std::size_t size, std::size_t count, void* self);
    bool route(const std::string& url, const Routing& routing);
    bool describe(const engine::WebRequest& request);

    CURLM* multi_;
    List headers_{nullptr, curl_slist_free_all};
    List connectTo_{nullptr, curl_slist_free_all};
    CURL* easy_;
    std::optional<CURLcode> result_;
    std::string statusLine_;
    std::string body_;
};

}  // namespace desktop
