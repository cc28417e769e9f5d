/*
 * Stands for the whole plan view: it finds the graphic under a client point and draws single rows
 * on request. Both paths get from the row's data to a PlanItemRep and its picture, and set up the
 * row's mapping first, because the picture works in logical coordinates.
 */
#include "graphics/PlanViewPicture.h"

#include "dragdrop/PlanItemRep.h"
#include "graphics/PlanViewPictureBehaviour.h"
#include "graphics/Visitor.h"
#include "platform/mfc/CDC.h"
#include "views/DCSetup.h"
#include "views/IPlanView.h"
#include "views/MappedWindowDC.h"

PlanViewPicture::PlanViewPicture(IPlanView* view) : view_(view) {}

// The rows' pictures go with the graphic part, after the behaviour.
PlanViewPicture::~PlanViewPicture() = default;

int PlanViewPicture::Accept(Visitor* visitor)
{
    return visitor->VisitPlanViewPicture(this);
}

Scenario* PlanViewPicture::OnButtonDown(UINT, POINT, IPlanView*, ScenarioActivated*)
{
    return nullptr;
}

void PlanViewPicture::SetPictureBehaviour(PlanViewPictureBehaviour* behaviour)
{
    // Drops the behaviour held so far and takes over the new one.
    behaviour_.reset(behaviour);
}

Graphic* PlanViewPicture::FindGraphicAt(POINT client)
{
    POINT inRow = client;
    const int row = view_->ClientToRow(inRow);
    // Row 0 and below have no picture to ask. These points, like those that hit nothing in their
    // row, fall through to this picture, so the result is never null.
    if (row > 0) {
        auto* rep = reinterpret_cast<PlanItemRep*>(view_->GetRowData(row));
        if (rep && rep->GetPicture()) {
            MappedWindowDC dc(view_->CreateItemDCSetup(row), view_->GetWindow());
            dc->DPtoLP(&inRow);
            if (Graphic* found = rep->GetPicture()->FindAt(inRow)) return found;
        }
    }
    return this;
}

void PlanViewPicture::DrawRow(const DRAWITEMSTRUCT& item)
{
    auto* rep = reinterpret_cast<PlanItemRep*>(item.itemData);
    if (!rep || !rep->GetPicture()) return;
    CDC dc;
    dc.Attach(item.hDC);
    const int saved = dc.SaveDC();
    {
        // The block ends the mapping while the device context is still attached and before its
        // saved state is restored.
        MappedWindowDC mapped(view_->CreateItemDCSetup(rep->GetRow()), dc);
        rep->GetPicture()->Draw(dc);
    }
    dc.RestoreDC(saved);
    // The handle belongs to the caller; still attached, it would be deleted by the destructor of
    // CDC.
    dc.Detach();
}

void PlanViewPicture::DrawBackground(const DRAWITEMSTRUCT&) {}
void PlanViewPicture::DrawOverlay(const DRAWITEMSTRUCT&) {}
void PlanViewPicture::ClearSelectionGraphic() {}
