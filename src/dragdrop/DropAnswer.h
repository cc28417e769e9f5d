#pragma once

// The answer of a plan row to "may this be dropped here": accepted, and whether a rule for the
// dragged type and the graphic under the cursor decided, so that a target forcing with CTRL may
// accept anyway.
struct DropAnswer {
    int accepted = 0;
    int mayForce = 0;

    friend bool operator==(const DropAnswer&, const DropAnswer&) = default;
};
