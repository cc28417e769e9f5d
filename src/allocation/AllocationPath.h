#pragma once

// Indexed collects each day's pieces from lists read once per pass and scores by the indexed path;
// Plain collects each day from the whole plan and scores every pair. Both make the same pairs in
// the same order.
enum class AllocationPath { Indexed, Plain };
