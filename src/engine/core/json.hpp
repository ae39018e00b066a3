/// A JSON value that is safe to read whatever a file or a service put in it.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// Reading never throws: a missing key gives null, and a value of the wrong type gives no result.
///
///     int credits = json["credits"].integer().value_or(0);
///     Json saved = Json::object({{"credits", credits}, {"tutorial", false}});
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Members = std::vector<Member>;

    Json() = default;
    template <typename Number>
    requires std::integral<Number> || std::floating_point<Number> Json(Number value) {
        if constexpr (std::same_as<Number, bool>) {
            value_ = value;
        } else {
            value_ = static_cast<double>(value);
        }
    }
    Json(const char* text) : value_(std::string(text)) {}
    Json(std::string text) : value_(std::move(text)) {}
    template <typename Value>
    Json(const std::optional<Value>& value) : Json(value ? Json(*value) : Json()) {}

    static Json array(Array items = {});
    /// Members whose value is null are left out, so that an empty optional is a missing key.
    static Json object(Members members = {});

    /// No result for text that is not JSON, is not UTF-8 or nests unreasonably deep.
    static std::optional<Json> parse(std::string_view text);
    /// Whole numbers are written without a fraction, infinities as null, and bad UTF-8 repaired.
    std::string dump() const;

    bool isNull() const;
    bool isArray() const;
    bool isObject() const;

    std::optional<bool> boolean() const;
    std::optional<double> number() const;
    /// A number cut to a whole one and held within the type's range.
    std::optional<int> integer() const;
    std::optional<std::int64_t> integer64() const;
    std::optional<std::string> text() const;

    /// For services that send numbers as texts and ids as numbers.
    std::optional<double> numberOrNumericText() const;
    std::optional<int> integerOrNumericText() const;
    std::optional<std::string> textOrNumber() const;

    const Json& operator[](std::string_view key) const;
    /// Empty unless this is an array, or an object.
    const Array& items() const;
    const Members& members() const;

    /// Makes this an array, or an object, first if it is not one. Setting null removes the key.
    void push(Json item);
    void set(std::string key, Json value);

    bool operator==(const Json& other) const;

private:
    /// Members in the order they were added, and their positions sorted by key.
    struct Object {
        Members members;
        std::vector<std::uint32_t> byKey;

        std::vector<std::uint32_t>::const_iterator lowerBound(std::string_view key) const;
        bool operator==(const Object& other) const;
    };

    std::variant<std::monostate, bool, double, std::string, Array, Object> value_;
};

}  // namespace engine
