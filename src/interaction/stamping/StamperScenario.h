#pragma once

#include "interaction/stamping/StampProtocol.h"
#include "interaction/stamping/StamperInput.h"
#include "platform/win/base/WinTypes.h"

#include <memory>

class IPlanView;
class ScenarioActivated;

// A stamping mode of a plan view: while installed (IPlanView::SetStamper), the view hands it its
// presses, moves, releases and cursor updates instead of starting gestures, and its input stamps on the
// targets under the cursor. The view's hover tooltips stay away while it lives. Its protocol tells the
// subscribers that follow the mode when it ends, at the latest when the stamper goes.
class StamperScenario
{
public:
    explicit StamperScenario(IPlanView* view);
    StamperScenario(const StamperScenario&) = delete;
    StamperScenario& operator=(const StamperScenario&) = delete;
    virtual ~StamperScenario();

    virtual int StampQuery(int) { return 0; }
    // The view calls it right before it deletes the stamper at the end of the mode.
    virtual void EndStamping() = 0;

    // Row-relative points, as the view hands them; the input follows the cursor itself.
    virtual int OnButtonDown(UINT flags, int x, int y) { return input_.ButtonDown(flags, x, y); }
    virtual void OnMouseMove(UINT flags, int x, int y) { input_.MouseMove(flags, x, y); }
    virtual void OnButtonUp(UINT flags, int x, int y) { input_.ButtonUp(flags, x, y); }
    virtual void OnSetCursor(UINT flags, int x, int y) { input_.UpdateCursor(flags, x, y); }

    IPlanView* GetView() const { return view_; }
    StampProtocol& GetProtocol() { return protocol_; }
    StamperInput& GetInput() { return input_; }

protected:
    void SetRecord(const StampRecord& record) { input_.SetStampRecord(record.kind, record.payload); }

private:
    IPlanView* view_; // not owned
    std::unique_ptr<ScenarioActivated> toolTipPreventer_;
    StampProtocol protocol_;
    StamperInput input_;
};
