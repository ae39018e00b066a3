#include "engine/device/file_ref.hpp"

namespace engine {

bool isPlainName(std::string_view name) {
    // Leaves room for a prefix and a suffix within the 255 bytes that file systems allow.
    constexpr std::size_t maxLength = 100;
    constexpr std::string_view allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._-";
    return !name.empty() && name.size() <= maxLength && name.front() != '.' &&
           name.find_first_not_of(allowed) == std::string_view::npos;
}

}  // namespace engine
