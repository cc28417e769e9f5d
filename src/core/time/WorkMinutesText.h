#pragma once

// A span of minutes as hours and minutes, two digits each at least, the hours not wrapped at a
// day: 37:30, 07:05, 00:00. A negative span gets a leading "-".
void WriteWorkMinutes(int minutes, char* buffer, int size);
