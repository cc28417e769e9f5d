/*
 * The parent forks and executes its own program again with a filter for one test, handing the
 * statement number and its data folder over in environment variables, which the child reads back.
 */
#include "KilledChild.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

unsigned KillAtStatement()
{
    const char* at = std::getenv("ORIBAST_KILL_AT");
    return at ? static_cast<unsigned>(std::atoi(at)) : 0;
}

void UseParentDataFolder()
{
    if (const char* home = std::getenv("ORIBAST_KILL_DATA_HOME")) setenv("XDG_DATA_HOME", home, 1);
}

bool RunChildKilledAt(const char* filter, unsigned n)
{
    const std::string at = std::to_string(n);
    const char* data = std::getenv("XDG_DATA_HOME");
    const std::string home = data ? data : "";
    const std::string only = std::string("--gtest_filter=") + filter;
    const pid_t child = fork();
    if (child == 0) {
        setenv("ORIBAST_KILL_AT", at.c_str(), 1);
        // The folder goes under a name of its own, because ScopedUserFolders overwrites
        // XDG_DATA_HOME when it is set up in the child.
        setenv("ORIBAST_KILL_DATA_HOME", home.c_str(), 1);
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) dup2(quiet, STDOUT_FILENO);
        execl("/proc/self/exe", "test", only.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that ends with status 0 passes here but gives false below; the 127 of a failed exec
    // does not pass.
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}
