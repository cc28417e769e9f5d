#include "interaction/StamperScenario.h"

#include "interaction/ScenarioActivated.h"
#include "views/IPlanView.h"

StamperScenario::StamperScenario(IPlanView* view)
    : view_(view), toolTipPreventer_(view->CreateLocalToolTipPreventer())
{
}

StamperScenario::~StamperScenario()
{
    delete toolTipPreventer_;
}
