/// Web requests over http and https.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/owner.hpp"
#include "engine/device/file_ref.hpp"

namespace engine {

struct WebProgress {
    std::int64_t bytesTransferred = 0;
    std::int64_t bytesExpected = 0;  ///< 0 when the server did not say.
};

struct WebRequest {
    enum class Method { Get, Post };

    std::string url;
    Method method = Method::Get;
    std::map<std::string, std::string> headers;
    std::string body;
    Millis timeout = 30s;  ///< For the whole exchange, on the scheduler's clock.
    /// The file appears, replacing any earlier one, only when the reply is complete and its status is 2xx.
    std::optional<FileRef> saveTo;
    std::function<void(const WebProgress&)> onProgress;
};

struct WebReply {
    /// No complete reply, a status other than 2xx, or a file that could not be saved.
    bool isError = true;
    bool timedOut = false;
    int status = 0;    ///< 0 when the server did not answer.
    std::string body;  ///< Empty when it went into a file.
    std::int64_t bytesTransferred = 0;
    std::string statusLine;  ///< "HTTP/1.1 200 OK"
};

class Web {
public:
    using Listener = std::function<void(const WebReply&)>;

    virtual ~Web() = default;

    /// Callbacks come from the loop, never inside the call. A cancelled request saves nothing.
    virtual Task request(const Owner& owner, WebRequest request, Listener done = {}) = 0;

    /// Holds up the whole app until the reply or the time-out.
    virtual WebReply requestBlocking(const WebRequest& request) = 0;
};

}  // namespace engine
