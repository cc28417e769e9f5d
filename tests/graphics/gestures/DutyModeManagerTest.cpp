#include "graphics/gestures/DutyModeManager.h"
#include "catalogues/duties/DutyPlanEditModeEvent.h"
#include "core/events/ClosePlanEvent.h"
#include "core/events/EventBus.h"
#include "core/catalogues/VagtType.h"

#include <gtest/gtest.h>

namespace
{
// The pen as the employee rows see it after each event the catalogue or the document publishes.
TEST(DutyModeManagerTest, ThePenFollowsTheCatalogueAndGoesDownWhenThePlanCloses)
{
    VagtType early(1, 1);
    VagtType late(2, 2);
    struct Step {
        const char* what;
        Event* event;
        int pen;
        VagtType* type;
    };
    const Step steps[] = {
        {"pen button down", new DutyPlanEditModeEvent(1, &early), 1, &early},
        {"another duty type chosen", new DutyPlanEditModeEvent(1, &late), 1, &late},
        // The button may still show down: the pen is off, the type stays for next time.
        {"the plan closes", new ClosePlanEvent, 0, &late},
        {"the button toggled again", new DutyPlanEditModeEvent(1, &late), 1, &late},
        // The rows still draw, of no duty type.
        {"the selection cleared", new DutyPlanEditModeEvent(1, nullptr), 1, nullptr},
        {"chosen again", new DutyPlanEditModeEvent(1, &early), 1, &early},
        {"the catalogue closes", new DutyPlanEditModeEvent(0, nullptr), 0, nullptr},
    };
    DutyModeManager& manager = GetDutyModeManager();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        PublishEvent(step.event);
        EXPECT_EQ(manager.GetPenMode(), step.pen);
        EXPECT_EQ(IsDutyPenModeOn(), step.pen != 0);
        EXPECT_EQ(manager.GetDutyType(), step.type);
        EXPECT_EQ(GetDutyPenType(), step.type);
    }
}
} // namespace
