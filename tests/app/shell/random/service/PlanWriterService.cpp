// A service library as another program's writer of the plan would ship it. "AddPlanProject" writes a
// new project of the plan into the working database, with its own connection: a copy of a stored
// pair of linked activities (or of one activity) with their bars, some days away, and tells the
// application through the service context, which loads the project into the open plan.
// "ChangePlanProject" gives a stored activity one more material and tells the application that the
// activity changed, which reads its material status again.
#include "service/HTTPService.h"
#include "service/HTTPServiceContextProvider.h"
#include "service/HTTPServiceRegistry.h"
#include "service/OribastServiceContext.h"

#include <sqlite3.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace
{
// The embedded working database of the user's data folder.
std::string DatabasePath()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::string folder = data && *data ? data : std::string(home ? home : "") + "/.local/share";
    return folder + "/oribast/Oribast.db";
}

// One connection of the writer, closed with it; every statement here is built from numbers only.
class Database
{
public:
    Database()
    {
        if (sqlite3_open_v2(DatabasePath().c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close(db_);
            db_ = nullptr;
            return;
        }
        sqlite3_busy_timeout(db_, 10000);
    }
    ~Database() { sqlite3_close(db_); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool IsOpen() const { return db_ != nullptr; }
    bool Run(const std::string& sql)
    {
        return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // The integers of the first column of every row the query gives.
    std::vector<long long> Numbers(const std::string& sql)
    {
        std::vector<long long> numbers;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK)
            while (sqlite3_step(statement) == SQLITE_ROW)
                numbers.push_back(sqlite3_column_int64(statement, 0));
        sqlite3_finalize(statement);
        return numbers;
    }

private:
    sqlite3* db_ = nullptr;
};

std::string N(long long number)
{
    return std::to_string(number);
}

// The stored timestamp column moved by whole days, in the form the program stores.
std::string Moved(const char* column, int days)
{
    return std::string("strftime('%Y-%m-%d %H:%M:%S', ") + column + ", '" + (days < 0 ? "" : "+") +
           std::to_string(days) + " days')";
}

class ProjectCopier
{
public:
    ProjectCopier(Database& db, OribastServiceContext& context, int project, int shift)
        : db_(db), context_(context), project_(project), shift_(shift)
    {
    }

    // The activity with its competence requirements and bars, under a new id; 0 when it failed.
    long long CopyActivity(long long source)
    {
        const long long activity = context_.NextId();
        if (!db_.Run(
                "INSERT INTO PlanProjectActivity (id, project, title, site, fra, til, sz, task, "
                "progressFrom, "
                "progressTo, progress, progressDate, fixed) SELECT " +
                N(activity) + ", " + N(project_) + ", title, site, " + Moved("fra", shift_) + ", " +
                Moved("til", shift_) +
                ", sz, task, progressFrom, progressTo, progress, progressDate, 0 FROM PlanProjectActivity "
                "WHERE id = " +
                N(source)))
            return 0;
        for (long long requirement :
             db_.Numbers("SELECT Id FROM PlanProjectActivityResourceRequirement WHERE ProjectActivity = " +
                         N(source) + " ORDER BY Id")) {
            const long long copy = context_.NextId();
            entries_[requirement] = copy;
            if (!db_.Run(
                    "INSERT INTO PlanProjectActivityResourceRequirement (Id, ProjectActivity, tekst) "
                    "SELECT " +
                    N(copy) + ", " + N(activity) +
                    ", tekst FROM PlanProjectActivityResourceRequirement WHERE Id = " + N(requirement)) ||
                !db_.Run("INSERT INTO PlanProjectActivityAcceptedQualification (Requirement, Priority, "
                         "Qualification) SELECT " +
                         N(copy) +
                         ", Priority, Qualification FROM PlanProjectActivityAcceptedQualification WHERE "
                         "Requirement = " +
                         N(requirement)))
                return 0;
        }
        for (long long bar :
             db_.Numbers("SELECT id FROM PlanActivity WHERE info = " + N(source) + " ORDER BY fra"))
            if (!CopyBar(bar, activity)) return 0;
        return activity;
    }

private:
    bool CopyBar(long long source, long long activity)
    {
        const long long bar = context_.NextId();
        if (!db_.Run("INSERT INTO PlanActivity (id, task, fra, til, info) SELECT " + N(bar) + ", task, " +
                     Moved("fra", shift_) + ", " + Moved("til", shift_) + ", " + N(activity) +
                     " FROM PlanActivity WHERE id = " + N(source)))
            return false;
        for (long long requirement :
             db_.Numbers("SELECT id FROM PlanActivityResourceRequirement WHERE activity = " + N(source))) {
            // The competence requirement of the copied activity where it was the source's, else the team's.
            const std::vector<long long> entry = db_.Numbers(
                "SELECT requirement FROM PlanActivityResourceRequirement WHERE id = " + N(requirement));
            long long copied = entry.empty() ? 0 : entry.front();
            if (auto found = entries_.find(copied); found != entries_.end()) copied = found->second;
            if (!db_.Run("INSERT INTO PlanActivityResourceRequirement (id, activity, requirement) VALUES (" +
                         N(context_.NextId()) + ", " + N(bar) + ", " + N(copied) + ")"))
                return false;
        }
        return true;
    }

    Database& db_;
    OribastServiceContext& context_;
    int project_;
    int shift_;
    std::map<long long, long long> entries_;
};

// Several requests run at once, each on its own worker.
std::string& Answer()
{
    thread_local std::string answer;
    return answer;
}

// A service whose answer is a line of text of the worker that ran it.
class TextAnswerService : public HTTPService
{
public:
    void Finish() override {}
    int ContentLength() override { return static_cast<int>(Answer().size()); }
    const char* ContentType() override { return "text/plain"; }
    void WriteBody(std::iostream* stream) override { *stream << Answer(); }
};

class AddProject final : public TextAnswerService
{
public:
    int Accept(HTTPServiceContextProvider* provider, HTTPRequestHeader*) override
    {
        OribastServiceContext* context = provider ? provider->GetContext() : nullptr;
        Answer() = "refused";
        if (!context) return 1;
        Database db;
        const int id = context->NextId();
        if (!db.IsOpen()) return 1;
        int activities = 0;
        // Each statement on its own: the program's ids are drawn between them, through its own
        // connection, which a transaction of this one would keep waiting.
        const bool written = [&] {
            const std::string title = "Service " + std::to_string(id);
            if (!db.Run("INSERT INTO PlanProject (id, title, site, color, mandays, planneddays, shortTitle, "
                        "startAt) VALUES (" +
                        N(id) + ", '" + title + "', 'North', " + N(context->GetDefaultColor()) +
                        ", 3, 0, 'S" + N(id % 100) + "', 0)"))
                return false;
            return CopyLinked(db, *context, id, activities);
        }();
        if (written) {
            context->NotifyPlanProjectAdded(id);
            Answer() = std::to_string(id) + " with " + std::to_string(activities);
        }
        return 1;
    }

private:
    // A stored link with both its activities, or else one stored activity, copied into the project
    // some days away, where the copied bars meet no stored bar of their tasks as far as there is
    // such a place within a week; nothing where the plan stores no activity yet.
    static bool CopyLinked(Database& db, OribastServiceContext& context, int project, int& activities)
    {
        const std::vector<long long> links = db.Numbers(
            "SELECT c.id FROM PlanRelativeConstraint c, PlanProjectActivity l, PlanProjectActivity r "
            "WHERE l.id = c.lhs AND r.id = c.rhs ORDER BY c.id");
        if (!links.empty() && project % 3 != 0) {
            const long long link = links[static_cast<std::size_t>(project) % links.size()];
            const std::vector<long long> lhs =
                db.Numbers("SELECT lhs FROM PlanRelativeConstraint WHERE id = " + N(link));
            const std::vector<long long> rhs =
                db.Numbers("SELECT rhs FROM PlanRelativeConstraint WHERE id = " + N(link));
            if (lhs.empty() || rhs.empty()) return false;
            ProjectCopier copier(db, context, project, FreeShift(db, project, {lhs.front(), rhs.front()}));
            const long long left = copier.CopyActivity(lhs.front());
            const long long right = left ? copier.CopyActivity(rhs.front()) : 0;
            if (!right) return false;
            activities = 2;
            return db.Run(
                "INSERT INTO PlanRelativeConstraint (id, project, lhs, rhs, earliest, latest) SELECT " +
                N(context.NextId()) + ", " + N(project) + ", " + N(left) + ", " + N(right) +
                ", earliest, latest FROM PlanRelativeConstraint WHERE id = " + N(link));
        }
        const std::vector<long long> stored = db.Numbers("SELECT id FROM PlanProjectActivity ORDER BY id");
        if (stored.empty()) return true;
        activities = 1;
        const long long source = stored[static_cast<std::size_t>(project) % stored.size()];
        ProjectCopier copier(db, context, project, FreeShift(db, project, {source}));
        return copier.CopyActivity(source) != 0;
    }
    // The first of the shifts from the project's own (three days back to three on) onwards by which
    // no bar of the activities meets a stored bar of its task; the project's own where none is free.
    static int FreeShift(Database& db, int project, const std::vector<long long>& sources)
    {
        const int own = project % 7 - 3;
        std::string ids;
        for (long long source : sources)
            ids += (ids.empty() ? "" : ", ") + N(source);
        for (int tried = 0; tried < 7; ++tried) {
            const int shift = (own + 3 + tried) % 7 - 3;
            if (shift == 0) continue;
            const std::vector<long long> met =
                db.Numbers("SELECT COUNT(*) FROM PlanActivity b, PlanActivity o WHERE b.info IN (" + ids +
                           ") AND o.task = b.task AND o.fra < " + Moved("b.til", shift) + " AND o.til > " +
                           Moved("b.fra", shift));
            if (!met.empty() && met.front() == 0) return shift;
        }
        return own;
    }
};

class ChangeProject final : public TextAnswerService
{
public:
    int Accept(HTTPServiceContextProvider* provider, HTTPRequestHeader*) override
    {
        OribastServiceContext* context = provider ? provider->GetContext() : nullptr;
        Answer() = "refused";
        if (!context) return 1;
        Database db;
        if (!db.IsOpen()) return 1;
        const int material = context->NextId();
        const std::vector<long long> stored = db.Numbers("SELECT id FROM PlanProjectActivity ORDER BY id");
        if (stored.empty()) return 1;
        const long long activity = stored[static_cast<std::size_t>(material) % stored.size()];
        const bool written =
            db.Run("INSERT INTO PlanProjectActivityMaterial (id, projectActivity, provider, external_id, "
                   "title, unit, amount, \"offset\", state, delivery, deliveryTimeSpan) SELECT " +
                   N(material) + ", " + N(activity) + ", 0, 'M" + N(material) + "', 'Timber', 'm', '" +
                   N(material % 40 + 1) + "', " + N(material % 5) + ", " + N(material % 3) + ", " +
                   Moved("fra", -static_cast<int>(material % 4)) +
                   ", 0 FROM PlanProjectActivity WHERE id = " + N(activity));
        if (written) {
            context->NotifyObjectChanged(static_cast<int>(activity));
            Answer() = std::to_string(activity);
        }
        return 1;
    }
};

AddProject adder;
ChangeProject changer;
} // namespace

extern "C" void oribast_ordinal_1(HTTPServiceContextProvider*, HTTPServiceRegistry* registry)
{
    registry->Register(0, "AddPlanProject", &adder);
    registry->Register(0, "ChangePlanProject", &changer);
}
