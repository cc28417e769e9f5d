/*
 * Keeps settings as text in an INI file that is parsed afresh on every call, with nothing cached
 * in between. A lookup parses the file into sections and entries and searches them; a store parses
 * it, changes one entry in memory and rewrites the whole file through a temporary one. Both hold
 * the same mutex from start to end, so threads of this process cannot slip a change between
 * another's read and rewrite.
 */
#include "platform/win/base/Profile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <strings.h>
#include <unistd.h>
#include <vector>

namespace
{

struct Entry {
    std::string key;
    std::string value;
};

struct Section {
    std::string name;
    std::vector<Entry> entries;
};

std::string Trim(const std::string& s)
{
    size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::string();
    size_t last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

bool SameName(const std::string& a, const char* b)
{
    return strcasecmp(a.c_str(), b) == 0;
}

// The sections of the file; none when it does not exist. False when it exists but cannot be read,
// so that a write never replaces settings it could not see.
bool Read(const std::string& path, std::vector<Section>& sections)
{
    sections.clear();
    std::error_code ec;
    // A missing file is a valid empty profile and gives true; ec is set only when the check itself
    // fails, which gives false.
    if (!std::filesystem::exists(path, ec)) return !ec;
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        std::string text = Trim(line);
        // Blank lines and ';' comments are not kept in memory, so a rewrite leaves them out.
        if (text.empty() || text[0] == ';') continue;
        // A lone "[" fails the second test, so the text has at least two characters and size() - 2
        // cannot wrap around.
        if (text.front() == '[' && text.back() == ']') {
            sections.push_back(Section{Trim(text.substr(1, text.size() - 2)), {}});
            continue;
        }
        // The split is at the first '=', so "a = b=c" gives key "a" and value "b=c".
        size_t eq = text.find('=');
        if (eq == std::string::npos || sections.empty()) continue;
        sections.back().entries.push_back(Entry{Trim(text.substr(0, eq)), Trim(text.substr(eq + 1))});
    }
    // Reaching the end of the file sets only the eof and fail bits; the bad bit marks a real read
    // error.
    return !in.bad();
}

bool Write(const std::string& path, const std::vector<Section>& sections)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    // A name of its own in the same folder: two programs writing at once never share it, and the
    // rename stays on one file system.
    std::string temporary = path + ".XXXXXX";
    // mkstemp fills in the X characters in place and creates the file; the stream below reopens it
    // by name, so the descriptor is not needed.
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return false;
    close(fd);
    // mkstemp creates the file for its owner alone, so the rename would otherwise change the
    // profile's permissions.
    const fs::perms mode = fs::exists(path, ec) ? fs::status(path, ec).permissions()
                                                : fs::perms::owner_read | fs::perms::owner_write |
                                                      fs::perms::group_read | fs::perms::others_read;
    fs::permissions(temporary, mode, ec);
    {
        std::ofstream out(temporary, std::ios::trunc);
        for (size_t s = 0; out && s < sections.size(); ++s) {
            if (s) out << "\n";
            out << "[" << sections[s].name << "]\n";
            for (const Entry& e : sections[s].entries)
                out << e.key << "=" << e.value << "\n";
        }
        // Flushing here brings out a full disk while it can still be reported; an error in the
        // destructor would go unnoticed.
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temporary, ec);
            return false;
        }
    }
    // Replacing the file in one step keeps it whole if the program ends while writing.
    fs::rename(temporary, path, ec);
    if (ec) fs::remove(temporary, ec);
    return !ec;
}

std::mutex& FileMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

std::string ProfileFilePath()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::string folder;
    // An empty variable counts as unset; without HOME as well, the path starts at the current
    // folder.
    if (xdg && *xdg) {
        folder = std::string(xdg) + "/oribast";
    } else {
        const char* home = std::getenv("HOME");
        folder = std::string(home && *home ? home : ".") + "/.config/oribast";
    }
    return folder + "/oribast.ini";
}

std::string GetProfileString(const char* section, const char* key, const char* defaultText)
{
    std::lock_guard lock(FileMutex());
    std::vector<Section> sections;
    Read(ProfileFilePath(), sections);
    for (const Section& s : sections) {
        if (!SameName(s.name, section)) continue;
        for (const Entry& e : s.entries)
            if (SameName(e.key, key)) return e.value;
    }
    return defaultText ? defaultText : "";
}

bool WriteProfileString(const char* section, const char* key, const char* text)
{
    std::lock_guard lock(FileMutex());
    std::string path = ProfileFilePath();
    std::vector<Section> sections;
    // Stops before anything is written, as a rewrite from a failed read would lose the settings in
    // the file.
    if (!Read(path, sections)) return false;
    Section* target = nullptr;
    for (Section& s : sections)
        if (SameName(s.name, section)) target = &s;
    if (!target) {
        sections.push_back(Section{section, {}});
        // Taken only after the push_back, which may move the sections in memory.
        target = &sections.back();
    }
    std::string value = text ? text : "";
    // A line break would split the value into several lines of the file; "a\nb" is stored as "a
    // b".
    for (char& c : value)
        if (c == '\n' || c == '\r') c = ' ';
    for (Entry& e : target->entries) {
        if (SameName(e.key, key)) {
            e.value = value;
            return Write(path, sections);
        }
    }
    target->entries.push_back(Entry{key, value});
    return Write(path, sections);
}
