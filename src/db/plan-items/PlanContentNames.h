#pragma once

#include "core/framework/ModelForward.h"

#include <type_traits>

// The table names of the plan items and their requirements per side and time type, and the
// column that names a row's owner.
template <class Row, class TimeT> constexpr const char* PlanItemTable()
{
    constexpr bool plan = std::is_same_v<TimeT, Time>;
    if constexpr (std::is_same_v<Row, Task>)
        return plan ? "PlanActivity" : "TemplateActivity";
    else
        return plan ? "PlanDuty" : "TemplateDuty";
}

template <class Row, class TimeT> constexpr const char* RequirementTable()
{
    constexpr bool plan = std::is_same_v<TimeT, Time>;
    if constexpr (std::is_same_v<Row, Task>)
        return plan ? "PlanActivityResourceRequirement" : "TemplateActivityResourceRequirement";
    else
        return plan ? "PlanDutyResourceApplication" : "TemplateDutyResourceApplication";
}

template <class Row> constexpr const char* ItemOwnerColumn()
{
    return std::is_same_v<Row, Task> ? "task" : "resource";
}

template <class Row> constexpr const char* RequirementOwnerColumn()
{
    return std::is_same_v<Row, Task> ? "activity" : "vagt";
}
