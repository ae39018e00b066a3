/// The usual replies of the local services: one function for each, and what they share.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/stand_ins/services/exchange.hpp"

namespace engine {
class Files;
class Json;
}  // namespace engine

namespace desktop::services {

/// A request as a service sees it.
struct Call {
    const ServiceRequest& request;
    const engine::Files& files;
    std::vector<std::string> path;  ///< The decoded segments, the service's name first.

    /// Whether the path is these segments, where "*" stands for any one.
    bool is(std::initializer_list<std::string_view> pattern) const;
    bool startsWith(std::initializer_list<std::string_view> pattern) const;
    /// A segment in lower case, as a country or a language; empty where the path is shorter.
    std::string code(std::size_t segment) const;
};

ServiceReply usualReply(const ServiceRequest& request, const engine::Files& files);

ServiceReply abTesting(const Call& call);
ServiceReply avatars(const Call& call);
ServiceReply catalogue(const Call& call);
ServiceReply maker(const Call& call);
ServiceReply pages(const Call& call);
ServiceReply probe(const Call& call);
ServiceReply reporting(const Call& call);
ServiceReply speedTest(const Call& call);

ServiceReply jsonReply(const engine::Json& json);
ServiceReply errorReply(int status, std::string_view reason);
ServiceReply notFound();
/// A file below stand_ins/ in the resources. Every segment must be a plain name.
ServiceReply fileReply(const engine::Files& files, const std::vector<std::string>& path);

}  // namespace desktop::services
