#pragma once

// The lock row of table User.
struct DBUser {
    int id = 22;
};
