#pragma once

// How much the example holds. The small firm is what a new user opens; larger sizes serve tests
// and benchmarks. Every count is kept as given; zero activities per project keeps each project
// template as it is written.
struct ExampleScale {
    int employees = 25;
    int projects = 8;
    int activitiesPerProject = 0;
    // The length of each activity in percent of the project templates' own, at least one day.
    int activityLength = 200;
    int months = 3;
    // How many of each kind of tradesman a work team asks for on an activity.
    int crew = 2;
    // Whether the plan leaves out the last of its projects of the first template, so that the weeks
    // and rows it would take stay free for a planner who drops that template there.
    bool roomForATemplate = false;

    // About 25 employees, six work teams and seven projects over three months, with room in the
    // later weeks for one more "Office fit-out".
    static ExampleScale SmallFirm()
    {
        ExampleScale scale;
        scale.roomForATemplate = true;
        return scale;
    }
    // 200 employees and 50 projects of 40 activities each over a year, the teams working in crews
    // of four: about 40,000 assignment pairs once allocated.
    static ExampleScale Reference() { return ExampleScale{200, 50, 40, 150, 12, 4}; }
};
