// Reading and writing JSON text, kept apart because the library is slow to compile.
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/json.hpp"

namespace engine {
namespace {

/// Keeps the recursive copying, writing and freeing of a hostile document within the stack.
constexpr std::size_t maxDepth = 64;

/// Up to here a double holds every whole number.
constexpr double largestExactWhole = 0x1p53;

// Builds a `Json` from the parser's events. Containers still open wait in `open_`, the innermost
// last; a closed one is added to its parent, or becomes the root. A handler that returns false
// stops the parse.
class Builder final : public nlohmann::json::json_sax_t {
public:
    Json take() { return std::move(root_); }

    bool null() override { return add({}); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override { return add(value); }
    bool number_float(number_float_t value, const string_t&) override { return add(value); }
    bool string(string_t& value) override { return add(value); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Json::object()); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override {
        return false;
    }

    // Remembered until the value arrives, which may be only after a whole nested container has
    // closed.
    bool key(string_t& name) override {
        open_.back().nextKey = name;
        return true;
    }

private:
    struct Level {
        Json container;
        std::string nextKey;
    };

    bool open(Json container) {
        open_.push_back({std::move(container), {}});
        // Depth 64 is allowed; the 65th open container ends the parse.
        return open_.size() <= maxDepth;
    }

    bool close() {
        // Moved out and popped first, so that `add` sees the parent as the innermost level.
        Json container = std::move(open_.back().container);
        open_.pop_back();
        return add(std::move(container));
    }

    bool add(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
        } else if (Level& level = open_.back(); level.container.isArray()) {
            level.container.push(std::move(value));
        } else {
            // A null value leaves no member, and removes an earlier one with the same key; in
            // arrays nulls stay.
            level.container.set(std::move(level.nextKey), std::move(value));
        }
        return true;
    }

    std::vector<Level> open_;
    Json root_;
};

// Quotes and escapes through the library; `replace` puts U+FFFD in place of bad UTF-8, where the
// default handler would throw.
std::string textLiteral(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// By way of the integer, 5.0 becomes `5`. NaN and infinities fail the first test, and the library
// writes them as `null`.
std::string numberLiteral(double number) {
    const bool whole = std::abs(number) <= largestExactWhole && number == std::trunc(number);
    return whole ? std::to_string(static_cast<std::int64_t>(number)) : nlohmann::json(number).dump();
}

void write(const Json& json, std::string& out) {
    if (json.isArray()) {
        out += '[';
        for (const Json& item : json.items()) {
            // The first element is known by its address, so a comma comes before the others only.
            if (&item != json.items().data()) out += ',';
            write(item, out);
        }
        out += ']';
    } else if (json.isObject()) {
        out += '{';
        for (const Json::Member& member : json.members()) {
            if (&member != json.members().data()) out += ',';
            out += textLiteral(member.first) + ':';
            write(member.second, out);
        }
        out += '}';
    } else if (const auto text = json.text()) {
        out += textLiteral(*text);
    } else if (const auto number = json.number()) {
        out += numberLiteral(*number);
    } else if (const auto flag = json.boolean()) {
        out += *flag ? "true" : "false";
    } else {
        out += "null";
    }
}

}  // namespace

// The library reports errors to the builder instead of throwing; text after the value also counts
// as an error. A half-built value is then dropped with the builder.
std::optional<Json> Json::parse(std::string_view text) {
    Builder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
    return std::optional<Json>(std::in_place, builder.take());
}

std::string Json::dump() const {
    std::string out;
    write(*this, out);
    return out;
}

}  // namespace engine
