/*
 * Fills patterns through fmt at run time, keeping the parts so that another pattern can be filled
 * later.
 */
#include "engine/device/refusal.hpp"

#include <fmt/args.h>
#include <fmt/format.h>

#include <utility>

namespace engine {
namespace {

std::string fill(std::string_view pattern, const std::vector<std::string>& parts) {
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (const std::string& part : parts) arguments.push_back(part);
    return fmt::vformat(pattern, arguments);
}

}  // namespace

// The base is initialised first, so the parts are formatted before they are moved. A pattern that
// needs more parts than given throws fmt::format_error from here.
Refusal::Refusal(std::string_view pattern, std::vector<std::string> parts)
    : std::runtime_error(fill(pattern, parts)), pattern_(pattern), parts_(std::move(parts)) {}

std::string Refusal::filledIn(std::string_view pattern) const {
    try {
        return fill(pattern, parts_);
    } catch (const fmt::format_error&) {
        return what();
    }
}

}  // namespace engine
