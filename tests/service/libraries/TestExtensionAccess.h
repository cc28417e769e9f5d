#pragma once

#include "TestExtensionState.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

// The state of a test extension that the program has loaded, through that same loaded copy. A
// library that is not loaded fails the test and answers a blank state.
inline TestExtensionState& StateOf(const char* path)
{
    static TestExtensionState none;
    void* handle = dlopen(path, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    EXPECT_NE(handle, nullptr) << path << " is loaded";
    if (!handle) return none;
    auto state = reinterpret_cast<TestExtensionStateExport>(dlsym(handle, "test_extension_state"));
    dlclose(handle);
    return state ? *state() : none;
}
