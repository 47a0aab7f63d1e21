#pragma once
// The recommended accessories of a plan's objects as order positions: the unnamed handler adds each recommended
// article to the plan's order positions (event 100) unless the user removed it before or another source ordered
// it, and records the user's removal of such a position (events 100 and 510), so that it is not offered again.

#include <string>

// Whether the user removed the recommended article from the plan's order before: the scene root's removal table
// lists it.
bool IsRemovedAdditionalPosition(const std::string& article);
