#include "app/shell/HelpPages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace
{
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct TopicUse {
    std::set<int> topics;
    // Help calls whose topic the scan cannot read, as file:argument.
    std::vector<std::string> unreadable;
};

// Every topic number the program's code opens: the numbers in the topic argument of its WinHelp calls,
// and the numbers given to the constants and tables named after topics that such calls use.
TopicUse ScanTopicsInSource()
{
    const std::regex call(R"(WinHelp\(([^;]*?),\s*HELP_\w+\))");
    const std::regex named(R"(\b\w*[Tt]opics?\b\s*(?:=\s*(\d+)|\{([\d,\s]+)\}))");
    const std::regex number(R"(\b\d+\b)");
    TopicUse use;
    use.topics.insert(0); // a sheet's page without a topic of its own
    for (const auto& entry : fs::recursive_directory_iterator(ORIBAST_SOURCE_TREE)) {
        const fs::path& path = entry.path();
        if (path.extension() != ".cpp" && path.extension() != ".h") continue;
        if (path.string().find("/platform/") != std::string::npos) continue;
        const std::string text = ReadFile(path);
        if (text.find("WinHelp(") == std::string::npos && text.find("opic") == std::string::npos) continue;
        for (std::sregex_iterator m(text.begin(), text.end(), call), end; m != end; ++m) {
            const std::string argument = (*m)[1];
            bool read = argument.find("Topic") != std::string::npos;
            for (std::sregex_iterator n(argument.begin(), argument.end(), number); n != end; ++n) {
                use.topics.insert(std::stoi(n->str()));
                read = true;
            }
            if (!read) use.unreadable.push_back(path.filename().string() + ": " + argument);
        }
        for (std::sregex_iterator m(text.begin(), text.end(), named), end; m != end; ++m) {
            const std::string numbers = (*m)[1].matched ? (*m)[1].str() : (*m)[2].str();
            for (std::sregex_iterator n(numbers.begin(), numbers.end(), number); n != end; ++n)
                use.topics.insert(std::stoi(n->str()));
        }
    }
    return use;
}
} // namespace

TEST(HelpPagesTest, EveryTopicTheCodeOpensHasAPageOfItsOwn)
{
    const TopicUse use = ScanTopicsInSource();
    EXPECT_TRUE(use.unreadable.empty())
        << "name the topic of these help calls *Topic: " << use.unreadable.front();
    // The scan reads each way the code names a topic: a literal, a constant, a table of a sheet's pages.
    for (int known : {149, 261, 98, 179, 164})
        EXPECT_TRUE(use.topics.count(known)) << known;

    const std::string folder = HelpFolder();
    ASSERT_FALSE(folder.empty()) << "no share/doc/oribast/help above the test program";
    const std::string contents = (fs::path(folder) / "index.html").string();
    EXPECT_EQ(HelpPagePath(0), contents);
    for (int topic : use.topics) {
        SCOPED_TRACE(topic);
        const std::string page = HelpPagePath(topic);
        ASSERT_TRUE(fs::is_regular_file(page)) << page;
        if (topic != 0) {
            EXPECT_NE(page, contents);
        }
        const std::string text = ReadFile(page);
        EXPECT_NE(text.find("<title>"), std::string::npos);
        EXPECT_NE(text.find("<h1>"), std::string::npos);
    }
}

TEST(HelpPagesTest, ATopicWithoutAPageOpensTheContents)
{
    const std::string contents = (fs::path(HelpFolder()) / "index.html").string();
    for (int topic : {-1, 3, 9999})
        EXPECT_EQ(HelpPagePath(topic), contents) << topic;
}

// A broken picture or link shows only when someone opens the page: every page's local links and
// pictures name files of the help, and every page is linked from another one.
TEST(HelpPagesTest, EveryPageLinksOnlyToFilesThatExist)
{
    const std::regex reference(R"((?:href|src)="([^"#]*)(?:#[^"]*)?")");
    const std::string folder = HelpFolder();
    ASSERT_FALSE(folder.empty());
    std::set<std::string> pages, linked;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".html") continue;
        const std::string name = entry.path().filename().string();
        pages.insert(name);
        const std::string text = ReadFile(entry.path());
        for (std::sregex_iterator m(text.begin(), text.end(), reference), end; m != end; ++m) {
            const std::string target = (*m)[1];
            if (target.empty() || target.rfind("http", 0) == 0 || target.rfind("mailto:", 0) == 0) continue;
            EXPECT_TRUE(fs::exists(fs::path(folder) / target)) << name << " -> " << target;
            if (target != name) linked.insert(target);
        }
    }
    for (const HelpPage& page : HelpPages())
        EXPECT_TRUE(pages.count(page.file)) << page.file;
    for (const std::string& page : pages)
        if (page != "index.html") {
            EXPECT_TRUE(linked.count(page)) << page << " is linked from no other page";
        }
}
