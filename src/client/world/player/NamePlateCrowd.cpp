#include "client/world/player/NamePlateCrowd.h"

#include <algorithm>
#include <numeric>

namespace NamePlateCrowd {

std::vector<Placement> Arrange(const std::vector<Plate>& plates)
{
    std::vector<size_t> order(plates.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&](size_t a, size_t b) {
        if (plates[a].fixed != plates[b].fixed)
            return plates[a].fixed;
        return plates[a].depth < plates[b].depth;
    });

    std::vector<Placement> placements(plates.size());
    std::vector<QRectF> placed;
    placed.reserve(plates.size());
    for (const size_t i : order) {
        const QRectF home = plates[i].rect;
        QRectF at = home;
        const double most = plates[i].fixed ? 0 : kMostLifts * home.height();
        // Rise above whichever placed plate covers this one, until none does or the rise would be too far.
        bool moved = true;
        while (moved) {
            moved = false;
            for (const QRectF& other : placed) {
                if (!at.intersects(other))
                    continue;
                const double lift = other.bottom() + kGap - home.top();
                if (lift > most) {
                    placements[i].buried = true;
                    at = home;
                    moved = false;
                    break;
                }
                at.moveTop(home.top() + lift);
                moved = true;
            }
            if (placements[i].buried)
                break;
        }
        placements[i].lift = at.top() - home.top();
        // A buried plate is drawn faded behind the others and keeps no room of its own.
        if (!placements[i].buried)
            placed.push_back(at);
    }
    return placements;
}

} // namespace NamePlateCrowd
