/*
 * Turns a parsed value tree into SkeletonData and checks it on the way. An armature's bones are
 * read before its animations, because tracks are stored against bone indices and take over the lag
 * of copied bones. A failed check throws, and the enclosing calls of within put their places in
 * front of the message as it travels out. One table of properties serves both the rest stance of
 * bones and the animation tracks, so that a key has the same meaning and unit in both.
 */
#include "platform/skeleton/SkeletonParser.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <numbers>
#include <stdexcept>

namespace armature {
namespace {

using core::Value;

constexpr double DEGREE = std::numbers::pi / 180;
constexpr int MAX_COPIES = 256;

// A key as it is written, the stance field that it sets, and the factor from the written number to
// the stored one.
struct Property {
    std::string_view name;
    double Stance::*field;
    double unit;
};

// The rows are applied in this order, and "scale" has two of them, one for each axis. A bone with
// scale 2 and scaleY 3 therefore ends with 2 across and 3 down, in whatever order its keys are
// written.
constexpr std::array PROPERTIES = {
    Property{"x", &Stance::x, 1},
    Property{"y", &Stance::y, 1},
    Property{"rotation", &Stance::rotation, DEGREE},
    Property{"scale", &Stance::scaleX, 1},
    Property{"scale", &Stance::scaleY, 1},
    Property{"scaleX", &Stance::scaleX, 1},
    Property{"scaleY", &Stance::scaleY, 1},
    Property{"alpha", &Stance::alpha, 1},
};

// The complaint is built before the call even when the condition holds, so building it has to work
// for good values too.
void require(bool condition, std::string_view complaint)
{
    if (!condition)
        throw std::runtime_error(std::string(complaint));
}

/// Runs `read`, putting the place in front of any complaint.
template <class Read>
auto within(std::string_view kind, std::string_view name, Read read)
{
    try {
        return read();
    } catch (const std::runtime_error& error) {
        // Nested calls add their places from the inside out, as in: Skeleton "hero": animation
        // "walk": bone "arm": there is no such bone.
        throw std::runtime_error(fmt::format("{} \"{}\": {}", kind, name, error.what()));
    }
}

enum class Properties { Refused, Allowed };

void checkKeys(const Value& map, std::initializer_list<std::string_view> known,
               Properties properties = Properties::Refused)
{
    require(map.isMap(), "expected an object");
    for (const auto& [key, value] : map.entries()) {
        // A property's name passes only where the caller allows properties. In an armature or an
        // animation itself, "x" is as unknown as a misspelling.
        const bool isProperty = std::ranges::find(PROPERTIES, key, &Property::name) != PROPERTIES.end();
        require(std::ranges::find(known, key) != known.end() || (isProperty && properties == Properties::Allowed),
                fmt::format("unknown key \"{}\"", key));
    }
}

// Without a fallback the value is required. The fallback stands in for null alone: a text or an
// infinite number is refused even where one is given.
double number(const Value& value, std::optional<double> fallback = {})
{
    if (value.isNull() && fallback)
        return *fallback;
    require(value.isNumber() && std::isfinite(value.toNumber()),
            fmt::format("expected a number, found {}", value.toText("nothing")));
    return value.toNumber();
}

const Value::List& list(const Value& value)
{
    // Null passes as well, so that callers can treat an optional list that is absent like an empty
    // one.
    require(value.isList() || value.isNull(), fmt::format("expected a list, found {}", value.toText()));
    return value.items();
}

std::string nameOf(const Value& named)
{
    require(named["name"].isText(), "a name is missing");
    return named["name"].toText();
}

// The fallback covers an absent name only. A name that is present but unknown is an error.
core::Easing easing(const Value& name, core::Easing fallback)
{
    const auto named = name.isNull() ? fallback : core::easingNamed(name.toText());
    require(named.has_value(), fmt::format("unknown easing \"{}\"", name.toText()));
    return *named;
}

// Appends the bone count times under the same name, which is how addTracks later finds all the
// copies. The bone is taken by value, as the loop rewrites its spread and lag for each copy.
void addCopies(ArmatureData& armature, BoneData bone, const Value& copies)
{
    checkKeys(copies, {"count", "turn", "lag", "sizes"});
    const double count = number(copies["count"]);
    require(count >= 1 && count <= MAX_COPIES, "the count of copies is out of range");
    const auto& sizes = list(copies["sizes"]);
    for (std::size_t copy = 0; copy < static_cast<std::size_t>(count); ++copy) {
        const auto steps = static_cast<double>(copy);
        // The sizes repeat when there are fewer of them than copies: sizes 1 and 0.5 over four
        // copies give 1, 0.5, 1, 0.5.
        const double size = sizes.empty() ? 1 : number(sizes[copy % sizes.size()]);
        // Without a turn the copies spread evenly over a full circle: four of them stand at 0, 90,
        // 180 and 270 degrees.
        const double turn = steps * number(copies["turn"], 360 / count) * DEGREE;
        bone.spread = core::Matrix::scaling(size, size).then(core::Matrix::rotation(turn));
        bone.lag = steps * number(copies["lag"], 0);
        armature.bones.push_back(bone);
    }
}

void addBone(ArmatureData& armature, const Value& source)
{
    checkKeys(source, {"name", "parent", "image", "pivot", "layer", "glows", "copies"}, Properties::Allowed);
    BoneData bone;
    bone.name = nameOf(source);
    require(!armature.findBone(bone.name), "the name is taken");
    if (source.has("parent")) {
        // The search sees only the bones read so far. A parent thus precedes its children in the
        // list, and neither a bone that names itself nor a ring of parents can get through.
        bone.parent = armature.findBone(source["parent"].toText());
        require(bone.parent.has_value(), "its parent must come before it");
    }
    // Properties that the source leaves out keep the default of the stance.
    for (const auto& property : PROPERTIES)
        if (const auto* value = source.find(property.name))
            bone.rest.*property.field = number(*value) * property.unit;
    bone.image = source["image"].toText();
    if (const auto* pivot = source.find("pivot"))
        bone.pivot = core::Point{number((*pivot)[0]), number((*pivot)[1])};
    bone.layer = source["layer"].toInt();
    bone.glows = source["glows"].toBool();

    if (const auto* copies = source.find("copies"))
        addCopies(armature, std::move(bone), *copies);
    else
        armature.bones.push_back(std::move(bone));
}

// A key is either a bare value, whose phase follows from its place in the list, or a list of
// phase, value and optional easing. Both kinds may be mixed.
std::vector<Key> readKeys(const Value& source, double unit, core::Easing usualEasing)
{
    require(!list(source).empty(), "a list of keys is empty");
    // Three bare keys have two intervals and get the phases 0, 0.5 and 1. The lower bound of 1
    // keeps a single key from dividing zero by zero, and puts it at phase 0.
    const auto intervals = static_cast<double>(std::max<std::size_t>(source.size() - 1, 1));
    std::vector<Key> keys;
    for (const auto& key : source.items()) {
        if (key.isList())
            keys.push_back({number(key[0]), number(key[1]) * unit, easing(key[2], usualEasing)});
        else
            keys.push_back({static_cast<double>(keys.size()) / intervals, number(key) * unit, usualEasing});
    }
    // Equal phases count as sorted, so two keys may share one. The list is known not to be empty
    // here, which front and back rely on.
    require(std::ranges::is_sorted(keys, {}, &Key::phase) && keys.front().phase >= 0 && keys.back().phase <= 1,
            "the phases of keys must rise from 0 to 1");
    return keys;
}

void addTracks(AnimationData& animation, const ArmatureData& armature, std::string_view boneName, const Value& source)
{
    checkKeys(source, {"easing", "cycles", "lag"}, Properties::Allowed);
    require(armature.findBone(boneName).has_value(), "there is no such bone");
    // Going through the table and not through the source gives "scale" two tracks for a bone, one
    // for each axis, with the same keys.
    for (const auto& property : PROPERTIES) {
        if (!source.has(property.name))
            continue;
        const auto keys = readKeys(source[property.name], property.unit, easing(source["easing"], core::Easing::Sine));
        // Copies share a name, so each gets a track of its own. Its lag is added to the track's:
        // 0.5 on the track and 0.2 on the copy make 0.7.
        for (std::size_t bone = 0; bone < armature.bones.size(); ++bone)
            if (armature.bones[bone].name == boneName)
                animation.tracks.push_back({bone, property.field, keys, number(source["cycles"], 1),
                                            number(source["lag"], 0) + armature.bones[bone].lag});
    }
}

AnimationData readAnimation(const ArmatureData& armature, const Value& source)
{
    checkKeys(source, {"name", "duration", "fadeIn", "events", "bones"});
    AnimationData animation;
    animation.name = nameOf(source);
    require(!armature.findAnimation(animation.name), "the name is taken");
    animation.duration = number(source["duration"]);
    animation.fadeIn = number(source["fadeIn"], 0);
    require(animation.duration > 0 && animation.fadeIn >= 0, "its duration or fade-in is out of range");

    for (const auto& event : list(source["events"])) {
        const double time = number(event["time"]);
        require(time >= 0 && time <= animation.duration && event["label"].isText(),
                "an event needs a label and a time within the duration");
        animation.events.push_back({time, event["label"].toText()});
    }
    // Events may be written in any order. Those at the same time keep the order of the source.
    std::ranges::stable_sort(animation.events, {}, &FrameEvent::time);

    require(source["bones"].isMap() || source["bones"].isNull(), "\"bones\" must be an object");
    for (const auto& entry : source["bones"].entries())
        within("bone", entry.first, [&] { addTracks(animation, armature, entry.first, entry.second); });
    return animation;
}

ArmatureData readArmature(const Value& source)
{
    checkKeys(source, {"name", "bones", "animations"});
    ArmatureData armature;
    armature.name = nameOf(source);
    for (const auto& bone : list(source["bones"]))
        within("bone", bone["name"].toText(), [&] { addBone(armature, bone); });

    // The draw order holds indices into the bones, and bones without an image are left out. Within
    // a layer the stable sort keeps the order of the bones: layers 1, 0, 1 are drawn as bones 1,
    // 0, 2.
    for (std::size_t bone = 0; bone < armature.bones.size(); ++bone)
        if (!armature.bones[bone].image.empty())
            armature.drawOrder.push_back(bone);
    std::ranges::stable_sort(armature.drawOrder, {}, [&](std::size_t bone) { return armature.bones[bone].layer; });

    for (const auto& animation : list(source["animations"]))
        armature.animations.push_back(
            within("animation", animation["name"].toText(), [&] { return readAnimation(armature, animation); }));
    return armature;
}

} // namespace

SkeletonData parseSkeleton(const Value& skeleton, std::string_view sourceName)
{
    return within("Skeleton", sourceName, [&] {
        // This list is required, unlike the optional ones that go through list. An empty one gives
        // data without armatures.
        require(skeleton["armatures"].isList(), "the list of armatures is missing");
        SkeletonData data;
        for (const auto& armature : skeleton["armatures"].items())
            data.armatures.push_back(readArmature(armature));
        return data;
    });
}

} // namespace armature
