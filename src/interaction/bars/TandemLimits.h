#pragma once

#include "commands/plan-items/MinuteOffsets.h"
#include "interaction/bars/LimitsImp.h"
#include "interaction/bars/TandemItem.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

template <class Row, class Other, class TimeT> class Requirement;

// The limits of a move that carries assigned pieces of the other plan side along: the pieces are
// grouped by the requirement that holds them, in the order they were added, and a group's pieces
// pile up in front of the moved bar.
template <class Row, class Other, class TimeT> class TandemLimits : public LimitsImp
{
public:
    using TandemT = TandemItem<Row, Other, TimeT>;
    using Group = std::vector<std::unique_ptr<TandemT>>;

    // Files the piece (owned from now on) at the end of its requirement's group.
    void AddTandem(std::unique_ptr<TandemT> tandem)
    {
        Requirement<Other, Row, TimeT>* requirement = tandem->GetCounterpart()->GetRequirement();
        auto it = std::find_if(groups_.begin(), groups_.end(),
                               [requirement](const auto& group) { return group.first == requirement; });
        if (it == groups_.end()) {
            groups_.emplace_back(requirement, Group{});
            it = std::prev(groups_.end());
        }
        it->second.push_back(std::move(tandem));
    }

    // The bar starting at start may go later by its own gap, and by no more than each group's
    // pieces can give way: their slack in front of the bar plus the open room after them.
    void LimitForward(const TimeT& start, const TimeSpan& gap)
    {
        int bound = gap.GetMinutes();
        for (auto& [requirement, group] : groups_) {
            TimeSpan piled;
            TimeSpan room = gap;
            for (auto& tandem : group) {
                tandem->SetForwardSlack(SpanBetween(tandem->GetStart(), start) - piled);
                room = std::min(room, tandem->GetRoomAfter().Plus(tandem->GetForwardSlack()));
                piled += tandem->GetLength();
            }
            bound = std::min(bound, room.GetMinutes());
        }
        SetMaxForward(bound);
    }
    // The mirror image towards earlier times, from the bar's end, the last piece of a group first.
    void LimitBackward(const TimeT& end, const TimeSpan& gap)
    {
        int bound = gap.GetMinutes();
        for (auto& [requirement, group] : groups_) {
            TimeSpan piled;
            TimeSpan room = gap;
            for (auto it = group.rbegin(); it != group.rend(); ++it) {
                TandemT& tandem = **it;
                tandem.SetBackwardSlack(SpanBetween(end, tandem.GetEnd()) - piled);
                room = std::min(room, tandem.GetRoomBefore().Plus(tandem.GetBackwardSlack()));
                piled += tandem.GetLength();
            }
            bound = std::min(bound, room.GetMinutes());
        }
        SetMaxBackward(bound);
    }

    void Preview(int minutes) override
    {
        ForEach([minutes](TandemT& tandem) { tandem.Preview(minutes); });
    }
    void Reset() override
    {
        ForEach([](TandemT& tandem) { tandem.Reset(); });
    }

    template <class F> void ForEach(F&& f)
    {
        for (auto& group : groups_)
            for (auto& tandem : group.second)
                f(*tandem);
    }
    std::size_t GroupCount() const { return groups_.size(); }

protected:
    using LimitsImp::SetDuration;
    using LimitsImp::SetStartMinute;

private:
    std::vector<std::pair<Requirement<Other, Row, TimeT>*, Group>> groups_;
};
