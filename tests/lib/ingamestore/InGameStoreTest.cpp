/*
 * Takes purchases from the product list to the event that settles them, with a local billing
 * service and a scripted page. In the fixture, Buy() makes a purchase, the store reports it as
 * VERIFY_TRANSACTION, and a verdict passed to Reply() settles it. Take() returns the event types
 * gathered so far, while last keeps the newest event. A paid purchase that was not consumed
 * outlives the store object and comes back at the next Start(), so several tests restart to see
 * what is left.
 */
#include "lib/ingamestore/FacebookInGameStoreClass.h"
#include "lib/ingamestore/GooglePlayInGameStoreClass.h"
#include "lib/platforms/DeviceDetailsClass.h"
#include "lib/utils/Base64.h"
#include "platform/core/Form.h"
#include "platform/core/Json.h"
#include "platform/services/PageBridge.h"
#include "platform/services/Services.h"
#include "platform/services/local/LocalBilling.h"
#include "platform/ui/Alert.h"
#include "support/UiStage.h"

#include <gmock/gmock.h>

namespace lib {
namespace {

using enum InGameStoreEventClass::Type;
using enum ReceiptVerdict::Outcome;
using Notice = services::Billing::Notice;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string POUCH = "vessa.pearls.pouch";
const std::string BOWL = "vessa.pearls.bowl";

class Store : public testing::Test, public core::Object {
public:
    /// As at the start of a run: only the home folder is left of any earlier one.
    void Start(std::string_view serverUrl = "http://pond.test/", bool offline = false)
    {
        // The old store goes before its billing service is replaced. Start() does not clear types
        // or last, so events from before a restart can still be checked after it.
        store = nullptr;
        services.billing = billing = std::make_shared<services::LocalBilling>();
        store = InGameStoreClass::SetupStore(Handler(), serverUrl, offline, {});
        // With the billing service, the empty identifier and the unknown one are left out, so the
        // pouch and the bowl remain of these four.
        store->SetProductListFromGame({{9, "", 0, 1}, {2, POUCH, 4.5, 55}, {7, "unknown", 1, 1}, {3, BOWL, 9, 120}});
        ui.run(1);
    }
    InGameStoreClass::EventHandler Handler()
    {
        return {*this, [this](const InGameStoreEventClass& event) {
                    types.push_back(event.type);
                    last = event;
                }};
    }

    // Gives the dialog half a second to open, then presses its first button, or Back to cancel,
    // and waits for the outcome. When no dialog opens, a confirmed purchase taps nothing, so one
    // that ends without a dialog can use the same path.
    void Buy(const std::string& product, bool confirm = true)
    {
        store->BuyProduct(product);
        ui.run(0.5);
        if (const auto popUps = ui.kit.popUps().shown(); !confirm)
            ui.key(host::Key::Back);
        else if (!popUps.empty())
            ui.tap(*dynamic_cast<ui::Alert&>(*popUps.back()).buttons().front());
        ui.run(1);
    }
    // Unpacks the newest event in two steps: its message is JSON, and the receipt in it is Base64
    // of the JSON purchase record. Call it before another event replaces last, because the message
    // of a failure is text for the player.
    core::Value LastRecord() const
    {
        return core::parseJson(Base64::decode(core::parseJson(last.Message)["receipt"].toText(), false));
    }
    void Reply(const ReceiptVerdict& verdict) { store->OnReceiptVerifiedByServer(verdict); }
    // Empties types as it returns them but keeps last, so event details can be read afterwards.
    std::vector<InGameStoreEventClass::Type> Take() { return std::exchange(types, {}); }

    support::UiStage ui;
    services::Services services;
    DeviceDetailsClass details{DeviceDetailsClass::Host::OfCurrentDevice(), 570, 760};
    std::shared_ptr<services::LocalBilling> billing;
    std::shared_ptr<InGameStoreClass> store;
    std::vector<InGameStoreEventClass::Type> types;
    InGameStoreEventClass last{};
};

TEST_F(Store, ListsWhatTheBillingServiceKnowsAndSettlesEachPurchaseByItsOrder)
{
    Start();
    ASSERT_TRUE(store->IsStoreOpen());
    ASSERT_EQ(store->Products().size(), 2u);
    EXPECT_EQ(store->Products()[0].LocalizedPrice, "$4.99");

    Buy(POUCH);
    const core::Value pouch = LastRecord();
    Buy(BOWL);
    EXPECT_THAT(Take(), ElementsAre(VERIFY_TRANSACTION, VERIFY_TRANSACTION));

    const std::string ofPouch = pouch["orderId"].toText();
    // With two purchases waiting, a verdict without an order id could mean either and is ignored.
    // PENDING settles nothing, so the pouch can still be refused by its order below. After that
    // only the bowl is left, and the same verdict without an order settles it once; the repeat
    // finds nothing waiting.
    Reply({DELIVERED});
    Reply({PENDING, ofPouch});
    EXPECT_THAT(Take(), IsEmpty());

    Reply({REFUSED, ofPouch, std::nullopt, 7});
    EXPECT_EQ(last.Message, "Error Code: 7.\nPlease contact the developer.");
    EXPECT_THAT(last.ErrorDetails.value(), HasSubstr(POUCH));
    EXPECT_THAT(*last.ErrorDetails, testing::Not(HasSubstr(pouch["purchaseToken"].toText())));

    Reply({DELIVERED});
    Reply({DELIVERED});
    EXPECT_THAT(Take(), ElementsAre(BUY_PRODUCT_FAILED, BUY_PRODUCT_SUCCEEDED));
    EXPECT_EQ(last.Product.value().Identifier, BOWL);
}

TEST_F(Store, AFailedVerificationNamesThePurchaseByAllButItsSecrets)
{
    const std::pair<ReceiptVerdict, std::string> replies[] = {
        {{REFUSED}, ""},
        {{REFUSED, "", std::nullopt, 12, "why"}, "Error Code: 12."},
    };
    for (const auto& [reply, error] : replies) {
        SCOPED_TRACE(error);
        Start();
        Buy(POUCH);
        Take();
        core::Value record = LastRecord();
        // These are the fields expected in the error details. The comparison is on the whole JSON
        // text, so anything more, such as the purchase token, makes it fail.
        core::Value fields = core::Value::Map{{"itemType", "inapp"}};
        for (const char* key :
             {"orderId", "packageName", "productId", "purchaseTime", "purchaseState", "developerPayload"})
            fields.set(key, record[key]);

        store->OnReceiptVerifiedByServer(reply);
        EXPECT_THAT(Take(), ElementsAre(BUY_PRODUCT_FAILED));
        EXPECT_EQ(last.Message, error + "\nPlease contact the developer.");
        EXPECT_EQ(last.ErrorDetails, core::toJson(fields));

        // Also when the whole record is given.
        record.set("itemType", "inapp");
        record.set("json", core::toJson(record));
        record.set("signature", "local");
        dynamic_cast<GooglePlayInGameStoreClass&>(*store).TransactionVerified(record, false);
        EXPECT_EQ(last.ErrorDetails, core::toJson(fields));
    }
}

TEST_F(Store, APurchaseThatIsCancelledOrDeclinedLeavesNothingBehind)
{
    Start();
    Buy(POUCH, false);
    billing->failNext(Notice::PurchaseFailed);
    Buy(POUCH);
    // A paid purchase left over from either attempt would come back at this start as a
    // VERIFY_TRANSACTION.
    Start();
    EXPECT_THAT(Take(), ElementsAre(BUY_PRODUCT_CANCELLED, BUY_PRODUCT_FAILED));
    EXPECT_THAT(ui.kit.popUps().shown(), IsEmpty());
}

TEST_F(Store, APaidPurchaseThatCannotBeConsumedFailsAndIsDeliveredLaterOnce)
{
    for (const Notice failure : {Notice::RestoreFailed, Notice::ConsumeFailed}) {
        for (const bool restart : {true, false}) {
            Start();
            // Must follow Start(), which makes a new billing service that knows nothing of a
            // failure requested from the old one.
            billing->failNext(failure);
            Buy(POUCH);
            EXPECT_THAT(Take(), ElementsAre(BUY_PRODUCT_FAILED));

            // Both ways have to deliver the paid pouch. The further start after it would deliver
            // the pouch again if it had not been consumed.
            restart ? Start() : Buy(POUCH);
            Start();
            EXPECT_THAT(Take(), ElementsAre(VERIFY_TRANSACTION));
            EXPECT_EQ(LastRecord()["productId"], POUCH);
        }
    }
}

TEST_F(Store, APurchaseThatARestoreHandsOutMeanwhileLeavesThePlayersOwnAlone)
{
    for (const bool restoredFails : {false, true}) {
        SCOPED_TRACE(restoredFails);
        // A bowl was paid for in an earlier run and never consumed.
        Start();
        billing->failNext(Notice::ConsumeFailed);
        Buy(BOWL);
        Take();

        // The restore at the next start consumes the bowl while the player's own dialog is open.
        store = nullptr;
        services.billing = billing = std::make_shared<services::LocalBilling>();
        store = InGameStoreClass::SetupStore(Handler(), "http://pond.test/", false, {});
        store->SetProductListFromGame({{2, POUCH, 4.5, 55}, {3, BOWL, 9, 120}});
        if (restoredFails)
            billing->failNext(Notice::ConsumeFailed);
        // Start() would run a full second and let the restore finish. After 0.45 s the store is
        // open but the bowl is not yet settled, so the player can buy in between.
        ui.run(0.45);
        ASSERT_TRUE(store->IsStoreOpen());
        store->BuyProduct(POUCH);
        ui.run(0.5);
        ASSERT_THAT(ui.kit.popUps().shown(), testing::SizeIs(1));
        // A failed restore raises no event, since the player asked for no bowl in this run.
        EXPECT_EQ(Take(), restoredFails ? std::vector<InGameStoreEventClass::Type>{} : std::vector{VERIFY_TRANSACTION});

        ui.key(host::Key::Back);
        ui.run(1);
        EXPECT_THAT(Take(), ElementsAre(BUY_PRODUCT_CANCELLED));
    }
}

TEST_F(Store, TheTestStoreServesTheDevelopmentServer)
{
    Start("http://dev.vessa.invalid/");
    // The development store keeps the game's own entries and prices, so the pouch is still second,
    // at 4.5 instead of the billing price.
    EXPECT_EQ(store->Products()[1].LocalizedPrice, "$4.50");
    store->BuyProduct(POUCH);
    EXPECT_EQ(last.TransactionId, "TestInAppPurchase");
    EXPECT_EQ(core::parseJson(last.Message)["identifier"], POUCH);
    Reply({PENDING});
    Reply({REFUSED, "", std::nullopt, std::nullopt, "why"});
    EXPECT_EQ(last.ErrorDetails, "why");
    // The pouch is found by its number 2 from the game's list, even though a refusal has already
    // been reported.
    Reply({DELIVERED, "", 2});
    EXPECT_EQ(last.Product.value().Identifier, POUCH);
    EXPECT_THAT(Take(), ElementsAre(VERIFY_TRANSACTION, BUY_PRODUCT_FAILED, BUY_PRODUCT_SUCCEEDED));

    Start("http://dev.vessa.invalid/", true);
    store->BuyProduct(POUCH);
    EXPECT_THAT(Take(), ElementsAre(BUY_PRODUCT_SUCCEEDED));
}

// Throws its queued failures one per call, oldest first, and from then on records the first
// argument in asked. The callback it is given is kept in answer, for the test to call as the page
// would.
struct Page final : services::PageBridge {
    core::Value call(std::string_view, const core::Value::List& arguments) override
    {
        if (!failures.empty()) {
            const std::exception_ptr failure = failures.front();
            failures.erase(failures.begin());
            std::rethrow_exception(failure);
        }
        return asked = arguments.at(0);
    }
    void addCallback(std::string_view, core::Callback<const core::Value::List&> callback) override
    {
        answer = callback;
    }

    std::vector<std::exception_ptr> failures{std::make_exception_ptr(services::SecurityError("denied")),
                                             std::make_exception_ptr(std::runtime_error("blocked"))};
    core::Value asked;
    core::Callback<const core::Value::List&> answer;
};

TEST(WebStore, PricesInThePlayersCurrencyAndReportsAFailedCallAsAnError)
{
    support::OffscreenDevice device(570, 760);
    services::Services services;
    const auto page = std::make_shared<Page>();
    services.pageBridge = page;

    core::Object owner;
    std::vector<InGameStoreEventClass::Type> types;
    std::vector<std::pair<std::string, bool>> errors;
    const auto web = std::make_shared<FacebookInGameStoreClass>();
    const std::shared_ptr<InGameStoreClass> store = web;
    store->SetHandlers({owner, [&](const InGameStoreEventClass& event) { types.push_back(event.type); }},
                       [&](const std::string& message, bool silent) { errors.emplace_back(message, silent); });

    store->SetProductListFromGame({{2, POUCH, 4.5, 55}});
    EXPECT_FALSE(store->IsStoreOpen());
    web->RegisterPlayerCurrencyAndLocale(0.5, 2, "en_GB", "GBP");
    EXPECT_TRUE(store->IsStoreOpen());
    // 4.5 at a rate of 0.5 is 2.25, shown with two decimals. Until the rate is registered the
    // store stays closed.
    EXPECT_EQ(store->Products()[0].LocalizedPrice, "£2.25");

    store->BuyProduct(POUCH);
    store->BuyProduct(POUCH);
    EXPECT_THAT(errors, ElementsAre(std::pair("FacebookInGameStoreClass::BuyProduct(): SecurityError denied", false),
                                    std::pair("FacebookInGameStoreClass::BuyProduct(): Error blocked", false)));
    for (const char* result : {"error_code=1383010", "error_code=1", "payment_id=1&status=completed"}) {
        store->BuyProduct(POUCH);
        page->answer({core::decodeForm(result)});
        // The second answer to the same purchase must not raise another event.
        page->answer({core::decodeForm(result)});
    }
    EXPECT_EQ(page->asked, "pouch");
    EXPECT_THAT(types, ElementsAre(BUY_PRODUCT_CANCELLED, BUY_PRODUCT_FAILED, BUY_PRODUCT_SUCCEEDED));
}

} // namespace
} // namespace lib
