#pragma once

// Something that only has to exist while a gesture lives, such as a tooltip preventer.
class ScenarioActivated
{
public:
    ScenarioActivated() = default;
    ScenarioActivated(const ScenarioActivated&) = delete;
    ScenarioActivated& operator=(const ScenarioActivated&) = delete;
    virtual ~ScenarioActivated() = default;
};
