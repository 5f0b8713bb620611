/*
 * Gives the model's tests a shared base, which adds builders for koi, eggs and start data to the
 * host it inherits. Koi and Egg both go through KoiText, so a change to its layout or numbers
 * shifts expected values in many tests. Event types recorded through Hear gather in one list, in
 * order of arrival, until a test empties it.
 */
#pragma once

#include "platform/core/Json.h"
#include "support/TestModelHost.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace tovan {

using testing::ElementsAre;
using testing::IsEmpty;

class ModelFixture : public testing::Test, public support::TestModelHost, public core::Object {
protected:
    static std::string KoiText(int fid, KoiLook look = {}, int lastUpdate = 50)
    {
        return fmt::format("{}~{}~{}~{}~2^8^5~1^9^1~0^10^0~3^7^3~450~100~0~{}~1-0^0-0^0-0^0-0~0", fid, look.pattern,
                           look.base, look.spot, lastUpdate);
    }
    std::shared_ptr<GeneticsClass> Koi(int fid, KoiLook look = {}, int lastUpdate = 50)
    {
        return GeneticsClass::MakeFromString(*this, KoiText(fid, look, lastUpdate));
    }
    /// Of two parents of pattern 0.
    std::shared_ptr<EggDataClass> Egg(int egid, int secondsLeft)
    {
        // Such parents give 299 seconds of incubation, so the start is moved back by the part
        // already passed: with 99 seconds left, the egg began 200 seconds ago.
        return std::make_shared<EggDataClass>(*this, egid, KoiText(1), KoiText(0), ServerTimeNow() + secondsLeft - 299);
    }

    static std::string Packed(const GeneticsList& koi) { return core::toJson(ToJSONList(koi)); }
    /// Start data with koi 1, unless they bring a list of their own.
    void Start(core::Value::Map entries = {})
    {
        core::Value startData = std::move(entries);
        if (!startData.has("fishList"))
            startData.set("fishList", Packed({Koi(1)}));
        game.Load(startData);
    }

    void Hear(core::EventDispatcher& source, std::initializer_list<std::string_view> types)
    {
        for (const auto type : types)
            source.listen(type, *this, [this](core::Event& event) { heard.emplace_back(event.type()); });
    }

    std::vector<std::string> heard;
};

} // namespace tovan
