/*
 * Looks up one value of a request: a header by its lower-case name, or the first query parameter
 * with a given key.
 */
#include "desktop/stand_ins/services/exchange.hpp"

#include <sstream>

#include "engine/core/url.hpp"

namespace desktop {

std::string ServiceRequest::header(const std::string& name) const {
    const auto found = headers.find(name);
    return found == headers.end() ? std::string() : found->second;
}

std::string ServiceRequest::query(const std::string& key) const {
    const auto mark = target.find('?');
    if (mark == std::string::npos) return {};
    std::istringstream pairs(target.substr(mark + 1));
    for (std::string pair; std::getline(pairs, pair, '&');) {
        // The pairs are split before they are decoded, so a value may hold an encoded "&".
        if (pair.starts_with(key + "=")) return engine::percentDecode(pair.substr(key.size() + 1));
    }
    return {};
}

}  // namespace desktop
