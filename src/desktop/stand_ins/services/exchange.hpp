/// A request to the local services, and their reply.
#pragma once

#include <map>
#include <string>

namespace desktop {

struct ServiceRequest {
    std::string method;
    std::string target;  ///< As sent, still percent-encoded and with its query: "/probe/?a=1".
    std::map<std::string, std::string> headers;  ///< Under names in lower case.
    std::string body;

    /// Empty when absent.
    std::string header(const std::string& name) const;
    std::string query(const std::string& key) const;
};

struct ServiceReply {
    enum class Delivery {
        Whole,
        CutShort,  ///< The connection ends half-way through the body.
        Broken,    ///< Nothing that a client could take for a reply.
    };

    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::map<std::string, std::string> headers;
    Delivery delivery = Delivery::Whole;
};

}  // namespace desktop
