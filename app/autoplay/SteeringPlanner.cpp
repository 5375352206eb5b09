// Choosing the steering offset from what stands ahead.
#include "app/autoplay/SteeringPlanner.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace App {

using Assets::MainGame::InGame::Stages::TowerEstimate;

namespace {

// The grid runs from -1.6 to 1.6, which is 64 steps and 65 offsets. Once a row lies ahead, the
// answer is a grid offset, so a current offset between two grid points is not itself returned.
constexpr float STEP = 0.05f;
constexpr int BOMB_FLOORS = 2;
// Scores within this share count as equal, so the next row and the current offset can decide.
constexpr double EQUAL = 1e-9;

std::vector<std::vector<SeenObject>> Rows(std::vector<SeenObject> seen) {
    // Coins and enemies go before grouping, so they neither open a row nor shift where one begins.
    // Objects exactly at either limit stay in.
    std::erase_if(seen, [](const SeenObject& object) {
        return object.ahead < SteeringPlanner::PASSED || object.ahead > SteeringPlanner::LOOKAHEAD ||
               object.kind == SeenObject::Kind::COIN || object.kind == SeenObject::Kind::ENEMY;
    });
    // The grouping below looks only at the last row opened, so it needs the objects nearest first.
    std::sort(seen.begin(), seen.end(),
              [](const SeenObject& a, const SeenObject& b) { return a.ahead < b.ahead; });
    std::vector<std::vector<SeenObject>> rows;
    for (const SeenObject& object : seen) {
        // Depth is measured from the first object of the row, not from the previous one. With
        // objects at 3.0, 4.2 and 4.6, the second joins the first (1.2), while the third opens a
        // new row (1.6), though it stands only 0.4 behind the second.
        if (rows.empty() || object.ahead - rows.back().front().ahead > SteeringPlanner::ROW_DEPTH)
            rows.emplace_back();
        rows.back().push_back(object);
    }
    return rows;
}

// Which objects of a row a tower at this offset touches, as in Pass; none of a row too long to say.
std::optional<std::uint64_t> Touched(const std::vector<SeenObject>& row, float offset) {
    // Each object gets one bit, so 64 is the most the mask can hold. Without a mask Choose judges
    // each offset on its own, which is slower but comes to the same choice.
    if (row.size() > 64) return std::nullopt;
    std::uint64_t touched = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
        // This must stay the same strict test as in Pass. If the two differed, offsets with
        // different outcomes would share one score.
        if (std::abs(offset - row[i].side) < row[i].reach) touched |= std::uint64_t{1} << i;
    }
    return touched;
}

// Alike for the choice: everything but the distance ahead.
bool Alike(const std::vector<SeenObject>& a, const std::vector<SeenObject>& b) {
    // Given both ends of both rows, std::equal also returns false when the lengths differ. Sides
    // and reaches are compared exactly, so an object that moves sideways at all forces a new
    // choice.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const SeenObject& x, const SeenObject& y) {
        return x.kind == y.kind && x.side == y.side && x.reach == y.reach && x.gateType == y.gateType &&
               x.value == y.value;
    });
}

const std::vector<SeenObject> NO_ROW;

}  // namespace

bool SteeringPlanner::MadeBefore(const TowerEstimate& tower, const std::vector<std::vector<SeenObject>>& rows,
                                 float current) const {
    // Reads rows[0], so the caller must have ruled out an empty list. The current offset is part
    // of the key because it settles ties. A missing second row is compared as an empty one, the
    // same way Choose stores it.
    return _last && _last->current == current && _last->tower.Level() == tower.Level() &&
           _last->tower.Years() == tower.Years() && Alike(_last->first, rows[0]) &&
           Alike(_last->second, rows.size() > 1 ? rows[1] : NO_ROW);
}

void SteeringPlanner::Apply(TowerEstimate& tower, const SeenObject& object) {
    switch (object.kind) {
        case SeenObject::Kind::GATE:
            if (object.gateType == SeenObject::GateType::FLOOR) {
                tower.FloorGate(object.value);
            } else {
                tower.LevelGate(object.value);
            }
            break;
        case SeenObject::Kind::OBSTACLE:
            tower.LoseBottomFloors(1);
            break;
        case SeenObject::Kind::BOMB:
            tower.LoseBottomFloors(BOMB_FLOORS);
            break;
        default:
            break;
    }
}

// Works on a copy of the tower. Touched hazards act first, whatever their place in the row, and
// then at most one gate acts on what they left.
TowerEstimate SteeringPlanner::Pass(const TowerEstimate& tower, const std::vector<SeenObject>& row,
                                    float offset) const {
    TowerEstimate after = tower;
    std::vector<const SeenObject*> gates;
    for (const SeenObject& object : row) {
        // An offset exactly at the object's reach counts as a miss.
        if (std::abs(offset - object.side) >= object.reach) continue;
        if (object.kind == SeenObject::Kind::GATE) {
            gates.push_back(&object);
        } else {
            Apply(after, object);
        }
    }
    // Only the first gate of a pair touched acts, and which one the tower touches first when it reaches
    // both is hard to tell: count on the worse.
    std::optional<TowerEstimate> worst;
    for (const SeenObject* gate : gates) {
        // Each gate starts from the same tower after the hazards, so the gates are alternatives
        // and their effects do not add up.
        TowerEstimate taken = after;
        Apply(taken, *gate);
        if (!worst || Judge(taken) < Judge(*worst)) worst = taken;
    }
    // With no gate touched, the tower after the hazards is the result.
    return worst.value_or(after);
}

// The lowest finite value is used rather than minus infinity because Choose subtracts scores. Two
// infinities would give NaN and never count as equal, so when all offsets lose the tower, the
// later tie-breaks would not be reached.
double SteeringPlanner::Judge(const TowerEstimate& tower) const {
    // A lost tower is worse than any standing one.
    return tower.Lost() ? -std::numeric_limits<double>::max() : _score(tower);
}

float SteeringPlanner::Choose(const TowerEstimate& tower, const std::vector<SeenObject>& seen,
                              float current) const {
    const auto rows = Rows(seen);
    // Nothing relevant ahead keeps the current offset and leaves the remembered decision as it
    // was.
    if (rows.empty()) return current;
    if (MadeBefore(tower, rows, current)) return _last->offset;
    struct Candidate {
        float offset;
        double first;
        double second;
    };
    // Offsets that touch the same objects of both rows come to the same towers: judged once.
    struct Judged {
        std::optional<std::uint64_t> first;
        std::optional<std::uint64_t> second;
        double firstScore;
        double secondScore;
    };
    std::vector<Judged> judged;
    std::vector<Candidate> candidates;
    // Rounding matters because the float quotient may fall just under 64, and plain truncation
    // would then drop the rightmost offset.
    const int steps = static_cast<int>(std::round(2.f * MAX_OFFSET / STEP));
    for (int i = 0; i <= steps; ++i) {
        const float offset = -MAX_OFFSET + STEP * static_cast<float>(i);
        const auto first = Touched(rows[0], offset);
        // A lone row gives the mask 0, not an empty optional, since an empty one would switch off
        // the reuse of scores below.
        const auto second = rows.size() > 1 ? Touched(rows[1], offset) : std::optional<std::uint64_t>(0);
        const auto known = std::find_if(judged.begin(), judged.end(), [&](const Judged& j) {
            return first && second && j.first == first && j.second == second;
        });
        if (known != judged.end()) {
            candidates.push_back({offset, known->firstScore, known->secondScore});
            continue;
        }
        const TowerEstimate after = Pass(tower, rows[0], offset);
        // The second row is judged at the same offset, on the tower the first row leaves. Without
        // a second row the score is 0 for each candidate, so the tie passes on to the distance
        // from the current offset.
        const double secondScore = rows.size() > 1 ? Judge(Pass(after, rows[1], offset)) : 0.0;
        candidates.push_back({offset, Judge(after), secondScore});
        judged.push_back({first, second, candidates.back().first, secondScore});
    }
    // The tolerance grows with the score: about 5e-6 at 5000, but never less than 1e-9 for small
    // scores.
    const auto same = [](double a, double b) {
        return std::abs(a - b) <= EQUAL * std::max(1.0, std::abs(a));
    };
    // Later criteria count only when the earlier ones tie. At an exact tie in all three this is
    // false, so the loop below keeps the candidate met first, which is the lower offset.
    const auto better = [&](const Candidate& a, const Candidate& b) {
        if (!same(a.first, b.first)) return a.first > b.first;
        if (!same(a.second, b.second)) return a.second > b.second;
        return std::abs(a.offset - current) < std::abs(b.offset - current);
    };
    Candidate best = candidates.front();
    for (const Candidate& candidate : candidates)
        if (better(candidate, best)) best = candidate;
    // Stores the inputs as they were before any row was applied, since MadeBefore compares them
    // with the next call's raw inputs. The member is mutable, so this const method does change the
    // planner.
    _last = Decision{tower, rows[0], rows.size() > 1 ? rows[1] : NO_ROW, current, best.offset};
    return best.offset;
}

}  // namespace App
