#pragma once

#include <string>
#include <vector>

// The program's own help: one page for each help topic the commands and dialogs open, installed with
// the program under share/doc/oribast/help (the build tree keeps a copy at the same place below it).
struct HelpPage {
    int topic;
    const char* file;
};

// Every topic that has a page, the contents (topic 0) first.
const std::vector<HelpPage>& HelpPages();

// The folder that holds the pages: the first share/doc/oribast/help above the program's own folder;
// empty when there is none.
std::string HelpFolder();

// The page of the topic, or the contents for a topic without a page of its own; empty without the
// help folder.
std::string HelpPagePath(int topic);
