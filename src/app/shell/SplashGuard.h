#pragma once

#include "app/shell/Splash.h"

// A member of the application object: a splash that still runs when the object ends is closed.
class SplashGuard
{
public:
    SplashGuard() = default;
    SplashGuard(const SplashGuard&) = delete;
    SplashGuard& operator=(const SplashGuard&) = delete;
    ~SplashGuard() { CloseSplash(); }
};
