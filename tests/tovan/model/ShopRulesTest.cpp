/*
 * Checks the rules of the shop: prices, the list of boosts, which offers a device or a date
 * allows, and what a purchase changes. Most tests load a small item table in place of the shipped
 * one and then ask ShopRules or the game for the outcome. Time is set through serverStart, and
 * faults in the table are expected in the silent errors only.
 */
#include "tovan/model/ShopRules.h"

#include "tovan/model/ModelFixture.h"

namespace tovan {
namespace {

struct Shop : ModelFixture {
    const PearlOffer& Offer(std::string_view fields)
    {
        // Each call replaces the whole item table, and the result refers into it, so use an offer
        // before asking for the next one.
        data.Load(DataFiles::ITEMS, fmt::format(R"({{"pearls_17": [[{{"id": "x", {}}}]]}})", fields));
        return *data.ItemData().GetPearlsItemFromIdentifier("x");
    }
};

TEST_F(Shop, Prices)
{
    // From nine slots on the price stays at 1000, however many more there are.
    for (const auto& [slots, price] : {std::pair{2, 0}, {3, 10}, {9, 1000}, {40, 1000}}) {
        game.SetFishSlotCount(slots);
        EXPECT_EQ(ShopRules::NextFishSlotPrice(game), price);
    }
}

TEST_F(Shop, TheBoostsOfTheShippedItemsAreTheOnesThatTheShopSellsAndTheServerTakes)
{
    std::vector<std::string_view> boosts;
    for (const ShopItem& item : data.ItemData().items)
        if (item.category == "boosts")
            boosts.push_back(item.id);
    // The order is free, but the two sets must agree: a boost missing from either side fails here.
    EXPECT_THAT(boosts, testing::UnorderedElementsAreArray(ShopRules::BOOSTS));
    EXPECT_FALSE(ShopRules::IsBoostItemId(ShopRules::SLOT));
}

TEST_F(Shop, EachClonePriceIsLookedUpOnceAndKept)
{
    ShopRules::ClonePriceCache prices;
    data.Load(DataFiles::ITEMS, R"({"items": []})");
    // With no item to look up, the price falls back to 90. That value is not kept, or the next
    // table could not give 2.
    EXPECT_EQ(prices.Price(data.ItemData(), false), 90);
    data.Load(DataFiles::ITEMS, R"({"items": [{"id": "CLC", "price": "2"}, {"id": "CLR", "price": 7}]})");
    for (const int times : {1, 2}) {
        EXPECT_EQ(prices.Price(data.ItemData(), false), 2) << times;
        EXPECT_EQ(prices.Price(data.ItemData(), true), 7) << times;
        // The second round runs against these new prices and must still see 2 and 7, since a price
        // that was found is kept.
        data.Load(DataFiles::ITEMS, R"({"items": [{"id": "CLC", "price": 3}, {"id": "CLR", "price": 8}]})");
    }
}

TEST_F(Shop, BadItemDataAreReportedSilently)
{
    const PearlOffer& offer = Offer(R"("exclude_devices": ["(", "SM-G920"])");
    // The first pattern is a broken regular expression. It is reported and skipped, so the second
    // one still excludes the device by matching part of its text.
    EXPECT_FALSE(ShopRules::CheckValidForDevice(*this, offer, "brand|SM-G920F|7"));
    EXPECT_TRUE(ShopRules::CheckValidForDevice(*this, offer, "brand|(|7"));
    EXPECT_FALSE(ShopRules::NextFishSlotPrice(game));
    EXPECT_FALSE(Egg(1, 100)->HatchNowCost());
    // Two come from the broken pattern, once per device check, and one each from the slot price
    // and the hatch price that this table lacks.
    EXPECT_EQ(silentErrors.size(), 4u);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Shop, SaleWindows)
{
    constexpr int NEW_YEAR_2020 = 1'577'836'800;
    // The limit of days includes its last second: an account created at 1000 is valid until
    // 260200. The before_date is inclusive too, while between_dates leaves out both of its ends.
    // With two windows one is enough, as the third case shows, and an unreadable date matches
    // nothing.
    const struct {
        const char* windows;
        int now;
        bool valid;
    } CASES[] = {
        {R"("max_days_after_creation": 3)", 1000 + 259200, true},
        {R"("max_days_after_creation": 3)", 1000 + 259201, false},
        {R"("max_days_after_creation": 3, "before_date": "2020/01/01 00:01")", NEW_YEAR_2020 + 60, true},
        {R"("before_date": "soon")", 1, false},
        {R"("between_dates": "2020/01/01-2020/01/02")", NEW_YEAR_2020, false},
        {R"("between_dates": "2020/01/01-2020/01/02")", NEW_YEAR_2020 + 1, true},
        {R"("between_dates": "2020/01/01-2020/01/02")", NEW_YEAR_2020 + 86400, false},
    };
    Start({{"created", "1000"}});
    for (const auto& [windows, now, valid] : CASES) {
        serverStart = now;
        const PearlOffer& offer = Offer(fmt::format(R"("validity_either": {{{}}})", windows));
        EXPECT_EQ(ShopRules::CheckSpecialOfferProductValid(game, offer), valid) << windows << " at " << now;
    }
}

TEST_F(Shop, BuyingAOneTimeOfferEndsIt)
{
    Start();
    const PearlOffer& offer = Offer(R"("quantity": 20, "userflag": 32)");
    game.PrepareOnStartGame();
    EXPECT_TRUE(game.SpecialOffersRedDotVisible());
    ShopRules::AwardPurchasedProduct(game, offer);
    // A second award is not refused: 20 + 20 gives the 40 pearls below. The first_purchase
    // message, however, is told only once.
    ShopRules::AwardPurchasedProduct(game, offer);
    game.StorePurchaseSuccessful(offer);
    EXPECT_FALSE(game.SpecialOffersRedDotVisible());
    EXPECT_EQ(game.PremiumCurrency(), 40);
    EXPECT_EQ(game.PreferenceFlags(), 3 | 32 | 64);
    EXPECT_THAT(told, ElementsAre("first_purchase"));
}

} // namespace
} // namespace tovan
