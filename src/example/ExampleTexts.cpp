/*
 * Makes up the firm's people, clients and notes from fixed word lists. Employee names and notes
 * are drawn through the caller's ExampleRandom, so the same seed and the same order of calls give
 * the same texts, while a project's client takes no draw and follows from its two numbers alone.
 * The length and order of the drawn lists decide what a seed yields, so adding or moving an entry
 * changes the example.
 */
#include "example/ExampleTexts.h"

#include "example/ExampleRandom.h"

#include <cctype>
#include <set>

namespace example_texts
{
namespace
{
// Pick has no guard for an empty list, so the first names, the surnames and the notes must each
// keep at least one entry.
const std::vector<std::string> firstNames{
    "Anna",   "Ben",    "Carla",  "David",  "Emily",  "Frank", "Grace",   "Harry",  "Isla",   "Jack",
    "Karen",  "Liam",   "Maria",  "Noah",   "Olivia", "Peter", "Quentin", "Rachel", "Sam",    "Tom",
    "Ursula", "Victor", "Wendy",  "Xavier", "Yvonne", "Zoe",   "Alan",    "Bella",  "Colin",  "Diana",
    "Edward", "Fiona",  "George", "Hannah", "Ian",    "Julia", "Kevin",   "Laura",  "Martin", "Nina"};
const std::vector<std::string> surnames{
    "Archer", "Baker",  "Carter", "Dawson", "Ellis",  "Fisher", "Gibson", "Harris", "Irving", "Jones",
    "Knight", "Lawson", "Miller", "Norris", "Owens",  "Parker", "Quinn",  "Reid",   "Shaw",   "Turner",
    "Upton",  "Vaughn", "Walker", "Young",  "Bishop", "Cooper", "Foster", "Hughes", "Mason",  "Porter",
    "Rowe",   "Slater", "Thorne", "Webb",   "Wilde",  "Brooks", "Fowler", "Grant",  "Hardy",  "Lowe"};

struct ClientText {
    const char* name;
    const char* site;
};
// The kind ends up in brackets in the project's title. The clients must not be empty, since
// ProjectClient divides by their number.
struct KindText {
    const char* kind;
    std::vector<ClientText> clients;
};
// In the order of the firm's project templates.
const std::vector<KindText> kinds{{"fit-out",
                                   {{"Harbour Street offices", "12 Harbour Street"},
                                    {"Riverside dental practice", "3 Riverside Walk"},
                                    {"Station Hotel", "Station Road"},
                                    {"Castle Hill library", "1 Castle Hill"},
                                    {"Bridge Street bank", "40 Bridge Street"},
                                    {"Green Park sports hall", "Green Park"}}},
                                  {"heating",
                                   {{"Mill Lane primary school", "Mill Lane"},
                                    {"Elm Close nursing home", "8 Elm Close"},
                                    {"Mrs Patel", "27 Oak Road"},
                                    {"The Harrisons", "5 Church Lane"},
                                    {"Old Quay museum", "Old Quay"},
                                    {"Mr Douglas", "61 High Street"}}},
                                  {"kitchen",
                                   {{"The Millers", "14 Willow Way"},
                                    {"Mr and Mrs Clarke", "2 Beech Avenue"},
                                    {"Market Square bakery", "9 Market Square"},
                                    {"Ms Okafor", "33 Park Terrace"},
                                    {"The Bennetts", "7 Orchard Row"},
                                    {"Westfield cafe", "Westfield Road"}}}};

const std::vector<std::string> notes{"Keys from the caretaker, ring the day before.",
                                     "Access through the rear yard only; no parking in front.",
                                     "Client asks for quiet work before 9:00.",
                                     "Materials delivered to site on the first morning.",
                                     "Check the asbestos survey before starting.",
                                     "Working at height: scaffold inspected and tagged.",
                                     "Customer works from home; agree the noisy days with her.",
                                     "Lift out of service on Mondays."};

// The upper-case letter at the position, or an empty string past the word's end. The cast to
// unsigned char is needed because toupper is undefined for the negative values a plain char may
// hold.
std::string Letter(const std::string& word, std::size_t at)
{
    return at < word.size()
               ? std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(word[at]))))
               : std::string();
}
} // namespace

std::vector<PersonName> EmployeeNames(int count, ExampleRandom& random)
{
    std::vector<PersonName> names;
    std::set<std::string> taken;
    std::set<std::string> initials;
    const int combinations = static_cast<int>(firstNames.size() * surnames.size());
    // Counts attempts, including those that repeat a name, while the loop ends on the number of
    // names kept; a count of zero or less gives an empty list.
    for (int i = 0; static_cast<int>(names.size()) < count; ++i) {
        std::string first = random.Pick(firstNames);
        std::string last = random.Pick(surnames);
        // More employees than names: the next round has middle initials.
        if (i >= combinations)
            last = Letter(firstNames[static_cast<std::size_t>(i) % firstNames.size()], 0) + ". " + last;
        // The lists give 40 * 40 = 1600 plain names; at attempt 1600 the index 1600 % 40 is 0, so
        // Anna's A turns Ben Baker into Ben A. Baker.
        std::string name = first + " " + last;
        if (!taken.insert(name).second) continue;
        std::string mark = Letter(first, 0) + Letter(last, 0);
        // If Anna Baker holds AB, Alan Bishop becomes ABI, or ABS if that is taken too. Past the
        // surname's end the position itself is appended, and as it keeps growing the loop ends.
        for (std::size_t extra = 1; initials.count(mark); ++extra)
            mark = Letter(first, 0) + Letter(last, 0) +
                   (extra < last.size() ? Letter(last, extra) : std::to_string(extra));
        initials.insert(mark);
        names.push_back({name, mark});
    }
    return names;
}

Client ProjectClient(int kind, int n)
{
    const KindText& text = kinds[static_cast<std::size_t>(kind) % kinds.size()];
    // With six clients, n = 7 gives round 1 and the second client: "Riverside dental practice 2
    // (fit-out)". The first round, n = 0 to 5, carries no number.
    const std::size_t round = static_cast<std::size_t>(n) / text.clients.size();
    const ClientText& client = text.clients[static_cast<std::size_t>(n) % text.clients.size()];
    std::string name = client.name;
    if (round > 0) name += " " + std::to_string(round + 1);
    return {name + " (" + text.kind + ")", client.site};
}

const std::string& ActivityNote(ExampleRandom& random)
{
    return random.Pick(notes);
}
} // namespace example_texts
