/*
 * Writes the example firm's catalogues from the fixed tables below, with random draws for names,
 * extra competences and holidays. The tables are tied together by position: enum values serve as
 * indices into the text tables and into the vectors of ExampleCatalogue. CatalogueWriter runs its
 * steps in order of need, storing each entry first and then filing it in the program's list and
 * noting a pointer in the catalogue for later steps. The first failing write ends the run with its
 * code.
 */
#include "example/ExampleCatalogue.h"

#include "core/catalogues/CatalogueLists.h"
#include "core/catalogues/ResourceRequirement.h"
#include "core/catalogues/Vacance.h"
#include "core/time/SpecialDayManager.h"
#include "db/catalogues/DutyTypeStore.h"
#include "db/catalogues/PersonStore.h"
#include "db/catalogues/QualificationStore.h"
#include "db/catalogues/TaskTypeStore.h"
#include "db/catalogues/VacancyStore.h"
#include "db/catalogues/WorkHourProfileStore.h"
#include "example/ExampleRandom.h"
#include "example/ExampleScale.h"
#include "example/ExampleTexts.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>

namespace
{
// Each value is an index into competenceTexts and, once they are written, into the catalogue's
// competences. A new competence must therefore go in at the same place in both.
enum Competence {
    SiteManagement,
    ElectricalInstallation,
    Plumbing,
    HeatingSystems,
    Carpentry,
    Painting,
    Scaffolding,
    Apprentice,
    FirstAid
};

struct CompetenceText {
    const char* text;
    const char* initials;
};

const CompetenceText competenceTexts[] = {{"Site management", "SM"}, {"Electrical installation", "EI"},
                                          {"Plumbing", "PL"},        {"Heating systems", "HS"},
                                          {"Carpentry", "CA"},       {"Painting and decorating", "PD"},
                                          {"Scaffolding", "SC"},     {"Apprentice", "AP"},
                                          {"First aid", "FA"}};

// One place in a team's crew, with the competences that are accepted for it; the Electrician's
// mate, for instance, takes Apprentice or ElectricalInstallation.
struct RequirementText {
    const char* text;
    std::vector<Competence> accepted;
};

struct TeamText {
    const char* title;
    const char* initials;
    // The competence that each employee with this home team gets, apprentices included.
    Competence trade;
    // One set for a single crew; WriteTeams repeats it for larger crews.
    std::vector<RequirementText> requirements;
};

// In the order of ExampleTeam.
const TeamText teamTexts[] = {
    {"Site managers", "SM", SiteManagement, {{"Site manager", {SiteManagement}}}},
    {"Electricians",
     "EL",
     ElectricalInstallation,
     {{"Electrician", {ElectricalInstallation}},
      {"Electrician's mate", {Apprentice, ElectricalInstallation}}}},
    {"Plumbers",
     "PL",
     Plumbing,
     {{"Plumber", {Plumbing, HeatingSystems}}, {"Plumber's mate", {Apprentice, Plumbing}}}},
    {"Heating engineers", "HE", HeatingSystems, {{"Heating engineer", {HeatingSystems, Plumbing}}}},
    {"Carpenters", "CA", Carpentry, {{"Carpenter", {Carpentry}}, {"Carpenter", {Carpentry, Scaffolding}}}},
    {"Painters", "PA", Painting, {{"Decorator", {Painting}}}}};

// A second competence that a tradesman of the team often has, and how often.
struct SecondTrade {
    Competence competence;
    int percent;
};
// Indexed by ExampleTeam like teamTexts: Plumbers, at index 2, have HeatingSystems with a chance
// of 50 percent.
const SecondTrade secondTrades[] = {{FirstAid, 100}, {FirstAid, 25},    {HeatingSystems, 50},
                                    {Plumbing, 100}, {Scaffolding, 40}, {Scaffolding, 30}};

// How an employee's working days come: from a work-hour profile, or from the duty templates.
enum Profile { FullTime, FourDays, Mornings, OnRota };

// The firm's staff by home team, one round of 25, in about the shares that the project templates
// ask of the teams.
struct Slot {
    ExampleTeam team;
    bool apprentice;
    // Doubles as the index into profileTexts, so OnRota, which has no profile there, must stay
    // last.
    Profile profile;
};
// Employee i takes slot i % 25, so employee 27 has the same team, standing and profile as employee
// 2. A small firm gets only the first slots, which is why the teams are mixed from the start.
const Slot staffPattern[] = {
    {SiteManagers, false, FullTime}, {Electricians, false, OnRota},       {Plumbers, false, OnRota},
    {Carpenters, false, OnRota},     {HeatingEngineers, false, FourDays}, {Painters, false, FullTime},
    {Electricians, false, OnRota},   {Carpenters, false, OnRota},         {Plumbers, false, OnRota},
    {Electricians, false, OnRota},   {Carpenters, false, OnRota},         {Carpenters, false, OnRota},
    {Plumbers, false, OnRota},       {Electricians, false, OnRota},       {Carpenters, false, OnRota},
    {Painters, false, Mornings},     {Electricians, true, FullTime},      {Plumbers, false, OnRota},
    {Carpenters, false, OnRota},     {SiteManagers, false, FullTime},     {Electricians, false, OnRota},
    {Plumbers, true, FullTime},      {Carpenters, true, FullTime},        {HeatingEngineers, false, FourDays},
    {Painters, false, FullTime}};

// Times are minutes from midnight. The break is not part of the paid or worked length: Early runs
// from 360 to 870, which is 510 minutes, less 30 gives 480, or 8 hours.
struct ShiftText {
    const char* title;
    int fromMinute;
    int toMinute;
    int breakMinutes;
};
const ShiftText shiftTexts[] = {{"Early", 6 * 60, 14 * 60 + 30, 30},
                                {"Day", 7 * 60, 15 * 60 + 30, 30},
                                {"Late", 10 * 60, 18 * 60 + 30, 30},
                                {"Saturday call-out", 8 * 60, 12 * 60, 0}};

// One weekday of a profile: from and to in minutes, the breaks; a day with to 0 is off.
struct WeekdayText {
    int fromMinute;
    int toMinute;
    int breakMinutes;
};
// The rows follow the Profile enum, and the days run from Monday to Sunday.
struct ProfileText {
    const char* title;
    WeekdayText days[7];
};
// Full time comes to 4 x (510 - 30) + 300 = 2220 minutes, the 37 hours of its title. The four-day
// week reaches the same sum with 4 x (600 - 45), and the mornings give 5 x 270 = 1350 minutes, or
// 22.5 hours.
const ProfileText profileTexts[] = {
    {"Full time, 37 hours",
     {{420, 930, 30}, {420, 930, 30}, {420, 930, 30}, {420, 930, 30}, {420, 720, 0}, {0, 0, 0}, {0, 0, 0}}},
    {"Four-day week",
     {{420, 1020, 45}, {420, 1020, 45}, {420, 1020, 45}, {420, 1020, 45}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
    {"Part time, mornings",
     {{480, 750, 0}, {480, 750, 0}, {480, 750, 0}, {480, 750, 0}, {480, 750, 0}, {0, 0, 0}, {0, 0, 0}}}};

TimeSpan Minutes(int minutes)
{
    return TimeSpan(0, 0, minutes, 0);
}

Time Midnight(const Time& t)
{
    Time day;
    return day.SetToDateOf(t);
}

// The first Monday to Friday on or after the day.
Time Weekday(Time day)
{
    // Weekdays count from Monday as 0, so a Saturday (5) moves on two days and a Sunday (6) one.
    while (day.Weekday() > 4)
        day.AddDays(1);
    return day;
}

// Holds what the steps share. An entry belongs to the step that creates it until it is filed in
// its list; after that the catalogue's pointers only refer to it.
class CatalogueWriter
{
public:
    CatalogueWriter(ExampleRandom& random, const ExampleScale& scale, const Range<Time>& period,
                    ExampleCatalogue& catalogue)
        : random_(random), scale_(scale), period_(period), catalogue_(catalogue)
    {
    }

    int Write()
    {
        // Employees need the competences and profiles, teams need the employees and their homes,
        // and vacancies need the employees. The special days come last and report no code.
        int code = WriteCompetences();
        if (!code) code = WriteDutyTypes();
        if (!code) code = WriteProfiles();
        if (!code) code = WriteEmployees();
        if (!code) code = WriteTeams();
        if (!code) code = WriteVacancies();
        if (!code) WriteSpecialDays();
        return code;
    }

private:
    int WriteCompetences()
    {
        int sequence = 0;
        for (const CompetenceText& text : competenceTexts) {
            auto* competence = new Qualification(0, ++sequence, text.text, text.initials);
            // Stored before it is filed, because the key in the list contains the id, which is
            // still 0 at creation.
            if (int code = InsertQualification(*competence)) return Drop(competence, code);
            QualificationList->Insert(Row<Qualification>(competence->GetSequence(), competence->GetId()),
                                      competence);
            // Appended in table order, which is what makes the Competence values valid indices
            // here.
            catalogue_.competences.push_back(competence);
        }
        return 0;
    }

    int WriteDutyTypes()
    {
        int sequence = 0;
        for (const ShiftText& text : shiftTexts) {
            const Range<TimeSpan> shift(Minutes(text.fromMinute), Minutes(text.toMinute));
            auto* duty =
                new VagtType(0, ++sequence, shift,
                             Minutes(text.toMinute - text.fromMinute - text.breakMinutes), text.title, 0);
            if (int code = InsertDutyType(*duty)) return Drop(duty, code);
            VagtTypeList->Insert(Row<VagtType>(duty->GetSequence(), duty->GetId()), duty);
            catalogue_.dutyTypes.push_back(duty);
        }
        return 0;
    }

    int WriteProfiles()
    {
        int sequence = 0;
        for (const ProfileText& text : profileTexts) {
            auto* profile = new WorkHourProfile(0, ++sequence, text.title, 0);
            for (int d = 0; d < WorkHourProfile::DaysPerWeek; ++d) {
                const WeekdayText& day = text.days[d];
                WorkHourDay& entry = profile->GetDays()[static_cast<std::size_t>(d)];
                // An end of 0 marks a day off; its period and breaks are left as the new profile
                // has them.
                entry.off = day.toMinute == 0 ? 1 : 0;
                if (entry.off) continue;
                entry.period = Range<TimeSpan>(Minutes(day.fromMinute), Minutes(day.toMinute));
                entry.breaks = Minutes(day.breakMinutes);
            }
            if (int code = InsertWorkHourProfile(*profile)) return Drop(profile, code);
            WorkHourProfileList->Insert(Row<WorkHourProfile>(profile->GetSequence(), profile->GetId()),
                                        profile);
            catalogue_.profiles.push_back(profile);
        }
        return 0;
    }

    // Adds a competence to a requirement once. A repeated one returns early, so the reference
    // count rises only when the list really grows. The competences must have been written before,
    // since the enum value indexes them.
    void Accept(ResourceRequirement& requirement, Competence competence)
    {
        Qualification* entry = catalogue_.competences[competence];
        if (requirement.Accepts(entry)) return;
        requirement.GetAccepted().push_back(entry);
        entry->AddReference();
    }

    int WriteEmployees()
    {
        // One name is needed for each employee, as the loop reads names[i] without a check. The
        // names use the same generator, so they also shift the draws that follow.
        const std::vector<example_texts::PersonName> names =
            example_texts::EmployeeNames(scale_.employees, random_);
        const int round = static_cast<int>(std::size(staffPattern));
        homes_.clear();
        for (int i = 0; i < scale_.employees; ++i) {
            const Slot& slot = staffPattern[i % round];
            const auto& name = names[static_cast<std::size_t>(i)];
            auto* person = new Person(0, name.name.c_str(), name.initials.c_str(), 0);
            // A person's own competences are kept in the first of the person's requirements, which
            // the constructor must have made.
            ResourceRequirement& competences = *person->GetRequirements().front();
            const TeamText& team = teamTexts[slot.team];
            if (slot.apprentice) Accept(competences, Apprentice);
            Accept(competences, team.trade);
            const SecondTrade& second = secondTrades[slot.team];
            // For an apprentice the test stops before the draw. Whether a draw happens affects all
            // later ones, so reordering these conditions changes the firm that a seed gives.
            if (!slot.apprentice && random_.Chance(second.percent)) Accept(competences, second.competence);
            // Teams whose second competence is FirstAid had their draw above and get no other; in
            // the remaining teams one in five has it, apprentices included.
            if (second.competence != FirstAid && random_.Chance(20)) Accept(competences, FirstAid);
            // Someone on the rota gets no profile and is noted in the catalogue's rota instead.
            if (slot.profile != OnRota) {
                WorkHourProfile* profile = catalogue_.profiles[slot.profile];
                person->SetWorkHourProfile(profile);
                profile->AddReference();
            }
            if (int code = InsertPerson(*person)) return Drop(person, code);
            PersonList->Insert(Row<Person>(person->GetId(), 1), person);
            catalogue_.employees.push_back(person);
            if (slot.profile == OnRota) catalogue_.rota.push_back(person);
            // Kept in step with the catalogue's employees, one entry for each, so that WriteTeams
            // can look up both by the same index.
            homes_.push_back(slot.team);
        }
        return 0;
    }

    // Each team's members are the employees whose home it is.
    int WriteTeams()
    {
        for (int t = 0; t < TeamCount; ++t) {
            const TeamText& text = teamTexts[t];
            auto* team = new TaskType(0, text.title, text.initials, 0);
            // The whole set is repeated for each crew: with a crew of 2, the Electricians get
            // electrician, mate, electrician, mate.
            for (int person = 0; person < scale_.crew; ++person)
                for (const RequirementText& wanted : text.requirements) {
                    auto requirement = std::make_unique<ResourceRequirement>(0, wanted.text);
                    for (Competence competence : wanted.accepted)
                        Accept(*requirement, competence);
                    // The team takes over ownership of the requirement here.
                    team->GetRequirements().push_back(std::move(requirement));
                }
            for (std::size_t e = 0; e < catalogue_.employees.size(); ++e)
                if (homes_[e] == t) team->GetMembers().push_back(catalogue_.employees[e]);
            if (int code = InsertTaskType(*team)) return Drop(team, code);
            TaskTypeList->Insert(Row<TaskType>(team->GetId(), 0), team);
            catalogue_.teams.push_back(team);
        }
        return 0;
    }

    // One or two weeks off, Monday to Friday, for every eighth employee (at least three), none
    // in the first fortnight.
    int WriteVacancies()
    {
        const int weeks = WholeDaysBetween(period_.To(), period_.From()) / 7;
        if (weeks < 4 || catalogue_.employees.empty()) return 0;
        std::vector<int> order(catalogue_.employees.size());
        std::iota(order.begin(), order.end(), 0);
        // Shuffles the indices from the back, so the first count of them are distinct employees in
        // random order and nobody is picked twice.
        for (std::size_t i = order.size(); i > 1; --i)
            std::swap(order[i - 1], order[static_cast<std::size_t>(random_.Below(static_cast<int>(i)))]);
        // One in eight, but at least three and never more than there are: 40 employees give 5, 10
        // give 3, and 2 give 2.
        const int count = std::min<int>(static_cast<int>(order.size()), std::max(3, scale_.employees / 8));
        for (int v = 0; v < count; ++v) {
            Person& person =
                *catalogue_.employees[static_cast<std::size_t>(order[static_cast<std::size_t>(v)])];
            const int length = random_.Between(1, 2);
            Time from = Midnight(period_.From());
            // Taking off the weekday makes the start a Monday. If the period begins on a Wednesday
            // (2) and 3 is drawn, 7 x 3 - 2 = 19 days later is a Monday.
            from.AddDays(7 * random_.Between(2, weeks - length - 1) - from.Weekday());
            Time to = from;
            // Ends at midnight as the Saturday begins: 5 days after the Monday for one week, 12
            // for two. Two weeks form a single vacancy, with the weekend between them inside it.
            to.AddDays(7 * (length - 1) + 5);
            auto* vacancy = new Vacance(0, Range<Time>(from, to));
            if (int code = InsertVacancy(person, *vacancy)) return Drop(vacancy, code);
            person.GetVacancies().Insert(vacancy->GetId(), vacancy);
        }
        return 0;
    }

    // Two days off for the firm in three months, spread over the period on weekdays.
    void WriteSpecialDays()
    {
        const int days = WholeDaysBetween(period_.To(), period_.From());
        // Rounded down, with at least two: 3 months give 2 days, 12 months give 8.
        const int count = std::max(2, scale_.months * 2 / 3);
        std::vector<Time> dates;
        for (int k = 1; k <= count; ++k) {
            Time day = Midnight(period_.From());
            // Splits the period into count + 1 parts and takes the inner borders: 90 days with a
            // count of 2 give days 30 and 60.
            day.AddDays(days * k / (count + 1));
            day = Weekday(day);
            // Moving off a weekend can carry a day past the end of the period; such a day is left
            // out.
            if (period_.ContainsTime(day)) dates.push_back(day);
        }
        GetSpecialDayManager().SetSpecialDates(dates);
    }

    // Deletes an entry whose write failed and passes the code on. It may be used only before the
    // entry is filed in a list, or the list would keep a dangling pointer.
    template <class T> static int Drop(T* entry, int code)
    {
        delete entry;
        return code;
    }

    ExampleRandom& random_;
    // A reference, like the generator and the catalogue, so the writer must not outlive its
    // arguments; the period is copied.
    const ExampleScale& scale_;
    Range<Time> period_;
    ExampleCatalogue& catalogue_;
    // The home team of each employee, by the index used in the catalogue's employees.
    std::vector<int> homes_;
};
} // namespace

int WriteExampleCatalogue(ExampleRandom& random, const ExampleScale& scale, const Range<Time>& period,
                          ExampleCatalogue& catalogue)
{
    // The writer lives for this one call; the results stay in the catalogue and the program's
    // lists.
    return CatalogueWriter(random, scale, period, catalogue).Write();
}
