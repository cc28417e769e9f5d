#pragma once

#include "core/projects/Project.h"
#include "db/framework/ColumnText.h"

// Titles and sites of projects and project activities: at most 254 characters.
inline constexpr std::size_t ProjectTextCharacters = 254;
inline constexpr std::size_t ProjectTextBufferSize = ColumnBufferSize(ProjectTextCharacters);

// A row of table PlanProject or TemplateProject.
template <class TimeT> struct DBProject {
    int id = 0;
    char shortTitle[ProjectTextBufferSize] = {};
    char title[ProjectTextBufferSize] = {};
    char site[ProjectTextBufferSize] = {};
    unsigned long color = 0;
    int manDays = 0;
    int plannedDays = 0;
    int startAt = 0;

    void Fill(const Project<TimeT>& project)
    {
        id = project.GetId();
        CopyColumnText(shortTitle, project.ShortTitle().Chars(), ProjectTextCharacters);
        CopyColumnText(title, project.Title().Chars(), ProjectTextCharacters);
        CopyColumnText(site, project.Site(), ProjectTextCharacters);
        color = static_cast<unsigned long>(static_cast<unsigned>(project.GetColor()));
        manDays = project.GetManDays();
        // The stored figure is the total: own planned days plus the activities' person-days.
        plannedDays = project.GetPlannedDays();
        startAt = project.GetStartAt();
    }
};
