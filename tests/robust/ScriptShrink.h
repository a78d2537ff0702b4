#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

// Makes a failing input script shorter by delta debugging: drops ever
// smaller chunks of lines as long as the run still fails, until no single
// line can go or the time is up. `fails` runs the game on a candidate.
inline std::vector<std::string>
shrinkScript(std::vector<std::string> lines,
             const std::function<bool(const std::vector<std::string>&)>& fails,
             std::chrono::seconds budget) {
    const auto until = std::chrono::steady_clock::now() + budget;
    std::size_t chunks = 2;
    while (lines.size() >= 2 && std::chrono::steady_clock::now() < until) {
        const std::size_t size = (lines.size() + chunks - 1) / chunks;
        bool dropped = false;
        for (std::size_t start = 0; start < lines.size(); start += size) {
            std::vector<std::string> rest(lines.begin(), lines.begin() + start);
            rest.insert(rest.end(), lines.begin() + std::min(lines.size(), start + size),
                        lines.end());
            if (!rest.empty() && fails(rest)) {
                lines = std::move(rest);
                chunks = std::max<std::size_t>(chunks - 1, 2);
                dropped = true;
                break;
            }
            if (std::chrono::steady_clock::now() >= until) return lines;
        }
        if (!dropped) {
            if (size == 1) break;
            chunks = std::min(lines.size(), chunks * 2);
        }
    }
    return lines;
}
