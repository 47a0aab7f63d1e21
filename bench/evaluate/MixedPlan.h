#pragma once
// Generated plans for the evaluation benchmark: objects of every product line whose classes have a Run of their own,
// with the values their rules need, in rows of one line or free-standing.

#include <string>

enum class PlanLayout { kRows, kFreeStanding };

// The product data the mixed plans use, written once below the temporary folder: the bundled data with the programs
// of the lines whose scenario tests bring their own data beside it (their manufacturer-wide rows after the bundled
// ones). `sourceDir` is the repository's folder. Answers the folder.
std::string MixedPlanData(const std::string& sourceDir);

// A plan of `objects` top-level objects evaluated in `passes` passes. In rows, each row of 20 objects holds one
// line's classes touching side by side; free-standing, every object stands alone. Lines and classes follow a seeded
// generator, so a plan of a size is the same in every run.
std::string MixedPlan(int objects, int passes, PlanLayout layout, const std::string& dataFolder, unsigned seed);
