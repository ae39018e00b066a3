/*
 * Runs single HTTP exchanges on libcurl's multi interface. A `Transfer` checks and routes its
 * address, sets up its easy handle and joins the pool; `TransferPool::work` then drives the
 * handles, and curl hands the reply to the static receivers through the `this` pointer stored in
 * the handle. The end of an exchange is noted in `result_`, which both the constructor and the
 * pool can set. Redirects are not followed inside curl: `redirection` describes the next request,
 * and the caller starts a new transfer for it.
 */
#include "desktop/web/transfer.hpp"

#include <algorithm>
#include <cctype>
#include <new>

#include <fmt/format.h>

#include "desktop/web/curl_web.hpp"

namespace desktop {
namespace {

constexpr std::string_view servicesHost = "services.localhost";
constexpr long receiveBufferBytes = 256L << 10;

// What decides whether two addresses belong to the same server; the path plays no part.
struct Origin {
    std::string scheme;
    std::string host;
    std::string port;

    bool operator==(const Origin&) const = default;
};

std::string partOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return {};
    std::string result = text;
    curl_free(text);
    for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

/// Empty for an address that does not parse.
Origin originOf(const std::string& address) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return {};
    return {partOf(url.get(), CURLUPART_SCHEME), partOf(url.get(), CURLUPART_HOST),
            partOf(url.get(), CURLUPART_PORT)};
}

// Compares names without looking them up. It expects the small letters that `partOf` gives, and
// the brackets that curl keeps around an IPv6 host.
bool isLoopback(std::string_view host) {
    return host == servicesHost || host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

// The type is deduced because `Transfer::List` is private.
template <typename List>
void append(List& list, const std::string& line) {
    curl_slist* longer = curl_slist_append(list.get(), line.c_str());
    if (!longer) throw std::bad_alloc();
    // Curl returns the same head for a list that has one already. Resetting to that pointer would
    // free the list while it is in use, so only the first line sets it.
    if (!list) list.reset(longer);
}

}  // namespace

TransferPool::TransferPool() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

TransferPool::~TransferPool() {
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void TransferPool::work() {
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // This is what makes `finished` true. The pointer was stored by `describe`, so a transfer
        // has to stay at one address.
        static_cast<Transfer*>(transfer)->result_ = message->data.result;
    }
}

// Returns sooner when a socket has something to do. Without any sockets it still waits, so a loop
// around it does not spin.
void TransferPool::waitForActivity(engine::Millis atMost) {
    curl_multi_poll(multi_, nullptr, 0, static_cast<int>(atMost.count()), nullptr);
}

Transfer::Transfer(TransferPool& pool, const engine::WebRequest& request, const Routing& routing)
    : multi_(pool.multi_), easy_(curl_easy_init()) {
    // The handle joins the pool last, when it is fully set up. `route` comes before `describe`
    // because it may add a header, and `describe` hands the list to curl.
    const bool started = easy_ && route(request.url, routing) && describe(request) &&
                         curl_multi_add_handle(multi_, easy_) == CURLM_OK;
    // A transfer that could not start counts as finished but not complete, so nobody waits for it.
    if (!started) result_ = CURLE_FAILED_INIT;
}

// The handle goes before the header and connection lists, which curl uses without copying; as
// members they are freed after this body.
Transfer::~Transfer() {
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
}

bool Transfer::route(const std::string& url, const Routing& routing) {
    const Origin origin = originOf(url);
    // An address that does not parse has an empty scheme and is refused here as well.
    if (origin.scheme != "http" && origin.scheme != "https") return false;
    if (routing.loopbackOnly && !isLoopback(origin.host)) return false;

    curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
    // A proxy from the environment would take these for its own machine's.
    if (isLoopback(origin.host)) curl_easy_setopt(easy_, CURLOPT_PROXY, "");
    if (origin.host == servicesHost) {
        append(connectTo_, fmt::format("::127.0.0.1:{}", routing.servicesPort));
        curl_easy_setopt(easy_, CURLOPT_CONNECT_TO, connectTo_.get());
        append(headers_, "X-Request-Id: " + routing.requestId);
    }
    return true;
}

bool Transfer::describe(const engine::WebRequest& request) {
    for (const auto& [name, value] : request.headers) {
        const std::string line = name + ": " + value;
        // A line break inside a value would start another header line, so the whole request is
        // refused.
        if (line.find_first_of("\r\n") != std::string::npos) return false;
        append(headers_, line);
    }
    if (request.method == engine::WebRequest::Method::Post) {
        // The size must be set before the copy is made. Otherwise curl would measure the body as a
        // C string and stop at its first zero byte.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        // Left to itself, curl would call the body a form and ask leave to send it.
        if (!request.headers.contains("Content-Type")) append(headers_, "Content-Type:");
        append(headers_, "Expect:");
    }
    // Set only now that the list is complete, because the first line added changes its head from
    // null.
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_.get());
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_BUFFERSIZE, receiveBufferBytes);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &Transfer::receiveHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    return true;
}

std::size_t Transfer::receive(char* bytes, std::size_t size, std::size_t count, void* self) {
    std::string& body = static_cast<Transfer*>(self)->body_;
    const std::size_t length = size * count;
    // Taking fewer bytes than were offered makes curl end the transfer with an error. A body of
    // exactly 32 MiB still passes; one more byte does not.
    if (body.size() + length > CurlWeb::maxReplyBytes) return 0;
    body.append(bytes, length);
    return length;
}

std::size_t Transfer::receiveHeader(char* bytes, std::size_t size, std::size_t count, void* self) {
    const std::string_view line(bytes, size * count);
    // An exchange can bring several status lines, such as an interim 100 before the 200; the last
    // one stays.
    if (line.starts_with("HTTP/")) {
        static_cast<Transfer*>(self)->statusLine_ = line.substr(0, line.find_first_of("\r\n"));
    }
    return line.size();
}

// Gives 0 as long as no server has answered.
int Transfer::status() const {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    return status >= 100 ? static_cast<int>(status) : 0;
}

engine::WebProgress Transfer::progress() const {
    curl_off_t expected = 0;
    curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    // Curl reports -1 for an unknown length, which becomes 0 here.
    return {static_cast<std::int64_t>(body_.size()), std::max<std::int64_t>(expected, 0)};
}

std::optional<engine::WebRequest> Transfer::redirection(const engine::WebRequest& request) const {
    char* location = nullptr;
    // The text belongs to the handle and is gone with this transfer, so it is copied into `next`.
    if (complete()) curl_easy_getinfo(easy_, CURLINFO_REDIRECT_URL, &location);
    if (!location) return std::nullopt;

    engine::WebRequest next = request;
    next.url = location;
    // Headers may carry a key that is meant for the first server alone.
    if (originOf(next.url) != originOf(request.url)) next.headers.clear();
    // A POST answered with 307 is sent again with its body; after a 302 it becomes a GET, for
    // which `describe` sends no body.
    const bool keepsMethod = status() == 307 || status() == 308;
    if (!keepsMethod) next.method = engine::WebRequest::Method::Get;
    return next;
}

}  // namespace desktop
