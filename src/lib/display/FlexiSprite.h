#pragma once

#include "platform/scene/Image.h"
#include "platform/scene/Sprite.h"

namespace lib {

/// A sprite for pictures laid out by hand. It translates its text fields, scales their shadows to the device, and can
/// trade children that never change for one bitmap. A child counts as static when neither it nor anything in it has
/// been given a name (or only one that begins with "instance").
class FlexiSprite : public scene::Sprite {
public:
    using ImagePtr = std::shared_ptr<scene::Image>;

    /// The picture of a sprite of that kind, which is made, localised and drawn on the parent only the first time.
    static ImagePtr CacheObject(scene::Sprite& parent, const std::string& className,
                                const std::function<std::shared_ptr<FlexiSprite>()>& make);

    /// Translates the text fields whose names are "IDS_..." ids, then scales the filters.
    void Localise();
    /// Once only.
    void FixFilters();

    /// Replaces the leading run of static children by the background.
    void FlattenStaticChildren();
    /// Replaces every visible child but these by the background.
    void BakeIt(const Children& exclude = {});
    const ImagePtr& Background() const { return _background; }
    void DestroyStaticChildren();

    /// The real children, even behind a facade. Null when the sprite cannot be drawn.
    ImagePtr RenderSelfToBitmap();
    /// Shows a picture from `CacheObject`, which other sprites may be showing too.
    void SetFacadeWithCache(const ImagePtr& picture);

    void Destroy() { dispose(); }

protected:
    const ImagePtr& Facade() const { return _facade; }
    /// Shows the image in place of all the children; null brings them back.
    void SetFacade(ImagePtr image);

    void onDispose() override;

private:
    /// Draws the sprite with those children hidden, and on success makes that the background in place of the rest.
    void ReplaceByBackground(const Children& kept, const std::string& namePrefix, const std::string& caller);
    void Warn(const std::string& caller, const std::string& problem) const;

    ImagePtr _background;
    ImagePtr _facade;
    Children _hiddenChildren;
    bool _filtersFixed = false;
};

/// Localises itself as soon as it exists. A subclass adds its fields and then calls this `initialize`.
class LocaliseTextfieldsOnCreate : public FlexiSprite {
protected:
    void initialize() override;
};

} // namespace lib
