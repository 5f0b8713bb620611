/*
 * Keeps nine cells of floor around the koi and fills their places one at a time, nearest first. In
 * every pass it updates what is there, lays anew the cells the koi has come upon, and then adds
 * either a missing symbol or one decoration. A decoration is held by its place, by the common list
 * and, if it has behaviour of its own, by a list of its kind. Clearing a cell disposes of its
 * decorations and then purges the lists.
 */
#include "tovan/pond/DecoratorManagerClass.h"

#include "tovan/pond/BubblePlus.h"
#include "tovan/pond/FlowerTreasureClass.h"
#include "tovan/pond/PondViewportClass.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/shell/AssetManagerClass.h"

namespace tovan {

namespace {

using Index = DecoratorGridClass::Index;

constexpr int MOTE_COUNT = 25;
constexpr double FADE_IN_SECONDS = 4;
constexpr double FLOWER_FRAMES_PER_SECOND = 30;
/// How far inside its pond size's rim a symbol lies, in world units.
constexpr double SYMBOL_INSET = 80;

/// Row by row.
std::array<Index, 9> CellsAround(lib::Vector2 position)
{
    const Index centre = DecoratorGridClass::IndexAt(position);
    std::array<Index, 9> cells;
    // For example, 5 gives the offset (1, 0), the middle row's last cell.
    for (int i = 0; i < std::ssize(cells); ++i)
        cells[i] = {centre.x + i % 3 - 1, centre.y + i / 3 - 1};
    return cells;
}

template <class List>
void DisposeAll(List& objects)
{
    // The list is emptied before the first disposal, while the exchanged copy keeps the objects
    // alive through the loop.
    for (const auto& object : std::exchange(objects, {}))
        object->dispose();
}

template <class... Lists>
void DropDisposed(Lists&... lists)
{
    (std::erase_if(lists, [](const auto& object) { return object->isDisposed(); }), ...);
}

} // namespace

DecoratorManagerClass::DecoratorManagerClass(ScreenPondClass& pond, int koiId)
    : _pond(pond),
      _koiId(koiId),
      _symbolRandom(static_cast<std::uint32_t>(koiId)),
      _flowerClipTextureList(AssetManagerClass::Obj->getTextures("FlowerClip_01_")),
      _lastKoiPosition(pond.GetFishPosition())
{
    Obj = this;
    _symbolRandom.GetInteger();
    // The symbols come before the cells because Initialise keeps places clear of the positions
    // known by then. A size index of 2 gives three symbols.
    while (std::ssize(_symbols) <= pond.PondSizeIndex())
        AddSymbol();
    for (const Index index : CellsAround({}))
        CellAt(index).Initialise(_koiId, index, _symbolPositions);
}

DecoratorManagerClass::~DecoratorManagerClass()
{
    // A newer manager may have taken over Obj before this one is destroyed, and must then keep it.
    if (Obj == this)
        Obj = nullptr;
}

void DecoratorManagerClass::onDispose()
{
    for (DecoratorGridClass& cell : _cells)
        Clear(cell);
    DisposeAll(_symbols);
    DisposeAll(_bubbleArray);
}

void DecoratorManagerClass::FrameUpdate(double seconds, lib::Vector2 koiPosition)
{
    if (_bubbleArray.empty())
        AddMotes();
    // Runs before anything is added, so a new decoration gets its first visibility check in the
    // next pass.
    UpdateDecorations(seconds, koiPosition);
    for (const auto& mote : _bubbleArray)
        mote->FrameUpdateInPond(koiPosition - _lastKoiPosition);
    // The cells must be up to date before a place is sought in them.
    FollowKoi(koiPosition);
    // After the pond has grown, the missing symbol takes this pass's turn and decorations wait.
    if (std::ssize(_symbols) <= _pond.PondSizeIndex())
        AddSymbol();
    else
        FillNearestPlace(koiPosition);
    // Comes last, since the motes' step and FollowKoi both need the previous position.
    _lastKoiPosition = koiPosition;
}

void DecoratorManagerClass::ScreenResized()
{
    for (const auto& mote : _bubbleArray)
        mote->start(true);
}

void DecoratorManagerClass::AddSymbol()
{
    const int size = static_cast<int>(_symbols.size());
    // Each symbol takes one draw from a generator of its own, seeded by the koi's id. A symbol
    // added when the pond grows therefore gets the same angle as one made at entry.
    const auto [x, y] = lib::Vector2::FromPolar(ScreenPondClass::WORLD_RADII.at(size) - SYMBOL_INSET,
                                                _symbolRandom.GetDoubleRange(0, lib::Common::TWO_PI));
    const auto symbol = scene::make<PondSymbolClass>(size, size < _pond.PondSizeIndex());
    symbol->setPosition(x, y);
    _symbols.push_back(_pond.Environment().addChildAt(symbol, 0));
    _symbolPositions.push_back(symbol->position());
}

void DecoratorManagerClass::AddMotes()
{
    for (int number = 0; number < MOTE_COUNT; ++number)
        _pond.InsertBeneath(_bubbleArray.emplace_back(scene::make<BubblePlus>(_pond, number)), _pond.FloorCircle());
}

void DecoratorManagerClass::UpdateDecorations(double seconds, lib::Vector2 koiPosition)
{
    for (const auto& decoration : _decorations) {
        const core::Rect bounds = decoration->bounds();
        decoration->setVisible(
            _pond.Camera().IsInsideWaterWithOffset(decoration->x(), decoration->y(), bounds.width, bounds.height));
        // A decoration that started at 0 is opaque after four seconds; a frame of 0.1 seconds adds
        // 0.025.
        decoration->setAlpha(decoration->alpha() + seconds / FADE_IN_SECONDS);
    }
    for (const auto& flower : _flowerTreasures) {
        const lib::Vector2 gap = koiPosition - lib::Vector2::MakeFromPoint(flower->position());
        if (flower->IsClosed() && gap.IsWithinSquare(FlowerTreasureClass::DISTANCE_TO_OPEN))
            flower->Open();
    }
    // Plants are in the common list as well, so their visibility and alpha have been dealt with
    // above.
    for (const Plants* plants : {&_hidingPlants, &_stingingPlants})
        for (const auto& plant : *plants)
            plant->FrameUpdate(seconds);
}

void DecoratorManagerClass::FollowKoi(lib::Vector2 koiPosition)
{
    // After a jump of two cells or more the floor is laid anew, even where a cell would still be in the grid.
    const Index from = DecoratorGridClass::IndexAt(_lastKoiPosition);
    const Index to = DecoratorGridClass::IndexAt(koiPosition);
    const bool jumped = std::abs(to.x - from.x) > 1 || std::abs(to.y - from.y) > 1;
    // A step from cell (0, 0) to (1, 0) lays anew the three cells at x = 2, in the slots that x =
    // -1 had. The other six stay.
    for (const Index index : CellsAround(koiPosition))
        if (DecoratorGridClass& cell = CellAt(index); jumped || cell.Where() != index) {
            // Must come before Initialise, which drops the references through which the
            // decorations are found.
            Clear(cell);
            cell.Initialise(_koiId, index, _symbolPositions);
        }
}

void DecoratorManagerClass::FillNearestPlace(lib::Vector2 koiPosition)
{
    const bool expanding = _pond.IsExpanding();
    // While the pond expands, places out to the next size's rim are already filled.
    const double radius = ScreenPondClass::WORLD_RADII.at(_pond.PondSizeIndex() + (expanding ? 1 : 0));
    DecoratorGridClass::Nearest nearest;
    for (const Index index : CellsAround(koiPosition))
        CellAt(index).FindNearestNullDecorationInsidePondRadius(koiPosition, nearest, radius * radius);
    // Every place within the radius is taken.
    if (!nearest.place)
        return;

    DecoratorPlacementClass& place = *nearest.place;
    const auto decoration = _decorations.emplace_back(CreateDecoration(*place.type));
    // Marks the place as taken, so that the next search passes over it.
    place.decoration = decoration;
    decoration->setPosition(place.position);
    decoration->setRotation(place.rotation);
    // Hidden until UpdateDecorations has compared it with the camera's view.
    decoration->setVisible(false);
    // Fades in only during an expansion; otherwise it has its full alpha from the start.
    decoration->setAlpha(expanding ? 0 : 1);
    // Rocks go above the newest symbol, everything else beneath the floor circle.
    if (place.type->kind == DecorationType::Rock)
        _pond.InsertAbove(decoration, *_symbols.back());
    else
        _pond.InsertBeneath(decoration, _pond.FloorCircle());
}

std::shared_ptr<scene::DisplayObject> DecoratorManagerClass::CreateDecoration(const DecorationType& type)
{
    // Kinds with behaviour also enter their own list here. Flowers and rocks leave the switch and
    // become plain images, which is why their table rows need a texture.
    switch (type.kind) {
    case DecorationType::HidingPlant:
        return _hidingPlants.emplace_back(scene::make<HidingPlant>(_pond));
    case DecorationType::StingingPlant:
        return _stingingPlants.emplace_back(scene::make<StingingPlant>(_pond));
    case DecorationType::FlowerTreasure:
        return _flowerTreasures.emplace_back(
            scene::make<FlowerTreasureClass>(_flowerClipTextureList, FLOWER_FRAMES_PER_SECOND));
    case DecorationType::Flower:
    case DecorationType::Rock:
        break;
    }
    auto image = scene::make<scene::Image>(AssetManagerClass::Obj->getTexture(type.texture));
    image->alignPivot();
    return image;
}

DecoratorGridClass& DecoratorManagerClass::CellAt(Index index)
{
    // The remainder of a negative number is negative in C++: -1 gives -1, then 2. Three
    // neighbouring coordinates have three different remainders, so the nine cells around the koi
    // never share a slot.
    const auto wrapped = [](int coordinate) { return (coordinate % 3 + 3) % 3; };
    return _cells[wrapped(index.y) * 3 + wrapped(index.x)];
}

void DecoratorManagerClass::Clear(DecoratorGridClass& cell)
{
    for (const DecoratorPlacementClass& place : cell.Placements()) {
        // The item is taken out before the flower is disposed. The cast gives null for an empty
        // place and for other kinds.
        if (auto* flower = dynamic_cast<FlowerTreasureClass*>(place.decoration.get()); flower && flower->HasItem())
            flower->RemoveItem();
        if (place.decoration)
            place.decoration->dispose();
    }
    // The lists are purged by the disposed flag, so this must follow the loop.
    DropDisposed(_decorations, _hidingPlants, _stingingPlants, _flowerTreasures);
}

} // namespace tovan
