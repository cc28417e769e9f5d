#pragma once

// What a stamper stamps: a drag kind and its payload (for duties, kind 5 and the duty type).
struct StampRecord {
    int kind = 0;
    void* payload = nullptr;
};
