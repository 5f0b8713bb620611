/*
 * Steers a swimmer round nearby discs by treating each as an arc of blocked headings.
 * `AvoidObstacles` gathers the arcs, merges those that overlap and finds the edge nearest to the
 * present heading. It then turns just past a lone arc, or into the middle of the gap between two.
 * An empty result means that the swimmer may keep its heading.
 */
#include "tovan/koi/Obstacles.h"

#include "platform/core/Numbers.h"
#include "tovan/shell/GameClass.h"

#include <fmt/ranges.h>

#include <ranges>
#include <vector>

namespace tovan {

namespace {

using lib::Common::PI;
using lib::Common::TWO_PI;

// Measured to the obstacle's centre, so the radius does not bring a large plant into notice any
// sooner.
constexpr double NOTICE_DISTANCE = 380;
/// Radians beyond the edge of a lone obstacle.
constexpr double MARGIN = 0.3 * PI;

/// The headings that lead into an obstacle.
struct Arc {
    double centre;
    double halfWidth;

    /// The side is -1 for the lower edge and 1 for the upper.
    double Edge(int side) const { return centre + side * halfWidth; }
};

struct Exit {
    Arc arc;
    int side;
};

std::vector<Arc> BlockedArcs(lib::Vector2 position, std::span<const Obstacle> obstacles)
{
    std::vector<Arc> arcs;
    for (const Obstacle& obstacle : obstacles) {
        const lib::Vector2 offset = obstacle.centre - position;
        if (offset.length() >= NOTICE_DISTANCE)
            continue;
        // A radius of 100 seen from a distance of 100 gives atan2(100, 100), about 0.785 radians
        // to either side. At distance 0 it is a quarter turn, with no division by zero.
        const double halfWidth = std::atan2(obstacle.radius, offset.length());
        if (halfWidth < 0)
            GameClass::HandleError("negative theta value. theta=" + core::toText(halfWidth), true);
        arcs.push_back({offset.AngleInRadians(), halfWidth});
    }
    return arcs;
}

void MergeOverlapping(std::vector<Arc>& arcs)
{
    // Going backwards lets the later arc be merged into the earlier one and erased without
    // disturbing the indexes still to come. The widened arc is compared again when its own turn
    // comes. Arcs from 0.6 to 1.4 and from 1.3 to 1.9 become one with centre 1.25 and half width
    // 0.65.
    for (auto i = std::ssize(arcs) - 1; i > 0; --i) {
        for (auto j = i - 1; j >= 0; --j) {
            if (std::abs(arcs[i].centre - arcs[j].centre) >= arcs[i].halfWidth + arcs[j].halfWidth)
                continue;
            const double lower = std::min(arcs[i].Edge(-1), arcs[j].Edge(-1));
            const double upper = std::max(arcs[i].Edge(1), arcs[j].Edge(1));
            arcs[j] = {(lower + upper) / 2, (upper - lower) / 2};
            arcs.erase(arcs.begin() + i);
            break;
        }
    }
}

std::optional<Exit> NearestExit(const std::vector<Arc>& arcs, double heading)
{
    std::optional<Exit> nearest;
    double least = TWO_PI;
    for (const Arc& arc : std::views::reverse(arcs)) {
        for (const int side : {-1, 1}) {
            if (const double turn = std::abs(arc.Edge(side) - heading); turn < least) {
                least = turn;
                nearest = {arc, side};
            }
        }
    }
    return nearest;
}

/// The first arc that one meets after leaving by the exit.
std::optional<Arc> NextArc(const std::vector<Arc>& arcs, const Exit& exit)
{
    std::optional<Arc> next;
    // Multiplying by the side lets one test serve both directions: the nearest higher centre for
    // 1, the nearest lower for -1.
    for (const Arc& arc : arcs)
        if ((arc.centre - exit.arc.centre) * exit.side > 0 && (!next || (next->centre - arc.centre) * exit.side > 0))
            next = arc;
    return next;
}

double PastTheEdge(const Exit& exit, double heading)
{
    const double edge = exit.arc.Edge(exit.side);
    // With an upper edge at 1.0, a heading of 1.2 is already clear and stays, while 0.9 becomes
    // 1.0 + 0.3 * PI, about 1.94.
    return (heading - edge) * exit.side > 0 ? heading : edge + MARGIN * exit.side;
}

std::optional<double> IntoTheGap(const std::vector<Arc>& arcs, Exit exit, double heading)
{
    auto next = NextArc(arcs, exit);
    if (!next) {
        // No arc lies further on, so the search wraps round. Moving the exit by a full turn also
        // keeps both edges of the gap on one scale: an upper exit at centre 3 moves to about
        // -3.28, and an arc at 0.5 is then next.
        exit.arc.centre -= TWO_PI * exit.side;
        next = NextArc(arcs, exit);
    }
    const double edge = exit.arc.Edge(exit.side);
    if (!next) {
        if (arcs.size() != 2 || arcs[0].centre != arcs[1].centre)
            GameClass::HandleError(fmt::format("nextObstacleAngle not found. problemAngles=[{}]",
                                               fmt::join(std::views::transform(arcs, &Arc::centre), ",")),
                                   true);
        return edge + MARGIN * exit.side;
    }
    const double farEdge = next->Edge(-exit.side);
    if ((heading - edge) * exit.side > 0 && (farEdge - heading) * exit.side > 0)
        return std::nullopt;
    return (edge + farEdge) / 2;
}

} // namespace

std::optional<double> AvoidObstacles(lib::Vector2 position, double steerAngle, std::span<const Obstacle> obstacles,
                                     double domainRadius)
{
    // Comes before any obstacle. At (500, 0) the angle is 0, and adding PI points the swimmer
    // left, back to the centre.
    if (domainRadius > 0 && position.length() > domainRadius)
        return std::atan2(position.y, position.x) + PI;

    std::vector<Arc> arcs = BlockedArcs(position, obstacles);
    if (arcs.empty())
        return std::nullopt;
    MergeOverlapping(arcs);

    // Steer angles are unbounded, so this brings them into one turn from 0: -PI / 2 becomes 3 * PI
    // / 2.
    const double heading = steerAngle - TWO_PI * std::floor(steerAngle / TWO_PI);
    const auto exit = NearestExit(arcs, heading);
    if (!exit) {
        GameClass::HandleError("directionOfSaftey = 0, " + core::toText(arcs.back().halfWidth), true);
        return std::nullopt;
    }
    return arcs.size() == 1 ? PastTheEdge(*exit, heading) : IntoTheGap(arcs, *exit, heading);
}

} // namespace tovan
