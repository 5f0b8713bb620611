#pragma once

#include "server/Folders.h"
#include "tovan/model/tuning/DataFiles.h"

namespace server {

/// A friend on the local social network. Those who play get an account on an embedded server.
struct Neighbour {
    /// No client may use a device id that begins with this.
    static constexpr std::string_view DEVICE_PREFIX = "neighbour:";

    std::string socialId;
    std::string name;
    int dragonPoints = 0;

    std::string device() const { return std::string(DEVICE_PREFIX) + socialId; }
};

/// All the tuning that the server goes by: the four files it shares with the game, and its own odds and starting
/// values. It is read once and never changes.
struct Rules {
    /// Throws when a file is missing or not usable.
    explicit Rules(const Folders& folders);

    /// Null for a player's device.
    const Neighbour* neighbourOn(std::string_view device) const;

    tovan::DataFiles data;
    std::vector<Neighbour> neighbours;

    int startingPearls;
    int startingSlots;
    int startingFlags;
    int highestAttributeBase;
    int lowestAttributeCap;

    double partnerChance;
    double partnerRareSpotChance;
    int highestPartnerPattern;
    /// The chance that the one rare spot of two parents passes on, and what each point of intelligence adds to it.
    double rareSpotChance;
    double rareSpotChancePerIntelligence;

    double treasureChance;
    struct {
        double speed, agility, pearl, gem;
    } treasureWeights;
};

} // namespace server
