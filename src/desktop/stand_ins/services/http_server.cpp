#include "desktop/stand_ins/services/http_server.hpp"

#include <httplib.h>
#include <sys/socket.h>

#include <cctype>
#include <future>
#include <list>
#include <stdexcept>

namespace desktop {
namespace {

/// httplib cannot hang up on a request, but no client accepts a status line with this code.
constexpr int invalidStatus = 0;

/// A fixed pool would be slow to start, and replies that are held back would use it up.
class ThreadPerConnection final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override {
        running_.remove_if([](const auto& connection) {
            return connection.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        running_.push_back(std::async(std::launch::async, std::move(serve)));
    }

    void shutdown() override { running_.clear(); }

private:
    std::list<std::future<void>> running_;
};

ServiceRequest convert(const httplib::Request& request) {
    ServiceRequest result{.method = request.method, .target = request.target, .body = request.body};
    for (const auto& [sentName, value] : request.headers) {
        std::string name = sentName;
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        result.headers[name] = value;
    }
    return result;
}

void deliver(const ServiceReply& reply, httplib::Response& response) {
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    switch (reply.delivery) {
        case ServiceReply::Delivery::Whole:
            response.set_content(reply.body, reply.contentType);
            break;
        case ServiceReply::Delivery::CutShort:
            response.set_content_provider(
                std::max<std::size_t>(reply.body.size(), 1), reply.contentType,
                [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                    sink.write(body.data(), body.size() / 2);
                    return false;
                });
            break;
        case ServiceReply::Delivery::Broken:
            response.status = invalidStatus;
            break;
    }
}

}  // namespace

HttpServer::HttpServer(Handler handler) : server_(std::make_unique<httplib::Server>()) {
    const auto handle = [handler = std::move(handler)](const auto& request, auto& response) {
        deliver(handler(convert(request)), response);
    };
    server_->Get(".*", handle).Post(".*", handle);
    server_->new_task_queue = [] { return new ThreadPerConnection; };
    server_->set_tcp_nodelay(true);
    // An idle connection would hold up the stop.
    server_->set_keep_alive_max_count(1);

    // This also replaces the default options, which would let two servers share one port.
    const auto listening = std::make_shared<socket_t>();
    server_->set_socket_options([listening](socket_t socket) { *listening = socket; });
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("cannot open a loopback port for the local services");
    // httplib queues five connections, and the sixth of a burst would retry a second later.
    ::listen(*listening, SOMAXCONN);

    listener_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop that came before this would be lost.
    while (!server_->is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
    server_->stop();
    listener_.join();
}

}  // namespace desktop
