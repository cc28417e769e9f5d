/*
 * Finds two linked activities that are both drawn in the view and drags one onto the other with
 * simulated mouse input. A visitor walks the view's picture and keeps, for each bar or Abe, its
 * visible client rectangle and the addresses of its linked activities. Act matches these into
 * pairs, picks one at random and derives the press point, the target and the keys from it. The key
 * states are recorded before the first mouse message and reset only after the pending messages
 * have run.
 */
#include "LinkedDrags.h"

#include "PaneTargets.h"
#include "RunReport.h"

#include "commands/activities/ProjectActivityAbe.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/RelativeConstraint.h"
#include "graphics/Visitor.h"
#include "graphics/pictures/PlanViewPicture.h"
#include "graphics/projects/PlanProjectAbeGraphic.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "graphics/projects/TemplateProjectAbeGraphic.h"
#include "graphics/projects/TemplateProjectGraphic.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/base/Rect.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "views/planview/IPlanView.h"

#include <algorithm>
#include <string>
#include <vector>

using random_run::Trace;

namespace
{
// A project activity as the view draws it: its bar or Abe on one grid row, and the activities
// its constraints link it with.
struct DrawnActivity {
    // Identity only: the address is compared with those in linked and not read through, so
    // activities of different time types fit in one list.
    const void* activity = nullptr;
    bool abe = false;
    std::vector<const void*> linked;
    RECT client{};
};

// Every project bar and Abe of the view that lies in its cells.
class CollectActivities : public Visitor
{
public:
    explicit CollectActivities(IPlanView& view) : view_(view) { view.GetCellAreaRect(cells_); }
    int VisitPlanProjectGraphic(PlanProjectGraphic* bar) override
    {
        return Take(*bar, *bar->GetActivity(), false);
    }
    int VisitPlanProjectAbeGraphic(PlanProjectAbeGraphic* bar) override
    {
        return Take(*bar, *bar->GetAbe(), true);
    }
    int VisitTemplateProjectGraphic(TemplateProjectGraphic* bar) override
    {
        return Take(*bar, *bar->GetActivity(), false);
    }
    int VisitTemplateProjectAbeGraphic(TemplateProjectAbeGraphic* bar) override
    {
        return Take(*bar, *bar->GetAbe(), true);
    }

    std::vector<DrawnActivity> drawn;

private:
    // The four visits end here, so bars and Abes of plans and templates are filtered and cut
    // alike. Rows of 0 or below and empty rectangles are left out.
    template <class TimeT> int Take(Graphic& bar, ProjectActivity<TimeT>& activity, bool abe)
    {
        const int row = bar.GetItemKey();
        const RECT own = bar.GetRect();
        if (row <= 0 || own.left >= own.right || own.top >= own.bottom) return 0;
        DrawnActivity found;
        found.activity = &activity;
        found.abe = abe;
        // Links count in both directions, so either end of a constraint can be the pressed one.
        for (const RelativeConstraint<TimeT>* link : activity.IncomingRef())
            found.linked.push_back(link->GetLhs());
        for (const RelativeConstraint<TimeT>* link : activity.OutgoingRef())
            found.linked.push_back(link->GetRhs());
        const RECT client = ToClient(view_, row, own);
        // Cutting to the cells keeps later press and target points on the visible part; a bar
        // scrolled out of view is dropped.
        if (!IntersectRect(&found.client, &client, &cells_)) return 0;
        drawn.push_back(found);
        return 0;
    }

    IPlanView& view_;
    RECT cells_{};
};

// A value from the half-open range: 10 and 14 give 10 to 13. An empty range gives from, because
// the divisor is held at 1 or more.
LONG Within(std::mt19937& random, LONG from, LONG to)
{
    return from + static_cast<LONG>(random() % static_cast<unsigned>(std::max<LONG>(1, to - from)));
}
} // namespace

bool LinkedDrags::Act(IPlanView& view)
{
    PlanViewPicture* picture = view.GetPicture();
    if (!picture) return false;
    CollectActivities collect(view);
    picture->AcceptAll(&collect);
    // The drawn pairs: a pressed activity and a drawn piece of a neighbour it is linked with.
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    // A neighbour counts only if it is drawn too. Two constraints between the same activities
    // still give one pair, since the search stops at its first hit.
    for (std::size_t i = 0; i < collect.drawn.size(); ++i)
        for (std::size_t j = 0; j < collect.drawn.size(); ++j) {
            const auto& linked = collect.drawn[i].linked;
            if (i != j && std::find(linked.begin(), linked.end(), collect.drawn[j].activity) != linked.end())
                pairs.emplace_back(i, j);
        }
    // Left before a random number is drawn or a counter raised, so a view without pairs does not
    // shift the random sequence.
    if (pairs.empty()) return false;
    const auto [pressed, neighbour] = pairs[random_() % pairs.size()];
    const DrawnActivity& from = collect.drawn[pressed];
    const RECT& onto = collect.drawn[neighbour].client;
    const LONG middle = (from.client.top + from.client.bottom) / 2;
    POINT press{};
    // One press in five near each end, three in five anywhere along the bar. For a bar from 100 to
    // 140 that is 101, 138, or 100 to 139; a bar one pixel wide gives its only pixel each time.
    switch (random_() % 5) {
    case 0:
        press = POINT{from.client.left + std::min<LONG>(1, from.client.right - from.client.left - 1), middle};
        break;
    case 1:
        press = POINT{from.client.right - std::min<LONG>(2, from.client.right - from.client.left), middle};
        break;
    default:
        press = POINT{Within(random_, from.client.left, from.client.right), middle};
        break;
    }
    // Onto the neighbour's days: on the pressed row mostly, else on the neighbour's own.
    const LONG y = random_() % 3 ? press.y : (onto.top + onto.bottom) / 2;
    const POINT to{Within(random_, onto.left, onto.right), y};
    // Without TAB a bar drags its project and an Abe itself; with TAB the other way round. The
    // project drags come first.
    const bool tab = (random_() % 4 != 0) == from.abe;
    const bool shift = random_() % 3 == 0;
    const bool control = random_() % 4 == 0;
    Trace(std::string("linked drag by ") + (from.abe ? "an Abe" : "a bar") + (tab ? " TAB" : "") +
          (shift ? " SHIFT" : "") + (control ? " CTRL" : ""));
    ++dragged;
    if (from.abe) ++byAbe;
    // Mouse messages have flags for SHIFT and CTRL but none for TAB, so TAB can reach the view
    // only through the recorded key state.
    RecordKeyState(VK_TAB, tab);
    RecordKeyState(VK_SHIFT, shift);
    RecordKeyState(VK_CONTROL, control);
    const HWND window = view.GetWindow()->m_hWnd;
    SimulateMouse(window, WM_MOUSEMOVE, press, shift, control);
    SimulateMouse(window, WM_LBUTTONDOWN, press, shift, control);
    // The drag goes in steps, as a hand moves: from (101, 20) to (200, 20) it passes (104, 21),
    // (150, 20) and (199, 20) before the target.
    SimulateMouse(window, WM_MOUSEMOVE, POINT{press.x + 3, press.y + 1}, shift, control);
    SimulateMouse(window, WM_MOUSEMOVE, POINT{(press.x + to.x) / 2, (press.y + to.y) / 2}, shift, control);
    SimulateMouse(window, WM_MOUSEMOVE, POINT{to.x - 1, to.y}, shift, control);
    SimulateMouse(window, WM_MOUSEMOVE, to, shift, control);
    SimulateMouse(window, WM_LBUTTONUP, to, shift, control);
    // Messages the drop has posted are handled while the keys still count as held; after the reset
    // they would see them released.
    RunPendingMessages();
    ResetKeyStates();
    return true;
}
