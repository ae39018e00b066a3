#include "game/catalogue/run_steps.hpp"

#include <memory>
#include <utility>

namespace game {
namespace {

struct Chain {
    Step step;
    engine::Callback done;
    bool looping = false;
    bool stepDue = false;
};

/// A step that answers at once finds the loop running, and only marks the next step as due.
void resume(std::shared_ptr<Chain> chain) {
    chain->stepDue = true;
    if (std::exchange(chain->looping, true)) return;

    const engine::Callback next = [chain] { resume(chain); };
    while (std::exchange(chain->stepDue, false)) {
        if (!chain->step(next) && chain->done) chain->done();
    }
    chain->looping = false;
}

}  // namespace

void runSteps(Step step, engine::Callback done) {
    resume(std::make_shared<Chain>(Chain{std::move(step), std::move(done)}));
}

}  // namespace game
