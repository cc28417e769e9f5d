/*
 * Lays a checkerboard over a wrapped bar and turns a press into the overtime scenario. The
 * constructor loads the pattern once per graphic, and Draw paints it over the bar after the bar
 * has drawn itself.
 */
#include "graphics/gestures/AssignOvertimeGraphic.h"

#include "graphics/Visitor.h"
#include "interaction/gestures/AssignOvertimeScenario.h"
#include "platform/mfc/CBrush.h"
#include "platform/mfc/CDC.h"

#include <QtGlobal>

// The pattern is compiled into this library; a static library's resources are registered by hand.
static void LoadOvertimePattern()
{
    static const bool loaded = [] {
        // Q_INIT_RESOURCE may not be used inside a namespace, so this function stands outside the
        // unnamed one below.
        Q_INIT_RESOURCE(GraphicsResources);
        return true;
    }();
    (void)loaded;
}

namespace
{
constexpr int kCheckerboardBitmap = 351;
} // namespace

AssignOvertimeGraphic::AssignOvertimeGraphic(Graphic* bar, ProjectActivity<Time>* activity)
    : Decorator(bar), activity_(activity)
{
    LoadOvertimePattern();
    pattern_.LoadBitmap(kCheckerboardBitmap);
}

int AssignOvertimeGraphic::Accept(Visitor* visitor)
{
    // A nonzero answer ends the visit here; only 0 lets it go on to the wrapped bar.
    if (const int answer = visitor->VisitAssignOvertimeGraphic(this)) return answer;
    return Decorator::Accept(visitor);
}

Scenario* AssignOvertimeGraphic::OnButtonDown(UINT, POINT, IPlanView* view, ScenarioActivated* activation)
{
    return new AssignOvertimeScenario(view, activation, this, activity_);
}

void AssignOvertimeGraphic::Draw(CDC& dc)
{
    Decorator::Draw(dc);
    RECT area = GetRect();
    dc.LPtoDP(&area);
    // Inset in device units, so one pixel stays free at each end at any zoom: 100 to 180 becomes
    // 101 to 179.
    ++area.left;
    --area.right;
    dc.DPtoLP(&area);
    CBrush pattern(&pattern_);
    dc.FillRect(&area, &pattern);
}
