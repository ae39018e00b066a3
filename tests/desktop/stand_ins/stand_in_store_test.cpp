#include "desktop/stand_ins/stand_in_store.hpp"

#include <gmock/gmock.h>

#include "desktop/host/machine.hpp"
#include "support/device_test.hpp"

namespace {

using enum engine::Transaction::State;

class SampleStore : public support::DeviceTest {
protected:
    desktop::StandInStore& store() { return machine().store(); }

    void startRun() {
        switchOff();
        heard_.clear();
        store().start(owner(), "google", [this](const auto& transaction) { heard_.push_back(transaction); });
        EXPECT_TRUE(heard_.empty()) << "delivered inside the call";
        nextFrame();
    }

    void buy(const std::string& product, std::string_view button) {
        store().purchase(product);
        EXPECT_TRUE(showsPart("No money is charged"));
        answerAlert(button);
        nextFrame();
    }

    std::vector<engine::Transaction> heard_;
};

TEST_F(SampleStore, DeliversAPurchaseAtEveryStartUntilItIsFinished) {
    startRun();
    buy("small", "Buy");
    buy("unwanted", "Cancel");
    buy("large", "Buy");
    ASSERT_EQ(heard_.size(), 3U);
    EXPECT_EQ(heard_[0].state, Purchased);
    EXPECT_EQ(heard_[1].state, Cancelled);
    store().finishTransaction(heard_[0]);

    startRun();
    startRun();
    ASSERT_EQ(heard_.size(), 1U);
    EXPECT_EQ(heard_[0].productIdentifier, "large");
    EXPECT_EQ(heard_[0].state, Purchased);
    store().finishTransaction(heard_[0]);

    startRun();
    EXPECT_TRUE(heard_.empty());
}

TEST_F(SampleStore, FailsAPurchaseThatItCannotRecord) {
    std::filesystem::create_directories(documentsFolder() / "stand_in_store.json" / "in the way");
    startRun();
    buy("small", "Buy");
    ASSERT_EQ(heard_.size(), 1U);
    EXPECT_EQ(heard_[0].state, Failed);
}

}  // namespace
