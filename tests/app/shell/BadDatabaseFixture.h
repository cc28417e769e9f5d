#pragma once

#include "MainFrameFixture.h"

#include <string>
#include <vector>

class ActualPlan;

// The example database as another program may leave it: each test puts a fresh copy of the example
// in place of the working database (built once per run: a small firm over one month), changes it
// by SQL, and then goes through the program as a planner would: start, the plan opened and shown
// in the panes, everything written back by a save, the plan opened again, and the templates opened
// in their windows and saved.
class BadDatabaseTest : public MainFrameTest
{
protected:
    void SetUp() override;

    // Runs a statement; false where the engine refused it.
    static bool Try(const std::string& statement);
    // Every row of every table as "Table|value|value...", sorted. The positions of employee rows
    // are left out: every save numbers them anew.
    static std::vector<std::string> Content();
    // The first column of the first row of a SELECT, or empty.
    static std::string First(const std::string& select);

    // The whole program from start to end over the database as it is: the frame made (which loads
    // the catalogues and the plan list), the plan opened, shown, marked changed throughout, saved,
    // closed, opened again and closed, each template opened, saved and closed, every catalogue
    // entry written back as its editor does, and the frame ended. Answers whether the plan opened.
    // The templates are opened where asked.
    bool GoThroughTheProgram(bool templates);

    // What went to standard error while the program was gone through.
    std::string errors;

    // A fresh copy of the example in the place of the working database, which is open then.
    void PutExampleInPlace();
};

// Marks everything a plan holds as changed, so that a save writes every object again.
void MarkEveryObject(ActualPlan& plan);
template <class TimeT> class Plan;
class TemplatePlan;
class DutyTemplatePlan;
void MarkEveryObject(TemplatePlan& plan);
void MarkEveryObject(DutyTemplatePlan& plan);

// The lines of one listing that the other lacks, each marked with - (only in before) or + (only
// in after); empty when both are alike.
std::string Differences(const std::vector<std::string>& before, const std::vector<std::string>& after);
