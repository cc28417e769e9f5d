#pragma once

#include <string>
#include <vector>

class ExampleRandom;

// The names and texts of the example firm.
namespace example_texts
{
struct PersonName {
    std::string name;
    std::string initials;
};

// Different full names, each with initials that no other of them has.
std::vector<PersonName> EmployeeNames(int count, ExampleRandom& random);

struct Client {
    // The project's title: the client and the kind of work.
    std::string title;
    // Where the work is done.
    std::string site;
};

// The n-th client of the work of the project template at that place among the firm's three
// (fit-outs, heating renewals, kitchens); after the first round the names come again with a number.
Client ProjectClient(int kind, int n);
// A note a planner would leave on an activity.
const std::string& ActivityNote(ExampleRandom& random);
} // namespace example_texts
