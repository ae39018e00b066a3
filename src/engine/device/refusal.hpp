/// Why the app cannot start, in a form that the device can put into the player's language.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An English pattern with a `{}` for each of its parts, such as a path or the system's reason, and those
/// parts. `what()` is the pattern filled in.
class Refusal : public std::runtime_error {
public:
    Refusal(std::string_view pattern, std::vector<std::string> parts);

    const std::string& pattern() const { return pattern_; }
    const std::vector<std::string>& parts() const { return parts_; }

    /// Another pattern, such as a translation, filled in with the same parts; `what()` when it does not fit
    /// them.
    std::string filledIn(std::string_view pattern) const;

private:
    std::string pattern_;
    std::vector<std::string> parts_;
};

}  // namespace engine
