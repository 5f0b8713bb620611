#pragma once

#include "lib/utils/RandomClass.h"
#include "tovan/pond/DecoratorGridClass.h"
#include "tovan/pond/PondSymbolClass.h"
#include "tovan/pond/ThreeLayerPlant.h"

namespace tovan {

class BubblePlus;
class FlowerTreasureClass;

/// Furnishes the pond floor around the koi with rocks, flowers, plants, portal symbols and motes, laid out from the
/// koi's id so that a koi finds its pond the same on every visit. The pond makes a new one at every koi's entry.
class DecoratorManagerClass final : public core::Object {
public:
    using Plants = std::vector<std::shared_ptr<ThreeLayerPlant>>;

    static inline DecoratorManagerClass* Obj = nullptr;

    DecoratorManagerClass(ScreenPondClass& pond, int koiId);
    ~DecoratorManagerClass() override;

    /// Adds at most one symbol or decoration, so that no frame stalls.
    void FrameUpdate(double seconds, lib::Vector2 koiPosition);
    void ScreenResized();

    /// One for each pond size up to the current one, the smallest first.
    const std::vector<std::shared_ptr<PondSymbolClass>>& Symbols() const { return _symbols; }
    const Plants& HidingPlants() const { return _hidingPlants; }
    const Plants& StingingPlants() const { return _stingingPlants; }
    const std::vector<std::shared_ptr<FlowerTreasureClass>>& FlowerTreasureList() const { return _flowerTreasures; }
    const std::vector<std::shared_ptr<scene::DisplayObject>>& DecorationList() const { return _decorations; }

private:
    void onDispose() override;

    void AddSymbol();
    void AddMotes();
    void UpdateDecorations(double seconds, lib::Vector2 koiPosition);
    void FollowKoi(lib::Vector2 koiPosition);
    void FillNearestPlace(lib::Vector2 koiPosition);
    std::shared_ptr<scene::DisplayObject> CreateDecoration(const DecorationType& type);
    DecoratorGridClass& CellAt(DecoratorGridClass::Index index);
    void Clear(DecoratorGridClass& cell);

    ScreenPondClass& _pond;
    int _koiId;
    lib::RandomClass _symbolRandom;
    std::vector<scene::TexturePtr> _flowerClipTextureList;
    /// The three by three cells around the koi, each at its coordinates modulo three.
    std::array<DecoratorGridClass, 9> _cells;
    lib::Vector2 _lastKoiPosition;

    std::vector<std::shared_ptr<PondSymbolClass>> _symbols;
    std::vector<core::Point> _symbolPositions;
    std::vector<std::shared_ptr<BubblePlus>> _bubbleArray;
    std::vector<std::shared_ptr<scene::DisplayObject>> _decorations;
    Plants _hidingPlants;
    Plants _stingingPlants;
    std::vector<std::shared_ptr<FlowerTreasureClass>> _flowerTreasures;
};

} // namespace tovan
