/*
 * Reads all the tuning once, at construction, and throws if a part of it cannot be used. The
 * shared data files load first, then the neighbours who play, then the server's own values, where
 * a replacement file is laid over the defaults. Some of the numbers are forced into range here, so
 * that later code can use them unchecked.
 */
#include "server/rules/Rules.h"

#include "platform/core/Json.h"
#include "platform/core/NeighboursFile.h"
#include "tovan/model/Settings.h"
#include "tovan/model/tuning/Lookup.h"

namespace server {

namespace {

core::Value readJson(const core::Path& path)
{
    return core::parseJson(core::readFile(path), path.string());
}

/// A replacement need only name what it changes.
core::Value readServerData(const Folders& folders)
{
    const core::Path name = "ServerData.json";
    core::Value values = readJson(folders.data / name);
    // The merge goes by top-level key: a replacement that changes one of the `treasureWeights`
    // must give all four.
    for (const core::Value changes = readJson(folders.dataFile(name)); const auto& [key, value] : changes.entries())
        values.set(key, value);
    return values;
}

} // namespace

Rules::Rules(const Folders& folders)
{
    if (!folders.dataOverrides.empty() && !is_directory(folders.dataOverrides))
        throw std::runtime_error("there is no data folder " + folders.dataOverrides.string());
    for (const auto name : tovan::DataFiles::NAMES)
        data.Load(name, core::readFile(folders.dataFile(name)));
    // Only level 1 is demanded. A higher level without a recipe is no error: play takes it to mean
    // that the last portal is passed.
    if (!data.GemsData().Level(1))
        throw std::runtime_error("GemsData.json has no level 1");

    namespace Row = core::NeighboursFile;
    for (const core::Value list = readJson(folders.dataFile(Row::NAME)); const auto& neighbour : list.items())
        if (neighbour[Row::PLAYS].toBool())
            neighbours.push_back({neighbour[Row::ID].toText(), neighbour[Row::PERSON_NAME].toText(),
                                  neighbour[Row::DRAGON_POINTS].toInt()});

    const core::Value values = readServerData(folders);
    startingPearls = values["startingPearls"].toInt();
    startingSlots = std::max(values["startingSlots"].toInt(), 1);
    startingFlags = values["startingFlags"].toInt();
    // The base must be settled first, as it is the lower bound of the cap below: a base of 30 with
    // a cap of 20 gives a cap of 30.
    highestAttributeBase = std::clamp(values["highestAttributeBase"].toInt(), 0, tovan::Settings::MAX_ATTRIBUTE);
    lowestAttributeCap =
        std::clamp(values["lowestAttributeCap"].toInt(), highestAttributeBase, tovan::Settings::MAX_ATTRIBUTE);
    partnerChance = values["partnerChance"].toNumber();
    partnerRareSpotChance = values["partnerRareSpotChance"].toNumber();
    highestPartnerPattern = std::clamp(values["highestPartnerPattern"].toInt(), 0, tovan::KoiLook::PATTERNS - 1);
    rareSpotChance = values["rareSpotChance"].toNumber();
    rareSpotChancePerIntelligence = values["rareSpotChancePerIntelligence"].toNumber();
    treasureChance = values["treasureChance"].toNumber();
    const core::Value& weights = values["treasureWeights"];
    treasureWeights = {weights["speed"].toNumber(), weights["agility"].toNumber(), weights["pearl"].toNumber(),
                       weights["gem"].toNumber()};
}

const Neighbour* Rules::neighbourOn(std::string_view device) const
{
    // The full device id is compared, prefix included: social id 42 is found by "neighbour:42" and
    // not by "42".
    return tovan::FindFirst(neighbours, device, &Neighbour::device);
}

} // namespace server
