/// Turns the short font keys of the screens and layouts into the platform's font names.
#pragma once

#include <string>
#include <string_view>

namespace game {

struct Config;

class FontDistributor {
public:
    explicit FontDistributor(const Config& config) : config_(config) {}

    /// The keys are "cb" (condensed bold), "m" (medium), "h" (demi-bold), "b" and "prem" (bold).
    /// Any other gives the default font.
    std::string getFont(std::string_view key) const;

private:
    const Config& config_;
};

}  // namespace game
