#pragma once

#include "platform/core/Object.h"
#include "platform/core/Value.h"

#include <set>

namespace tovan {

class GameClass;
class GeneticsClass;

/// Applies the server's answer to a tick: acknowledges the sessions, then carries each of its decisions to the game
/// state, the pond and the screen that shows it. The controller owns it.
class TickAnswer final : public core::Object {
public:
    explicit TickAnswer(GameClass& game) : _game(game) {}

    /// Throws on a malformed field. That, or any other error that wipes the state, leaves the later fields unread.
    void CommunicationsTick_CompleteHandler(const core::Value& answer);

    int AddNewFishToSlots(const std::shared_ptr<GeneticsClass>& koi);
    void DisplayFishCollectionEvent(int event, int pattern, int spotColour, int baseColour);
    void SpurnPartnerFor(int fid);
    void ProcessInboxData(std::string_view text);

    /// The game state has been wiped.
    void Reset() { _rewardedCollections.clear(); }

private:
    void AcknowledgeSessions(std::string_view text);
    void ProcessFlags(std::string_view text);
    void ProcessPartner(std::string_view text);
    void ProcessMateAction(std::string_view text);
    void ProcessEggHatchAction(std::string_view text);
    void ProcessTreasure(std::string_view text);
    void ProcessBoughtFish(std::string_view text);
    void ProcessGems(std::string_view text);
    void ProcessClaimedFish(std::string_view text);
    void ProcessNewlyUnlockedAchievements(std::string_view text);

    /// Null when the text was bad enough to wipe the game state.
    std::shared_ptr<GeneticsClass> ReadKoi(std::string_view text);
    void DeliverKoi(std::string_view text);
    void Announce(int event, const GeneticsClass& koi);

    GameClass& _game;
    /// Completion codes.
    std::set<int> _rewardedCollections;
};

} // namespace tovan
