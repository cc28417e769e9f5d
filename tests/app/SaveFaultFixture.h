#pragma once

#include "PlanDatabase.h"

#include <functional>
#include <string>
#include <vector>

// A byte copy of the closed working database, put back before each run of a save.
class DatabaseCopy
{
public:
    explicit DatabaseCopy(std::string file) : file_(std::move(file)) {}
    void Take();
    void Put() const;

private:
    std::string file_;
    std::string bytes_;
};

// Runs one save with each of its statements failing in turn.
class SaveFaultTest : public PlanDatabaseTest
{
protected:
    using Lines = std::vector<std::string>;

    struct SaveRun {
        // Puts the stored state back and prepares the model with its unsaved changes.
        std::function<void()> open;
        // True when the save reports success.
        std::function<bool()> save;
        // The model as the save sees it.
        std::function<Lines()> model;
    };

    // Counts the statements of the save, then fails each one in turn: every failure leaves the
    // database and the model as they were and shows one message, and the retry then stores and
    // leaves what the save without failure did. Answers the number of statements; the model after
    // the save without failure is in saved.
    unsigned FailEveryStatement(const SaveRun& run, Lines& saved);

    DatabaseCopy stored{folders.DataFolder() + "/Oribast.db"};
};
