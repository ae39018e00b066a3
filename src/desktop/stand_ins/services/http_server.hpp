/// Answers HTTP on a free loopback port, each request on a thread of its own.
#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "desktop/stand_ins/services/exchange.hpp"

namespace httplib {
class Server;
}

namespace desktop {

class HttpServer {
public:
    using Handler = std::function<ServiceReply(const ServiceRequest&)>;

    /// Throws std::runtime_error when no port can be had.
    explicit HttpServer(Handler handler);
    /// Waits for the handlers that are running.
    ~HttpServer();

    int port() const { return port_; }

private:
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread listener_;
};

}  // namespace desktop
