/*
 * Puts bitmaps in place of live children in two ways. A background, drawn by
 * `ReplaceByBackground`, stands in for children that are taken off the list, whereas a facade sets
 * all the children aside until `SetFacade(nullptr)` brings them back. `CacheObject` draws one
 * picture per class name for sharing, after `Localise` has translated the fields. Filter scaling
 * is guarded by a flag because several paths reach it.
 */
#include "lib/display/FlexiSprite.h"

#include "lib/display/FieldLoc.h"
#include "lib/display/RenderClipToFramesClass.h"
#include "lib/platforms/DeviceDetailsClass.h"
#include "lib/utils/Log.h"
#include "platform/scene/Stage.h"

namespace lib {

namespace {

bool IsStatic(const std::shared_ptr<scene::DisplayObject>& object)
{
    const auto* sprite = dynamic_cast<const scene::Sprite*>(object.get());
    return (object->name().empty() || object->name().starts_with("instance")) &&
           (!sprite || std::ranges::all_of(sprite->children(), IsStatic));
}

/// A browser draws vectors well enough, unless it has been told to draw them badly.
bool IsWorthBaking()
{
    const DeviceDetailsClass& device = *DeviceDetailsClass::Obj;
    return device.Platform() != DeviceDetailsClass::FACEBOOK || device.RenderQualityStage() == "low";
}

} // namespace

FlexiSprite::ImagePtr FlexiSprite::CacheObject(scene::Sprite& parent, const std::string& className,
                                               const std::function<std::shared_ptr<FlexiSprite>()>& make)
{
    // Textures must not outlive the stage, so the stage's own listener holds them.
    using Pictures = std::map<std::string, ImagePtr>;
    static std::weak_ptr<Pictures> bakedVersions;
    auto pictures = bakedVersions.lock();
    // The weak pointer finds nothing once the stage has dropped its listener, and the next call
    // then makes a new map for the present stage.
    if (!pictures) {
        bakedVersions = pictures = std::make_shared<Pictures>();
        scene::Stage& stage = scene::Stage::current();
        stage.listen(scene::Stage::RESIZE, stage, [pictures] { pictures->clear(); });
    }

    ImagePtr& picture = (*pictures)[className];
    // A failed drawing leaves a null entry, so the next call tries again.
    if (!picture) {
        const auto sprite = parent.addChild(make());
        sprite->Localise();
        picture = sprite->RenderSelfToBitmap();
        sprite->Destroy();
    }
    return picture;
}

void FlexiSprite::Localise()
{
    for (const auto& child : children()) {
        auto* field = dynamic_cast<TextField*>(child.get());
        if (!Loc::Loaded() || !field || !field->name().starts_with("IDS_"))
            continue;
        const double heightBefore = field->TextSize().height;
        FieldLoc::Fix(*field, field->name());
        // Shorter text moves down by half of what it lost: from 30 to 20 units high, by 5. Taller
        // text does not move.
        field->setY(field->y() + std::max(0.0, heightBefore - field->TextSize().height) / 2);
    }
    FixFilters();
}

void FlexiSprite::FixFilters()
{
    const double factor = DeviceDetailsClass::Obj->ScaleFactor();
    // Localising again must not scale twice: at a factor of 1.5 a blur of 10 becomes 15, and a
    // second pass would make it 22.
    if (factor == 1 || std::exchange(_filtersFixed, true))
        return;
    for (const auto& child : children()) {
        if (auto* field = dynamic_cast<TextField*>(child.get())) {
            std::vector<ShadowFilter> filters = field->Filters();
            for (ShadowFilter& filter : filters)
                for (double* length : {&filter.blurX, &filter.blurY, &filter.distance})
                    *length = std::floor(*length * factor);
            field->SetFilters(std::move(filters));
        }
    }
}

void FlexiSprite::FlattenStaticChildren()
{
    if (!IsWorthBaking())
        return;
    // The background goes in at index 0, behind everything, so a static child in front of a live
    // one must stay: of static, static, live, static, the first two are replaced.
    const auto firstLive = std::ranges::find_if_not(children(), IsStatic);
    if (firstLive == children().begin())
        Warn("FlattenStaticChildren", "FlexiSprite has no static children for object");
    else
        ReplaceByBackground(Children(firstLive, children().end()), "_background of ", "FlattenStaticChildren");
}

void FlexiSprite::BakeIt(const Children& exclude)
{
    if (!IsWorthBaking())
        return;
    // An invisible child would be missing from the picture and yet removed; keeping it lets it be
    // shown later.
    Children kept = exclude;
    std::ranges::copy_if(children(), std::back_inserter(kept), std::not_fn(&DisplayObject::isVisible));
    ReplaceByBackground(kept, "_background_of_", "BakeIt");
}

void FlexiSprite::DestroyStaticChildren()
{
    if (const ImagePtr background = std::exchange(_background, nullptr))
        background->dispose();
}

FlexiSprite::ImagePtr FlexiSprite::RenderSelfToBitmap()
{
    const ImagePtr facade = _facade;
    SetFacade(nullptr);
    ImagePtr picture = RenderClipToFramesClass::RenderClipToBitmap(this, 2);
    SetFacade(facade);

    if (picture)
        picture->setName("Rendered bitmap of " + name());
    else
        Warn("RenderSelfToBitmap", "RenderClipToBitmap failed for object");
    return picture;
}

void FlexiSprite::SetFacadeWithCache(const ImagePtr& picture)
{
    // A display object has one parent, so each user gets an image of its own over the shared
    // texture.
    const ImagePtr copy = picture ? scene::make<scene::Image>(picture->texture()) : nullptr;
    if (copy)
        copy->setPlacement(picture->transform());
    SetFacade(copy);
}

void FlexiSprite::SetFacade(ImagePtr image)
{
    int index = 0;
    if (_facade) {
        index = std::max(0, childIndex(*_facade));
        removeChild(*_facade);
    } else if (image) {
        _hiddenChildren = children();
        removeChildren();
    }

    _facade = std::move(image);
    // An image takes the old facade's index; null puts the hidden children back from that index
    // on, in their old order.
    for (const auto& child : _facade ? Children{_facade} : std::exchange(_hiddenChildren, {}))
        addChildAt(child, index++);
}

void FlexiSprite::onDispose()
{
    // Children behind a facade are out of the display list, so they are disposed of here.
    for (const auto& child : std::exchange(_hiddenChildren, {}))
        child->dispose();
    _facade = _background = nullptr;
    Sprite::onDispose();
}

void FlexiSprite::ReplaceByBackground(const Children& kept, const std::string& namePrefix, const std::string& caller)
{
    // Records those that were visible, so that showing them again does not reveal a child hidden
    // before.
    Children hidden;
    std::ranges::copy_if(kept, std::back_inserter(hidden), &DisplayObject::isVisible);
    for (const auto& object : hidden)
        object->setVisible(false);
    const ImagePtr picture = RenderClipToFramesClass::RenderClipToBitmap(this);
    // Done before the result is looked at, so that a failed drawing leaves the children as they
    // were.
    for (const auto& object : hidden)
        object->setVisible(true);

    if (picture) {
        // Loops over a copy, because `removeChild` changes the list.
        for (const auto& child : Children(children()))
            if (std::ranges::find(kept, child) == kept.end())
                removeChild(*child);
        DestroyStaticChildren();
        picture->setName(namePrefix + name());
        _background = addChildAt(picture, 0);
    } else {
        Warn(caller, "RenderClipToBitmap failed for object");
    }
    if (brightness() != 0)
        Warn(caller, "filters array is not empty");
}

void FlexiSprite::Warn(const std::string& caller, const std::string& problem) const
{
    Common::OutputAppendText("Warning @FlexiSprite." + caller + ": " + problem + " " + name(), Common::LOG_DISPLAY);
}

void LocaliseTextfieldsOnCreate::initialize()
{
    FieldLoc::Batch(*this);
    // `Batch` may have done no more than register for a later file; if it localised at once, this
    // call changes nothing.
    FixFilters();
}

} // namespace lib
