#pragma once

#include "interaction/StampProtocol.h"
#include "interaction/StampTracker.h"
#include "platform/win/WinTypes.h"

#include <memory>

class IPlanView;
class ScenarioActivated;

// A stamping mode of a plan view: while installed (IPlanView::SetStamper), the view hands it its
// presses, moves and releases instead of starting gestures, and its tracker stamps on the targets
// under the cursor. The view's hover tooltips stay away while it lives. Its protocol tells the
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

    // Row-relative points, as the view hands them; the tracker follows the cursor itself.
    virtual void OnButtonDown(UINT, int, int) { tracker_.ButtonDown(); }
    virtual void OnMouseMove(UINT, int, int) { tracker_.MouseMove(); }
    virtual void OnButtonUp(UINT, int, int) { tracker_.ButtonUp(); }

    IPlanView* GetView() const { return view_; }
    StampProtocol& GetProtocol() { return protocol_; }
    StampTracker& GetTracker() { return tracker_; }

protected:
    void SetRecord(const StampRecord& record) { tracker_.SetRecord(record); }

private:
    IPlanView* view_; // not owned
    std::unique_ptr<ScenarioActivated> toolTipPreventer_;
    StampProtocol protocol_;
    StampTracker tracker_;
};
