/*
 * Purchases in the sample store are bought, delivered and finished across several runs of the app.
 * What is not finished stays in a ledger file in the documents, and each start of the store
 * delivers it again. The fixture restarts the device and collects the transactions of the current
 * run only, so a test can compare what one start delivers. Ids must stay the same between
 * deliveries and must not be used again.
 */
#include "desktop/stand_ins/stand_in_store.hpp"

#include <set>

#include <gmock/gmock.h>

#include "desktop/host/machine.hpp"
#include "support/device_test.hpp"

namespace {

using enum engine::Transaction::State;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class SampleStore : public support::DeviceTest {
protected:
    desktop::StandInStore& store() { return machine().store(); }

    void startRun(const std::string& name = "google") {
        // Switching off ends the previous run while the documents stay, so the new start reads the
        // ledger that the old run left.
        switchOff();
        heard_.clear();
        store().start(owner(), name, [this](const auto& transaction) { heard_.push_back(transaction); });
        // The app may not be ready for a transaction before start returns, so deliveries wait for
        // the next frame.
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
    // The list holds small, unwanted and large in the order of buying. A cancelled purchase is
    // reported too, which puts the large one at index 2.
    ASSERT_EQ(heard_.size(), 3U);
    EXPECT_EQ(heard_[0].state, Purchased);
    EXPECT_EQ(heard_[1].state, Cancelled);
    const std::string smallId = heard_[0].id;
    const std::string largeId = heard_[2].id;
    store().finishTransaction(heard_[0]);

    startRun();
    // The second restart shows that a delivery alone does not finish a purchase. It comes once
    // again, with the same id.
    startRun();
    ASSERT_EQ(heard_.size(), 1U);
    EXPECT_EQ(heard_[0].productIdentifier, "large");
    EXPECT_EQ(heard_[0].state, Purchased);
    EXPECT_EQ(heard_[0].id, largeId);
    store().finishTransaction(heard_[0]);

    startRun();
    EXPECT_TRUE(heard_.empty());
    buy("large", "Buy");
    ASSERT_EQ(heard_.size(), 1U);
    EXPECT_THAT((std::vector{smallId, largeId}), testing::Not(testing::Contains(heard_[0].id)))
        << "with nothing left unfinished, ids are still never given twice";
}

TEST_F(SampleStore, DeliversThePurchasesOfAnEarlierLedger) {
    // This form of the ledger lists bare product names without ids, so the store has to make up
    // ids that differ from each other.
    writeDocument("stand_in_store.json", R"({"unfinished": ["small", "large"]})");
    startRun();
    ASSERT_EQ(heard_.size(), 2U);
    EXPECT_EQ(heard_[1].productIdentifier, "large");
    EXPECT_NE(heard_[0].id, heard_[1].id);
    const std::string smallId = heard_[0].id;
    const std::string largeId = heard_[1].id;

    // Until the app finishes one, the ledger stays as it was; every delivery must still keep its id.
    startRun();
    ASSERT_EQ(heard_.size(), 2U);
    EXPECT_EQ(heard_[0].id, smallId);
    EXPECT_EQ(heard_[1].id, largeId);
    store().finishTransaction(heard_[0]);

    startRun();
    ASSERT_EQ(heard_.size(), 1U);
    EXPECT_EQ(heard_[0].id, largeId);
}

TEST_F(SampleStore, DeliversToARunOnlyThePurchasesOfItsOwnStore) {
    // Marked, unmarked with the product that only one store sells, in the earliest form, and a product of the
    // earlier screens, which neither sells and so goes to whichever store starts.
    writeDocument("stand_in_store.json", R"({"lastId": 3, "unfinished": [
        {"id": "1", "product": "anything", "store": "google"}, {"id": "2", "product": "credits350"},
        {"id": "3", "product": "cred350"}, "premium", "premiumPL", "credit350"]})");
    // Reads the list at each call, so it describes the run that was started last.
    const auto products = [this] {
        std::vector<std::string> heard;
        for (const auto& transaction : heard_) heard.push_back(transaction.productIdentifier);
        return heard;
    };
    const auto ids = [](const std::vector<engine::Transaction>& transactions) {
        std::vector<std::string> all;
        for (const auto& transaction : transactions) all.push_back(transaction.id);
        return all;
    };

    startRun("apple");
    // Entry 2 and "premiumPL" are products that only this store sells, and "credit350" belongs to
    // neither. Entry 1 is marked for the other store, which alone sells "cred350" and "premium".
    EXPECT_THAT(products(), ElementsAre("credits350", "premiumPL", "credit350"));
    EXPECT_EQ(ids(store().unfinished()), ids(heard_));
    EXPECT_THAT(store().unfinishedPurchases(), SizeIs(6)) << "what was credited elsewhere stays remembered";
    store().finishTransaction(heard_[0]);
    buy("credits720", "Buy");

    startRun("google");
    // "credit350" comes again although the other store has already delivered it, because only
    // finishing removes an entry. "credits720" was bought in the other store and stays out.
    EXPECT_THAT(products(), ElementsAre("anything", "cred350", "premium", "credit350"));
    EXPECT_THAT(ids(heard_), testing::IsSupersetOf({"1", "3"})) << "kept as they were";
    for (const auto& transaction : heard_) store().finishTransaction(transaction);
    EXPECT_THAT(store().unfinished(), IsEmpty());

    startRun("apple");
    // The finished "credits350" and "credit350" are gone. What is left is the purchase not yet
    // finished here and the one bought in the first run.
    EXPECT_THAT(products(), ElementsAre("premiumPL", "credits720"));
    startRun("google");
    EXPECT_THAT(heard_, IsEmpty());
}

TEST_F(SampleStore, GivesNoIdTwiceEvenWhenItsLedgerIsLost) {
    std::set<std::string> ids;
    for (int run = 0; run < 3; ++run) {
        startRun();
        buy("small", "Buy");
        ASSERT_EQ(heard_.size(), 1U);
        ids.insert(heard_[0].id);
        store().finishTransaction(heard_[0]);
        // Without the file the next run cannot read the last id that was used, so ids must not
        // depend on a count kept in the ledger.
        removeDocument("stand_in_store.json");
    }
    EXPECT_EQ(ids.size(), 3U);
}

TEST_F(SampleStore, FailsAPurchaseThatItCannotRecord) {
    // A folder with something in it takes the place of the ledger, so the file can be neither
    // written nor put there by renaming.
    std::filesystem::create_directories(documentsFolder() / "stand_in_store.json" / "in the way");
    startRun();
    buy("small", "Buy");
    ASSERT_EQ(heard_.size(), 1U);
    // An unrecorded purchase could not be delivered again after a restart, so it must not be
    // reported as bought.
    EXPECT_EQ(heard_[0].state, Failed);
}

}  // namespace
