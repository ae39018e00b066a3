/*
 * Holds a JSON value in a variant and answers reads of the wrong type with an empty result. Whole
 * numbers are cut from the double that numbers are stored as. An object keeps its members in
 * insertion order beside an index of their positions sorted by key. Lookups search the index, and
 * `set` is the one place that changes both, so they stay in step.
 */
#include "engine/core/json.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

template <typename Value, typename Variant>
std::optional<Value> valueIf(const Variant& variant) {
    const auto* value = std::get_if<Value>(&variant);
    return value ? std::optional(*value) : std::nullopt;
}

// Cuts toward zero and clamps: 3.9 gives 3, -3.9 gives -3, and 1e12 as an `int` gives its maximum.
// The range checks come before the cast, since casting a double outside the type's range is
// undefined.
template <typename Whole>
std::optional<Whole> cutToWhole(std::optional<double> number) {
    using Limits = std::numeric_limits<Whole>;
    if (!number || std::isnan(*number)) return std::nullopt;
    if (*number <= static_cast<double>(Limits::min())) return Limits::min();
    // The largest 64-bit value rounds up to 2^63 as a double, so `>=` is needed to keep 2^63
    // itself from the cast.
    if (*number >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Whole>(*number);
}

std::optional<double> numberIn(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    const char* end = text.data() + text.find_last_not_of(blanks) + 1;
    double number = 0;
    const auto [stop, error] = std::from_chars(text.data() + first, end, number);
    // The whole text must be the number, so "12px" is refused, and so is "inf", which `from_chars`
    // accepts.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

std::vector<std::uint32_t>::const_iterator Json::Object::lowerBound(std::string_view key) const {
    return std::lower_bound(
        byKey.begin(), byKey.end(), key,
        [this](std::uint32_t at, std::string_view wanted) { return members[at].first < wanted; });
}

// Walks both indexes by key, so insertion order does not matter to equality.
bool Json::Object::operator==(const Object& other) const {
    return std::ranges::equal(byKey, other.byKey, [&](std::uint32_t mine, std::uint32_t theirs) {
        return members[mine] == other.members[theirs];
    });
}

Json Json::array(Array items) {
    Json json;
    json.value_ = std::move(items);
    return json;
}

Json Json::object(Members members) {
    Json json;
    json.value_ = Object();
    // Goes through `set`, so a repeated key keeps its first place with its last value, and a null
    // after it removes it.
    for (Member& member : members) json.set(std::move(member.first), std::move(member.second));
    return json;
}

bool Json::isNull() const {
    return std::holds_alternative<std::monostate>(value_);
}

bool Json::isArray() const {
    return std::holds_alternative<Array>(value_);
}

bool Json::isObject() const {
    return std::holds_alternative<Object>(value_);
}

std::optional<bool> Json::boolean() const {
    return valueIf<bool>(value_);
}

std::optional<double> Json::number() const {
    return valueIf<double>(value_);
}

std::optional<int> Json::integer() const {
    return cutToWhole<int>(number());
}

std::optional<std::int64_t> Json::integer64() const {
    return cutToWhole<std::int64_t>(number());
}

std::optional<std::string> Json::text() const {
    return valueIf<std::string>(value_);
}

std::optional<double> Json::numberOrNumericText() const {
    const auto* text = std::get_if<std::string>(&value_);
    return text ? numberIn(*text) : number();
}

std::optional<int> Json::integerOrNumericText() const {
    return cutToWhole<int>(numberOrNumericText());
}

std::optional<std::string> Json::textOrNumber() const {
    return number() ? dump() : text();
}

// The reference points into this value or to a shared null, so chained reads such as
// `json["a"]["b"]` work when "a" is missing. Changing the object can invalidate it.
const Json& Json::operator[](std::string_view key) const {
    static const Json null;
    const auto* object = std::get_if<Object>(&value_);
    if (!object) return null;
    const auto slot = object->lowerBound(key);
    if (slot == object->byKey.end() || object->members[*slot].first != key) return null;
    return object->members[*slot].second;
}

const Json::Array& Json::items() const {
    static const Array none;
    return isArray() ? std::get<Array>(value_) : none;
}

const Json::Members& Json::members() const {
    static const Members none;
    return isObject() ? std::get<Object>(value_).members : none;
}

void Json::push(Json item) {
    if (!isArray()) value_ = Array();
    std::get<Array>(value_).push_back(std::move(item));
}

void Json::set(std::string key, Json value) {
    if (!isObject()) value_ = Object();
    auto& object = std::get<Object>(value_);
    const auto slot = object.lowerBound(key);

    if (slot == object.byKey.end() || object.members[*slot].first != key) {
        if (value.isNull()) return;
        // The new member's position is the size before the append, so this line must come first.
        object.byKey.insert(slot, static_cast<std::uint32_t>(object.members.size()));
        object.members.emplace_back(std::move(key), std::move(value));
    } else if (!value.isNull()) {
        object.members[*slot].second = std::move(value);
    } else {
        const std::uint32_t removed = *slot;
        object.members.erase(object.members.begin() + removed);
        object.byKey.erase(slot);
        // Later members moved down one place: when position 1 goes, the index 2, 0, 1 is first cut
        // to 2, 0 and then becomes 1, 0.
        for (std::uint32_t& at : object.byKey) {
            if (at > removed) --at;
        }
    }
}

bool Json::operator==(const Json& other) const {
    return value_ == other.value_;
}

}  // namespace engine
