/*
 * Checks what catalogue entries hold after construction and who owns what. One test compares a
 * person built from full data with one built from an id alone; the other destroys a work team
 * while its member and an accepted competence, both on the stack, live on. Use counts are moved by
 * hand through AddReference and DecrementUseCount, so a use taken here has to be given back here.
 */
#include "core/catalogues/Person.h"
#include "core/catalogues/Qualification.h"
#include "core/catalogues/TaskType.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

TEST(CatalogueEntriesTest, ANewEmployeeHasItsOneStandardRequirementAndAKeyHasNone)
{
    Person person(4, "Bo", "B", 0);
    ASSERT_EQ(person.GetRequirements().size(), 1u);
    EXPECT_EQ(person.GetRequirements()[0]->GetId(), 1u);
    EXPECT_STREQ(person.GetRequirements()[0]->GetText(), "Standard");
    EXPECT_TRUE(person.GetRequirements()[0]->GetAccepted().empty());
    EXPECT_EQ(person.GetWorkHourProfile(), nullptr);
    EXPECT_TRUE(person.GetVacancies().IsEmpty());
    EXPECT_EQ(person.GetUseCount(), 0);

    Person key(4);
    EXPECT_TRUE(key.GetRequirements().empty());
    EXPECT_STREQ(key.GetName(), "");
}

TEST(CatalogueEntriesTest, HoldersCountTheirUsesAndAWorkTeamOwnsOnlyItsRequirements)
{
    // Declared outside the inner block so that both outlive the team, which refers to them by
    // address.
    Qualification competence(1, 1, "X", "X");
    Person member(2, "Bo", "B", 0);
    {
        TaskType team(3, "Hold", "H", 0);
        auto requirement = std::make_unique<ResourceRequirement>(0, "Krav");
        requirement->GetAccepted().push_back(&competence);
        AddReference(&competence);
        EXPECT_TRUE(requirement->Accepts(&competence));
        team.GetRequirements().push_back(std::move(requirement));
        team.GetRemovedRequirements().push_back(std::make_unique<ResourceRequirement>(5, "Fjernet"));
        team.GetMembers().push_back(&member);
        EXPECT_EQ(competence.GetUseCount(), 1);
        EXPECT_EQ(member.GetUseCount(), 0) << "members are not counted";
    }
    // The team's requirements are gone; its member and the competence are not.
    EXPECT_STREQ(member.GetName(), "Bo");
    // Gives back the use taken by AddReference above, which brings the count from 1 to 0.
    DecrementUseCount(&competence);
    EXPECT_EQ(competence.GetUseCount(), 0);
}

} // namespace
