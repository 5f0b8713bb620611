#pragma once

#include "platform/scene/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "tovan/model/GeneticsClass.h"

namespace tovan {

class FishClass;

/// Shows an egg's parents and, below them, every koi that it can hatch into, ticking those already collected. The koi
/// appear one by one. Its host owns it, and places it by its centre.
class PossibleOffspringsDiagramClass final : public ui::LayoutGroup {
public:
    static constexpr double WIDTH = 428;
    static constexpr double HEIGHT = 275;

    /// Each mix of the parents' base colours, spot colours and patterns, once; the pattern changes fastest.
    static std::vector<KoiLook> CreateOffspringPermutations(const KoiLook& parent1, const KoiLook& parent2);

    /// The parents, as only `Make` reads them.
    class Parents {
        friend class PossibleOffspringsDiagramClass;
        Parents() = default;
        std::array<std::shared_ptr<GeneticsClass>, 2> _koi;
    };

    /// The parents are koi texts. Null when reading them reported an error, which wiped the game state: the caller then
    /// has an egg from a state that is gone, and goes no further.
    [[nodiscard]] static std::shared_ptr<PossibleOffspringsDiagramClass> Make(std::string_view parent1,
                                                                              std::string_view parent2);
    explicit PossibleOffspringsDiagramClass(Parents parents);

private:
    void initialize() override;
    void CreateComponents();
    void CreateLegend();
    /// The fixed parts are laid out with the diagram itself, so that a host has only to place it.
    void layoutChildren() override;
    /// Places the glows, dividers, captions and legend.
    void LayoutComponents();

    void CreateNextFish();
    void CreateAndPositionParentFish(int index);
    void CreateOffspringFishAndTick(int index);
    void FitOffspring(FishClass& koi);
    std::shared_ptr<FishClass> FadeInFish(std::shared_ptr<GeneticsClass> record, core::Point head, double rotation,
                                          double scale);

    std::array<std::shared_ptr<GeneticsClass>, 2> _parents;
    std::array<std::shared_ptr<scene::Image>, 2> _parentGlows;
    std::array<std::shared_ptr<scene::DisplayObject>, 3> _dividers;
    std::array<std::shared_ptr<ui::Label>, 2> _captions;
    std::shared_ptr<ui::LayoutGroup> _legend;
    std::vector<KoiLook> _offspring;
    /// How many koi are shown, parents first.
    int _created = 0;
};

} // namespace tovan
