/*
 * Takes an armature from the pool by name or has the factory build one, puts its display on a
 * container and adds it to a clock. From then on calls reach it through Held(), which throws once
 * disposal has moved it back to the pool. The asset source is one pointer for the whole process
 * and must be set before an armature can be built; replacing it empties the pool.
 */
#include "lib/armature/ArmatureInstance.h"

#include "lib/armature/ArmaturePool.h"
#include "platform/scene/Sprite.h"
#include "platform/skeleton/SkeletonParser.h"

#include <stdexcept>

namespace lib {
namespace {

IArmatureAssetSource* assetSource = nullptr;

template <class Asset>
std::shared_ptr<Asset> Required(std::shared_ptr<Asset> asset, const std::string& name)
{
    if (!asset)
        throw std::runtime_error("The asset \"" + name + "\" is missing");
    return asset;
}

const std::string& GetFirstArmatureName(const armature::SkeletonData& skeleton)
{
    if (skeleton.armatures.empty())
        throw std::runtime_error("No armature name found in skeleton data!");
    return skeleton.armatures.front().name;
}

// Skeleton and atlas are added to the factory under the plain name, so the source is asked only
// for what the factory lacks. The name "Frog" asks for the data "FrogSkeleton" and "FrogAtlas" but
// for the texture "Frog". The skeleton's first armature is built, whatever it is called.
std::shared_ptr<armature::Armature> Build(const std::string& name)
{
    if (!assetSource)
        throw std::logic_error("There is no source for the armature \"" + name + "\"");
    armature::ArmatureFactory& factory = assetSource->ArmatureFactory();
    if (!factory.skeleton(name)) {
        const std::string asset = name + "Skeleton";
        factory.addSkeleton(name,
                            armature::parseSkeleton(*Required(assetSource->GetSkeletonData(asset), asset), asset));
    }
    if (!factory.atlas(name)) {
        const std::string asset = name + "Atlas";
        const auto texture = Required(assetSource->GetArmatureTexture(name), name);
        const auto description = Required(assetSource->GetArmatureTextureAtlasData(asset), asset);
        factory.addAtlas(name, scene::Atlas(*texture, *description, asset));
    }
    return factory.buildArmature(GetFirstArmatureName(*factory.skeleton(name)), name, name);
}

} // namespace

IArmatureAssetSource* ArmatureInstance::ArmatureAssetSource()
{
    return assetSource;
}

void ArmatureInstance::SetArmatureAssetSource(IArmatureAssetSource* source)
{
    if (std::exchange(assetSource, source) != source)
        ArmaturePool::Clear();
}

// Delegates without a parent, so the armature goes straight to the chosen clock and not to the
// default one first. The object counts as constructed after the delegation, so a throw in this
// body still runs the destructor. Callbacks are attached before the animation starts.
ArmatureInstance::ArmatureInstance(std::string name, scene::Sprite* parent, const Options& options)
    : ArmatureInstance(std::move(name))
{
    AddToParent(parent, -1, options.clock);
    Forward(armature::Armature::COMPLETE, options.onComplete);
    Forward(armature::Armature::FRAME_EVENT, options.onFrameEvent);
    if (!options.animation.empty())
        PlayAnimationByName(options.animation);
}

// The pool lookup reads _name, which is ready because it is declared before _armature.
ArmatureInstance::ArmatureInstance(std::string name, scene::Sprite* parent)
    : _name(std::move(name)), _armature(ArmaturePool::GetFromPool(_name))
{
    if (!_armature)
        _armature = Build(_name);
    AddToParent(parent);
}

ArmatureInstance::~ArmatureInstance()
{
    // Disposal has left _armature null, and the display then belongs to the pool's idle armature.
    if (_armature)
        Display().dispose();
}

void ArmatureInstance::AddToParent(scene::Sprite* container, int index, armature::WorldClock* clock)
{
    if (!container)
        return;
    container->addChildAt(Held().display(), index < 0 ? container->childCount() : index);
    AddToWorldClock(clock);
}

void ArmatureInstance::AddToWorldClock(armature::WorldClock* clock)
{
    // Leaving the former clock first keeps the armature from being advanced by two.
    LeaveClock();
    _clock = clock ? clock : &armature::WorldClock::defaultClock();
    _clock->add(Held());
}

void ArmatureInstance::RemoveFromParent()
{
    Display().removeFromParent();
    StopCurrentAnimation();
    LeaveClock();
    SetPosition(0, 0);
    SetScale(1, 1);
    Held().discardEvents();
}

// Everything up to the return goes through Held(), so the armature may be moved out only after it.
// Listeners go first, because the next taker of the armature must not report to this instance.
void ArmatureInstance::onDispose()
{
    Held().unlisten(*this);
    RemoveFromParent();
    ArmaturePool::ReturnToPool(_name, std::move(_armature));
    Object::onDispose();
}

void ArmatureInstance::Forward(std::string_view eventType, const core::Callback<const std::string&>& callback)
{
    if (callback)
        Held().listen(eventType, *this, [callback](armature::ArmatureEvent& event) { callback(event.name()); });
}

void ArmatureInstance::LeaveClock()
{
    if (_clock)
        _clock->remove(Held());
}

armature::Armature& ArmatureInstance::Held() const
{
    if (!_armature)
        throw std::logic_error("The armature \"" + _name + "\" has been destroyed");
    return *_armature;
}

armature::AnimationState& ArmatureInstance::State() const
{
    armature::AnimationState* state = Held().state();
    if (!state)
        throw std::logic_error("The armature \"" + _name + "\" has played no animation");
    return *state;
}

} // namespace lib
