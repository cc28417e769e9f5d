#include "views/drawing/MappedWindowDC.h"

#include "platform/mfc/CClientDC.h"
#include "views/drawing/DCSetup.h"

#include <algorithm>
#include <climits>

namespace
{
// The context holds ints; a time far out on the line stops at the edge rather than wrapping.
int Fit(LONG value)
{
    return static_cast<int>(std::clamp<LONG>(value, INT_MIN, INT_MAX));
}
} // namespace

MappedWindowDC::MappedWindowDC(std::unique_ptr<DCSetup> setup, CWnd* window)
    : windowDC_(std::make_unique<CClientDC>(window)), dc_(*windowDC_), setup_(std::move(setup))
{
    Apply();
}

MappedWindowDC::MappedWindowDC(std::unique_ptr<DCSetup> setup, CDC& dc) : dc_(dc), setup_(std::move(setup))
{
    Apply();
}

void MappedWindowDC::Apply()
{
    // All five are saved before any is set: a change of mode resets the extents.
    savedMapMode_ = dc_.GetMapMode();
    savedWindowExtent_ = dc_.GetWindowExt();
    savedViewportExtent_ = dc_.GetViewportExt();
    savedWindowOrigin_ = dc_.GetWindowOrg();
    savedViewportOrigin_ = dc_.GetViewportOrg();

    dc_.SetMapMode(setup_->GetMapMode(dc_));
    const SIZE window = setup_->GetWindowExtent(dc_);
    dc_.SetWindowExt(Fit(window.cx), Fit(window.cy));
    const SIZE viewport = setup_->GetViewportExtent(dc_);
    dc_.SetViewportExt(Fit(viewport.cx), Fit(viewport.cy));
    const POINT windowOrigin = setup_->GetWindowOrigin(dc_);
    dc_.SetWindowOrg(Fit(windowOrigin.x), Fit(windowOrigin.y));
    const POINT viewportOrigin = setup_->GetViewportOrigin(dc_);
    dc_.SetViewportOrg(Fit(viewportOrigin.x), Fit(viewportOrigin.y));
}

MappedWindowDC::~MappedWindowDC()
{
    dc_.SetMapMode(savedMapMode_);
    dc_.SetWindowExt(savedWindowExtent_);
    dc_.SetViewportExt(savedViewportExtent_);
    dc_.SetWindowOrg(savedWindowOrigin_);
    dc_.SetViewportOrg(savedViewportOrigin_);
}
