#pragma once
#include <functional>
#include <vector>

namespace mkdemo {

// Runs independent jobs on a few threads. Each job writes only its own result, so the
// output does not depend on which thread ran what or in which order.
void RunJobs(std::vector<std::function<void()>> jobs, unsigned threads);

}  // namespace mkdemo
