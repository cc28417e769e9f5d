/*
 * Carries the six values between a project and this struct. ReadFrom uses the project's getters,
 * WriteTo assigns through its Ref methods and overwrites all six, changed or not.
 */
#include "dialogs/ProjectAttributes.h"

#include "core/projects/Project.h"

void ProjectAttributes::ReadFrom(const Project<Time>& project)
{
    shortTitle = project.ShortTitle();
    title = project.Title();
    site.AssignChars(project.Site());
    colour = project.GetColor();
    startWeek = project.GetStartAt();
    manDays = project.GetManDays();
}

void ProjectAttributes::WriteTo(Project<Time>& project) const
{
    project.ShortTitleRef() = shortTitle;
    project.TitleRef() = title;
    project.SiteRef() = site;
    project.ColorRef() = colour;
    project.StartAtRef() = startWeek;
    project.ManDaysRef() = manDays;
}
