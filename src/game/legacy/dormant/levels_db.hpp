/// The question table of a design in which all levels formed one list. No such list is shipped.
#pragma once

#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "game/foundation/prelude.hpp"

namespace game {
struct Foundation;
}

namespace game::legacy {

struct Question {
    int id = 0;
    std::string answer;
    bool done = false;
};

class LevelsDb {
public:
    explicit LevelsDb(const Foundation& kit) : kit_(kit) {}

    /// Reads the shipped list of a language; without one the table is empty.
    void load(const std::string& language);
    /// Passes over records without an answer.
    void read(const Json& list);
    /// The next launch takes this file for a trace of the first version.
    void save() const;
    void reset();

    /// The profile's, or null when the table lacks it.
    Question* currentQuestion();

    std::vector<Question> questions;

private:
    const Foundation& kit_;
};

}  // namespace game::legacy
