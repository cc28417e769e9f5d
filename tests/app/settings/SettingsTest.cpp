/*
 * Checks that the options objects and the profile file agree. The tests put texts into the file
 * with WriteProfileString, load an options object from it and then look at both sides: the value a
 * getter gives and the text now in the file, because loading also writes back what it made of a
 * key. KeysInFile reads the file directly, so that the order and number of keys can be checked
 * without the profile functions.
 */
#include "TempFolder.h"

#include "app/settings/Options.h"
#include "app/settings/PrintOptions.h"
#include "app/settings/ProjectOptions.h"
#include "platform/win/base/Profile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace
{

using KeyList = std::vector<std::pair<std::string, std::vector<std::string>>>;

// The sections of the profile file with their keys, in file order.
KeyList KeysInFile()
{
    KeyList sections;
    std::ifstream in(ProfileFilePath());
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        // "[Options]" has 9 characters, so substr(1, 7) drops both brackets. A key is filed under
        // the section read last, so a section line has to come before the first key.
        if (line.front() == '[')
            sections.push_back({line.substr(1, line.size() - 2), {}});
        else
            sections.back().second.push_back(line.substr(0, line.find('=')));
    }
    return sections;
}

class SettingsTest : public ::testing::Test
{
protected:
    ScopedUserFolders folders;
};

// Loading from an empty profile gives the defaults and also writes them, 35 keys under Options and
// 3 under Server. Positions 23 to 25 pin the order of the keys, so one added before them shifts
// these indexes as well as the count.
TEST_F(SettingsTest, FreshProfileGetsEveryKeyWithItsDefaultInReadingOrder)
{
    Options o;
    LoadOptions(o);
    EXPECT_EQ(o.GetTimeSlice(), 15);
    EXPECT_EQ(o.GetUndoLevel(), 20);
    EXPECT_EQ(o.GetColHeaderWidth(), 125);
    EXPECT_EQ(o.GetVagtRowHeaderHeight(), 33);
    EXPECT_EQ(o.GetPlanColor(), 16777215u);
    EXPECT_EQ(o.GetSkabelonColor(), 13163700u);
    EXPECT_EQ(o.GetVacanceColor(), 255u);
    EXPECT_EQ(o.GetHasWeekEnd(), 1);
    EXPECT_EQ(o.GetWeekProfile(), 96);
    EXPECT_STREQ(o.GetServerAddress(), "127.0.0.1");
    EXPECT_EQ(o.GetServerPort(), 8081);
    EXPECT_EQ(o.GetServerRunning(), 0);

    KeyList keys = KeysInFile();
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].first, "Options");
    EXPECT_EQ(keys[0].second.size(), 35u);
    EXPECT_EQ(keys[0].second[23], "PrintDuty");
    EXPECT_EQ(keys[0].second[24], "ShowTaskType");
    EXPECT_EQ(keys[0].second[25], "HasWeekEnd");
    EXPECT_EQ(keys[0].second.back(), "ProjectDialogPosCY");
    EXPECT_EQ(keys[1].first, "Server");
    EXPECT_EQ(keys[1].second, (std::vector<std::string>{"Address", "Port", "Running"}));
    EXPECT_EQ(GetProfileString("Options", "planColor", ""), "16777215");
}

struct StoredCase {
    const char* key;
    std::string stored;
    int expected;
    const char* writtenBack;
};

TEST_F(SettingsTest, StoredTextsAreParsedNormalisedAndWrittenBack)
{
    // Reading skips leading blanks, takes a sign and stops at the first character that is no
    // digit, so "  90px" gives 90. A text without digits, or a number beyond int such as
    // 99999999999, gives the default. The row with 42 shows that only the first 15 characters
    // count: 13 zeros and 42 are read, 999 is cut off. For WeekProfile, 127 has all seven low bits
    // set and loses the lowest, while 1 alone is kept.
    const StoredCase cases[] = {
        {"TimeSlice", "abc", 15, "15"},
        {"colHeaderWidth", "  90px", 90, "90"},
        {"UndoLevel", "+7", 7, "7"},
        {"UndoLevel", "99999999999", 20, "20"},
        {"AutoSaveLevel", "1234567890123456789", 20, "20"},
        {"AutoSaveLevel", "000000000000042999", 42, "42"},
        {"TimeSlice", "0", 1, "1"},
        {"TimeSlice", "-30", 1, "1"},
        {"colHeaderWidth", "0", 1, "1"},
        {"WeekProfile", "127", 126, "126"},
        {"WeekProfile", "1", 1, "1"},
    };
    for (const StoredCase& c : cases) {
        WriteProfileString("Options", c.key, c.stored.c_str());
        Options o;
        LoadOptions(o);
        // GetAutoSaveLevel answers for whatever key no branch names, so a row with a new key needs
        // a branch here, or it is compared with the wrong option.
        int value = std::string(c.key) == "TimeSlice"        ? o.GetTimeSlice()
                    : std::string(c.key) == "colHeaderWidth" ? o.GetColHeaderWidth()
                    : std::string(c.key) == "UndoLevel"      ? o.GetUndoLevel()
                    : std::string(c.key) == "WeekProfile"    ? o.GetWeekProfile()
                                                             : o.GetAutoSaveLevel();
        EXPECT_EQ(value, c.expected) << c.key << " = '" << c.stored << "'";
        EXPECT_EQ(GetProfileString("Options", c.key, ""), c.writtenBack)
            << c.key << " = '" << c.stored << "'";
    }
}

TEST_F(SettingsTest, ColoursAndServerAddressRoundTrip)
{
    WriteProfileString("Options", "planColor", "255");
    WriteProfileString("Options", "itemColor", "-1");
    std::string longAddress(200, 'a');
    WriteProfileString("Server", "Address", longAddress.c_str());
    Options o;
    LoadOptions(o);
    EXPECT_EQ(o.GetPlanColor(), RGB(255, 0, 0));
    EXPECT_EQ(o.GetItemColor(), 0x5BADFFu) << "a negative colour is no colour";
    EXPECT_EQ(std::string(o.GetServerAddress()), std::string(127, 'a'));

    std::string letters;
    // 130 letters of two bytes make 260 bytes. The limit of 127 counts characters, so 254 bytes
    // reach the file; a cut at 127 bytes would split the 64th letter.
    for (int i = 0; i < 130; ++i)
        letters += "\xC3\xA6"; // two bytes, one character
    o.SetServerAddress(letters.c_str());
    EXPECT_EQ(std::string(o.GetServerAddress()), letters) << "memory keeps the whole text";
    std::string stored = GetProfileString("Server", "Address", "");
    EXPECT_EQ(stored.size(), 254u) << "the file keeps 127 characters, cut between characters";
}

TEST_F(SettingsTest, SettersWriteThroughAndPositionsStoreWidthAndHeight)
{
    {
        Options o;
        LoadOptions(o);
        // The file holds a corner and a size, not the right and bottom edges: 410 - 10 gives the
        // CX of 400, and 320 - 20 the CY of 300.
        o.SetProjectListPos(RECT{10, 20, 410, 320});
        o.SetTimeSlice(30);
        o.SetServerPort(9000);
        // Zero is a value of its own and must come back as 0, not as the default 96.
        o.SetWeekProfile(0);
    }
    EXPECT_EQ(GetProfileString("Options", "ProjectListPosX", ""), "10");
    EXPECT_EQ(GetProfileString("Options", "ProjectListPosCX", ""), "400");
    EXPECT_EQ(GetProfileString("Options", "ProjectListPosCY", ""), "300");
    Options again;
    LoadOptions(again);
    RECT r = again.GetProjectListPos();
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 20);
    EXPECT_EQ(r.right, 410);
    EXPECT_EQ(r.bottom, 320);
    EXPECT_EQ(again.GetTimeSlice(), 30);
    EXPECT_EQ(again.GetServerPort(), 9000);
    EXPECT_EQ(again.GetWeekProfile(), 0);
}

TEST_F(SettingsTest, ProjectAndPrintOptionsHaveTheirDefaultsAndKeys)
{
    // Written before the load, so threshold stands first in its section and the load adds the
    // other eight keys after it. It also puts ProjectOptions ahead of PrintOptions in the file.
    WriteProfileString("ProjectOptions", "threshold", "50");
    ProjectOptions project;
    ReadProjectOptions(project);
    EXPECT_EQ(project.GetMatchingThreshold(), 50);
    EXPECT_EQ(project.GetDefaultColor(), 0u);
    EXPECT_EQ(project.GetAssignmentsColor(), 255u);
    EXPECT_EQ(project.GetShowAssignments(), 0);
    PrintOptions print;
    ReadPrintOptions(print);
    EXPECT_EQ(print.GetPrintKind(), 0);
    EXPECT_EQ(print.GetProjectRows(), 1);
    EXPECT_EQ(print.GetProjectCols(), 1);
    print.SetPnLandscape(1);

    KeyList keys = KeysInFile();
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].first, "ProjectOptions");
    EXPECT_EQ(keys[0].second.size(), 9u);
    EXPECT_EQ(keys[0].second.front(), "threshold") << "the stored key keeps its place";
    EXPECT_EQ(keys[1].first, "PrintOptions");
    EXPECT_EQ(keys[1].second.size(), 11u);
    EXPECT_EQ(GetProfileString("PrintOptions", "pnLandscape", ""), "1");
    EXPECT_EQ(GetProfileString("ProjectOptions", "defaultColor", ""), "0");
}

TEST_F(SettingsTest, ProfileMatchesNamesWithoutCaseAndTrimsValues)
{
    {
        std::ofstream out(ProfileFilePath());
    }
    EXPECT_EQ(GetProfileString("Nowhere", "Key", "default"), "default");
    WriteProfileString("Options", "TimeSlice", "  20  ");
    EXPECT_EQ(GetProfileString("options", "timeslice", ""), "20");
    // The same key in capitals must replace the value in place; a second entry would show in the
    // counts below.
    WriteProfileString("OPTIONS", "TIMESLICE", "25");
    KeyList keys = KeysInFile();
    ASSERT_EQ(keys.size(), 1u);
    ASSERT_EQ(keys[0].second.size(), 1u);
    EXPECT_EQ(GetProfileString("Options", "TimeSlice", ""), "25");
}

} // namespace

// A hand-edited profile: every number is brought within what the program can show and do, above
// as below, and a number that is none gives the default.
TEST_F(SettingsTest, HugeNegativeAndGarbageNumbersAreBoundedAndWrittenBack)
{
    // The expected number serves twice: for the getter and, as decimal text, for the file, where
    // 0xFFFFFF must stand as 16777215.
    struct Bounded {
        const char* section;
        const char* key;
        const char* stored;
        long expected;
    };
    // A number that fits an int is mostly brought to the nearest bound, as 2147483647 to 1000 for
    // a header width or -500 to 0 for CX. One too large for int gives the default, as
    // 99999999999999 does with 37. Port differs: 99999 and -1 fit an int, yet give the default
    // 8081. In 0x7fffffff and 1e9 reading stops at the letter; the 0 this leaves in the first is
    // raised to 1.
    const Bounded cases[] = {
        {"Options", "colHeaderWidth", "2147483647", 1000},
        {"Options", "colHeaderHeight", "-2147483648", 1},
        {"Options", "taskRowHeaderHeight", "99999999999999", 37},
        {"Options", "vagtRowHeaderHeight", "2147483647", 1000},
        {"Options", "rowHeaderWidth", "0x7fffffff", 1},
        {"Options", "dutyRowHeaderWidth", "1e9", 1},
        {"Options", "UndoLevel", "2147483647", 100000},
        {"Options", "planColor", "4294967295", 0xFFFFFF},
        {"Options", "ProjectListPosX", "2147483647", 32767},
        {"Options", "ProjectListPosCX", "-500", 0},
        {"Options", "ProjectDialogPosCY", "9999999999", 0},
        {"Options", "ProjectDialogPosCY", "2147483647", 32767},
        {"Server", "Port", "99999", 8081},
        {"Server", "Port", "-1", 8081},
        {"PrintOptions", "projectRows", "2147483647", 50},
        {"PrintOptions", "resourceCols", "-3", 1},
        {"ProjectOptions", "threshold", "1000", 100},
    };
    for (const Bounded& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "." + c.key + " = " + c.stored);
        WriteProfileString(c.section, c.key, c.stored);
        const std::string section = c.section;
        Options o;
        if (section == "Options" || section == "Server") LoadOptions(o);
        PrintOptions print;
        if (section == "PrintOptions") ReadPrintOptions(print);
        ProjectOptions project;
        if (section == "ProjectOptions") ReadProjectOptions(project);
        const std::string key = c.key;
        const long value =
            key == "colHeaderWidth"        ? o.GetColHeaderWidth()
            : key == "colHeaderHeight"     ? o.GetColHeaderHeight()
            : key == "taskRowHeaderHeight" ? o.GetTaskRowHeaderHeight()
            : key == "vagtRowHeaderHeight" ? o.GetVagtRowHeaderHeight()
            : key == "rowHeaderWidth"      ? o.GetRowHeaderWidth()
            : key == "dutyRowHeaderWidth"  ? o.GetDutyRowHeaderWidth()
            : key == "UndoLevel"           ? o.GetUndoLevel()
            : key == "planColor"           ? static_cast<long>(o.GetPlanColor())
            : key == "ProjectListPosX"     ? o.GetProjectListPos().left
            : key == "ProjectListPosCX"    ? o.GetProjectListPos().right - o.GetProjectListPos().left
            : key == "ProjectDialogPosCY"  ? o.GetProjectDialogPos().bottom - o.GetProjectDialogPos().top
            : key == "Port"                ? o.GetServerPort()
            : key == "projectRows"         ? print.GetProjectRows()
            : key == "resourceCols"        ? print.GetResourceCols()
                                           : project.GetMatchingThreshold();
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(GetProfileString(c.section, c.key, ""), std::to_string(c.expected))
            << "written back bounded";
    }
}
