/*
 * Carries out operator work on stored accounts, each call inside one database transaction. Calls
 * that need an existing account go through `withAccount`, which finds it or throws; `putAccount`
 * and `addNeighbours` open the transaction themselves because they may make accounts. Whole games
 * come in through `readAccountFile`, for neighbours as for an operator's file. Changes to an
 * account are written by its `save`, which each piece of work calls last.
 */
#include "server/Office.h"

#include "server/account/AccountFile.h"
#include "server/rules/Breeding.h"
#include "tovan/model/Fields.h"
#include "tovan/model/StartDataKey.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>

namespace server {

namespace {

/// With a koi of every pattern collected, so that any gift is welcome.
core::Value neighboursFile(const Neighbour& neighbour)
{
    tovan::Collection collection;
    for (int pattern = 0; pattern < tovan::KoiLook::PATTERNS; ++pattern)
        collection.Add({.pattern = pattern});
    return core::Value::Map{{"socialId", neighbour.socialId},
                            {std::string(tovan::StartDataKey::DRAGON_POINTS), neighbour.dragonPoints},
                            {std::string(tovan::StartDataKey::COLLECTION), collection.toJSON()}};
}

} // namespace

// The clock is kept by reference and must outlive the office.
Office::Office(const Folders& folders, const core::Clock& clock, std::uint64_t seed)
    : _rules(folders), _clock(clock), _store(folders.home), _random(seed)
{
}

void Office::putAccount(const std::string& device, const core::Value& accountFile)
{
    transaction([&](const World& world) {
        // The old game is not read, so this also mends an account that no longer loads.
        Account account(world, device);
        // A device without an account skips this, and the save below makes its first one.
        if (const auto stored = _store.accountOnDevice(device))
            account.takeOver(*stored);
        readAccountFile(account, accountFile);
        account.save();
    });
}

core::Value Office::getAccount(const std::string& device)
{
    core::Value file;
    withAccount(device, [&](Account& account) { file = writeAccountFile(account); });
    return file;
}

std::vector<SupportMessage> Office::supportMessages()
{
    return _store.allSupportMessages();
}

void Office::replyToSupport(const std::string& device, std::string_view text)
{
    withAccount(device, [&](Account& account) {
        _store.addSupportMessage(account.identity, true, text, account.world.now);
        // The flag is added to those already set, so the player's other preferences stay as they
        // were.
        account.game.ReplaceFlags(account.game.PreferenceFlags() | tovan::Settings::FLAG_SUPPORT_NEW);
        account.save();
    });
}

void Office::sendPrize(const std::string& device, std::string_view koi)
{
    withAccount(device, [&](Account& account) {
        const tovan::Fields look(koi, tovan::GeneticsClass::SEPARATOR);
        const tovan::KoiLook given{look.Int(0), look.Int(1), look.Int(2)};
        // The fields are read leniently, so they must also read back as given.
        const std::array numbers{given.pattern, given.base, given.spot};
        // A text such as "3~1~07" has three fields but would be written back with a plain 7, so it
        // is refused rather than sent as a koi nobody typed.
        if (look.size() == 3 && fmt::to_string(fmt::join(numbers, tovan::GeneticsClass::SEPARATOR)) != koi)
            throw std::runtime_error(fmt::format("\"{}\" is not a koi: a look is three whole numbers", koi));
        // Exactly three fields make a newborn; any other count is read as a koi text.
        const Koi prize = look.size() == 3 ? breeding::newKoi(account, given) : readKoiText(account, koi);
        account.sendToInbox(*prize, tovan::InboxItemClass::MAKER_UID);
        account.save();
    });
}

void Office::addNeighbours()
{
    transaction([this](const World& world) {
        for (const Neighbour& neighbour : _rules.neighbours) {
            // Either match is enough to skip a neighbour, so repeated calls leave existing
            // accounts alone and never give one social id to two accounts.
            if (_store.accountOnDevice(neighbour.device()) || _store.accountWithSocialId(neighbour.socialId))
                continue;
            Account account(world, neighbour.device());
            readAccountFile(account, neighboursFile(neighbour));
            account.save();
        }
    });
}

void Office::transaction(const std::function<void(const World&)>& work)
{
    // The time is taken once per transaction, so everything that uses the world's `now` agrees on
    // it.
    _store.database().transaction([&] { work({_rules, _store, _random, tovan::Saturated(_clock.unixSeconds())}); });
}

// Does not save: work that changes the account must do so itself, while `getAccount` only reads
// and leaves it out.
void Office::withAccount(const std::string& device, const std::function<void(Account&)>& work)
{
    transaction([&](const World& world) {
        const auto account = Account::onDevice(world, device);
        if (!account)
            throw std::runtime_error("there is no account for the device " + device);
        work(*account);
    });
}

} // namespace server
