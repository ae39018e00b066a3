/*
 * Pins down how JSON is read, written, looked up and changed, mostly at the edges. Bad text gives
 * no value at all, and a lookup that does not fit gives null or an empty result, so lookups can be
 * chained without checks.
 */
#include "engine/core/json.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(JsonText, SurvivesARoundTripInItsOrder) {
    // The keys are not in alphabetical order, and the time needs more than 32 bits.
    const std::string text = R"({"z":[1,-2.5,null,true,{}],"a":"é\n\"","time":1781524800000,"huge":1e+300})";
    EXPECT_EQ(Json::parse(text).value().dump(), text);
}

TEST(JsonText, BrokenOrHostileInputGivesNoResult) {
    // Deep enough to exhaust the stack of a parser that recurses without a limit.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text :
         std::vector<std::string>{"", "{\"a\":", "{} x", "\"\xff\"", "1e999", deep}) {
        EXPECT_FALSE(Json::parse(text).has_value()) << text.substr(0, 20);
    }
}

TEST(JsonText, WhatJsonCannotHoldIsStillWrittenAsJson) {
    using Limits = std::numeric_limits<double>;
    const Json json =
        Json::object({{"k\xff", Json::array({"a\xc3", Limits::infinity(), Limits::quiet_NaN()})}});
    EXPECT_EQ(json.dump(), "{\"k\uFFFD\":[\"a\uFFFD\",null,null]}");
}

TEST(JsonValue, WrongTypesGiveNothingAndNumbersStayInRange) {
    const Json json =
        Json::parse(R"({"n":-3.9,"big":1e30,"t":" 12 ","word":"12x","nan":"nan","id":42})").value();
    EXPECT_TRUE(json["n"]["missing"]["deeper"].isNull());
    EXPECT_TRUE(json["t"].items().empty());
    // Cut towards zero; rounding down would give -4.
    EXPECT_EQ(json["n"].integer(), -3);
    EXPECT_EQ(json["big"].integer(), std::numeric_limits<int>::max());
    EXPECT_EQ(json["big"].integer64(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(json["t"].integer(), std::nullopt);
    // Spaces around the digits are fine, but "12x" and "nan" below are not numbers.
    EXPECT_EQ(json["t"].integerOrNumericText(), 12);
    EXPECT_EQ(json["word"].numberOrNumericText(), std::nullopt);
    EXPECT_EQ(json["nan"].numberOrNumericText(), std::nullopt);
    EXPECT_EQ(json["id"].textOrNumber(), "42");
}

TEST(JsonValue, MembersAreReplacedRemovedAndComparedByKey) {
    Json json = Json::object({{"c", 1}, {"none", std::optional<int>()}, {"a", 2}, {"d", 3}, {"b", 4}});
    // An empty value removes the key, whereas replacing "d" keeps its place before "b".
    json.set("a", {});
    json.set("d", 5);
    EXPECT_EQ(json.dump(), R"({"c":1,"d":5,"b":4})");
    EXPECT_EQ(json["b"].integer(), 4);
    EXPECT_TRUE(json == Json::object({{"b", 4}, {"c", 1}, {"d", 5}}));
    EXPECT_FALSE(json == Json::object({{"b", 4}, {"c", 1}}));
}

}  // namespace
}  // namespace engine
