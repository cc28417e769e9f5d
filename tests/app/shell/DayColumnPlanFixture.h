#pragma once

#include "PlanPanesFixture.h"

#include "app/ResolutionManager.h"
#include "app/settings/Options.h"
#include "app/shell/CommandIds.h"
#include "core/framework/CommandStack.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "dragdrop/PlanItemRep.h"
#include "graphics/gestures/DutyModeManager.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"

#include <vector>

// The stored plan of two weeks from Monday 4 March 2024 opened again, at one day a column, weekends
// off, both weeks in sight in both panes; the gestures' undo steps counted and run from the menu.
class DayColumnPlanTest : public PlanPanesTest
{
protected:
    void SetUp() override
    {
        PlanPanesTest::SetUp();
        GetOptions().SetHasWeekEnd(1);
        GetOptions().SetWeekProfile(96);
        ResolutionManager& resolutions = ResolutionManager::Instance();
        previous_ = resolutions.GetCurrent();
        resolutions.SetResolution(resolutions.GetResolutions().front());
        StoreAndReopenPlan();
        // The program builds the duty pen at start-up; these panes open without that start.
        GetDutyModeManager();
        for (IPlanView* pane : {static_cast<IPlanView*>(Activities()), static_cast<IPlanView*>(Duties())}) {
            RECT cells{};
            pane->GetCellAreaRect(cells);
            pane->SetFirstColumn(0);
            widths_.push_back(pane->GetColumnWidth());
            pane->SetColumnWidth((cells.right - cells.left) / 15);
        }
        RunPendingMessages();
    }
    void TearDown() override
    {
        ResetKeyStates();
        // The panes keep their column width for the next plan: the later tests get theirs back.
        Activities()->SetColumnWidth(widths_.at(0));
        Duties()->SetColumnWidth(widths_.at(1));
        ResolutionManager::Instance().SetResolution(previous_);
        PlanPanesTest::TearDown();
    }

    // The first row of the pane whose picture matches, from the top.
    template <class Accept> static int FindRow(IPlanView& pane, Accept accept)
    {
        RECT cells{};
        pane.GetCellAreaRect(cells);
        for (int y = cells.top + 1; y < cells.bottom; y += 4) {
            POINT point{cells.left + 2, y};
            const int row = pane.ClientToRow(point);
            auto* rep = row > 0 ? reinterpret_cast<PlanItemRep*>(pane.GetRowData(row)) : nullptr;
            if (rep && accept(rep)) return row;
        }
        return 0;
    }
    static int FirstRow(IPlanView& pane)
    {
        return FindRow(pane, [](PlanItemRep*) { return true; });
    }

    std::size_t Steps() { return GetUndoRegistry().Lookup(GetActualPlan())->DoneCount(); }
    void Undo()
    {
        frame->SendMessage(WM_COMMAND, ID_EDIT_UNDO, 0);
        RunPendingMessages();
    }
    void Redo()
    {
        frame->SendMessage(WM_COMMAND, ID_EDIT_REDO, 0);
        RunPendingMessages();
    }

private:
    Resolution* previous_ = nullptr;
    std::vector<int> widths_;
};
