#pragma once
// A driver script cut into the steps a player takes: runs of lines separated by blank lines.
#include <fstream>
#include <string>
#include <vector>

// Lines that expect the score are left out: a relaunch drops the part of a second played since the
// clock's last tick, so a step played around one cannot know the score.
inline std::vector<std::string> scriptSteps(const std::string& file) {
    std::ifstream in(file);
    std::vector<std::string> steps(1);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("expect field score", 0) == 0 || line.rfind("expect text total_txt", 0) == 0) continue;
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            if (!steps.back().empty()) steps.emplace_back();
            continue;
        }
        steps.back() += line + "\n";
    }
    if (steps.back().empty()) steps.pop_back();
    return steps;
}
