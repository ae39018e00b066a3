/*
 * Reads and writes the question table as a JSON list. Both directions go through `eachField`, so
 * the field names cannot drift apart, and a field added there is loaded and saved alike.
 */
#include "game/legacy/dormant/levels_db.hpp"

#include "game/foundation/foundation.hpp"
#include "game/foundation/json_fields.hpp"
#include "game/foundation/table_helpers.hpp"

namespace game::legacy {
namespace {

// `question` is deduced as const when saving and as mutable when reading, so one list serves both
// visitors.
void eachField(auto& question, const auto& visit) {
    visit("id", question.id);
    visit("answer", question.answer);
    visit("done", question.done);
}

}  // namespace

void LevelsDb::load(const std::string& language) {
    read(kit_.files.readJson("data/flux/flux_" + language + ".json"));
}

void LevelsDb::read(const Json& list) {
    // The old entries go first, which invalidates pointers that `currentQuestion` gave out
    // earlier.
    questions.clear();
    for (const Json& record : list.items()) {
        Question question;
        eachField(question, FieldReader{record});
        if (!question.answer.empty()) questions.push_back(std::move(question));
    }
}

void LevelsDb::save() const {
    Json list = Json::array();
    for (const Question& question : questions) {
        Json record = Json::object();
        eachField(question, FieldWriter{record});
        list.push(std::move(record));
    }
    kit_.files.writeJson(inDocuments(kit_.config.questionsFile), list);
}

void LevelsDb::reset() {
    // Changes the table in memory only; the file keeps its marks until `save`.
    for (Question& question : questions) question.done = false;
}

Question* LevelsDb::currentQuestion() {
    return findkey(questions, &Question::id, kit_.profile.currentLevelId);
}

}  // namespace game::legacy
