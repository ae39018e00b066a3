/// Small operations on lists, and a compact rendering of nested values for log lines.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/json.hpp"
#include "engine/core/random.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

class Log;

/// For example {1,"two"} or {id="cred350",["3rd"]=true}.
std::string tableToString(const Json& table);
std::string val_to_str(const Json& value);
std::string key_to_str(const std::string& key);

/// Prints what it was asked, then whether the list holds the value.
bool inArray(const Log& log, const std::vector<std::string>& list, const std::string& value);

/// The first element whose field equals the value, or null.
template <typename List, typename Field, typename Value>
auto* findkey(List& list, Field field, const Value& value) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const auto& item) { return item.*field == value; });
    return found == list.end() ? nullptr : &*found;
}

template <typename Item>
void shuffle(std::vector<Item>& list, Random& random) {
    for (int n = static_cast<int>(list.size()); n >= 2; --n) {
        std::swap(list[static_cast<std::size_t>(n - 1)],
                  list[static_cast<std::size_t>(random.between(0, n - 1))]);
    }
}

template <typename Item>
std::vector<Item> reverse(const std::vector<Item>& list) {
    return {list.rbegin(), list.rend()};
}

/// Adds without overflowing: the sum stops at the ends of the range.
int saturatingAdd(int a, int b);

}  // namespace game
