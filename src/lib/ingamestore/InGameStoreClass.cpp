/*
 * Chooses which kind of store this run uses, hands it the game's two callbacks and keeps the
 * product list that lookups search. A new store starts closed; `SetProductListFromGame` replaces
 * the list and then calls `ProductInfoReceived`, which in the base opens it.
 * `SendInGameStoreEvent` takes its product from the same list, so an identifier must be listed for
 * its event to name a product.
 */
#include "lib/ingamestore/InGameStoreClass.h"

#include "lib/ingamestore/GooglePlayInGameStoreClass.h"
#include "lib/ingamestore/TestInGameStoreClass.h"
#include "lib/platforms/DeviceDetailsClass.h"
#include "lib/utils/Amounts.h"
#include "platform/core/Text.h"
#include "platform/host/Device.h"

#include <algorithm>

namespace lib {

namespace {

std::shared_ptr<InGameStoreClass> MakeStore(std::string_view baseServerUrl, bool serverIsOffline,
                                            const std::string& publicKey)
{
    const host::Settings& settings = host::Device::current().settings();
    const std::string wanted = settings.text("store");
    const bool isDevelopmentServer =
        core::contains(baseServerUrl, settings.text("developmentServer", "dev.vessa.invalid"));
    // The conditions are tested left to right, so `DeviceDetailsClass::Obj` must already be set
    // unless the setting or the URL has settled on the test store.
    if (wanted != "test" && !isDevelopmentServer && DeviceDetailsClass::Obj->Platform() == DeviceDetailsClass::ANDROID)
        return std::make_shared<GooglePlayInGameStoreClass>(publicKey);
    return std::make_shared<TestInGameStoreClass>(serverIsOffline);
}

// The first match wins if a key occurs twice. The result is a copy, so it outlives a later refill
// of the list.
template <class Key, class Field>
std::optional<ProductClass> FindProduct(const std::vector<ProductClass>& products, const Key& key, Field field)
{
    const auto found = std::ranges::find(products, key, field);
    return found == products.end() ? std::nullopt : std::optional(*found);
}

} // namespace

std::shared_ptr<InGameStoreClass> InGameStoreClass::SetupStore(EventHandler handler, std::string_view baseServerUrl,
                                                               bool serverIsOffline, ErrorHandler handleError,
                                                               const std::string& publicKey)
{
    auto store = MakeStore(baseServerUrl, serverIsOffline, publicKey);
    store->SetHandlers(std::move(handler), std::move(handleError));
    // `Obj` does not own the store: once the last owner lets go, the destructor resets it.
    Obj = store.get();
    return store;
}

void InGameStoreClass::SetHandlers(EventHandler handler, ErrorHandler handleError)
{
    _handler = std::move(handler);
    _handleError = std::move(handleError);
}

InGameStoreClass::~InGameStoreClass()
{
    // A store set up later may have taken `Obj` over, and the older one must not clear it.
    if (Obj == this)
        Obj = nullptr;
}

void InGameStoreClass::SetProductListFromGame(const std::vector<Offer>& offers)
{
    _products.clear();
    for (const Offer& offer : offers)
        _products.push_back({.Index = offer.index,
                             .Identifier = offer.id,
                             .LocalizedPrice = Common::PriceToString(offer.usdEstimate, 2, "en_US", "USD"),
                             .Action = std::to_string(offer.quantity),
                             .UsdEstimate = offer.usdEstimate});
    // Comes last so that the store opens with its list filled; an empty list opens the base store
    // too.
    ProductInfoReceived();
}

std::optional<ProductClass> InGameStoreClass::GetProductByID(std::string_view identifier) const
{
    return FindProduct(_products, identifier, &ProductClass::Identifier);
}

std::optional<ProductClass> InGameStoreClass::GetProductByIndex(unsigned index) const
{
    return FindProduct(_products, index, &ProductClass::Index);
}

void InGameStoreClass::Destroy()
{
    _products.clear();
    _open = false;
}

} // namespace lib
