#pragma once
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>
#include <utility>

/// Runs a kestro-sim command line and returns the probes of the last frame it printed (null when
/// it printed none); a run that fails fails the test.
inline nlohmann::json LastProbesOf(const std::string& command) {
    FILE* out = popen(command.c_str(), "r");
    std::string last, line;
    char buffer[4096];
    while (out && fgets(buffer, sizeof buffer, out)) {
        line += buffer;
        if (line.back() == '\n') last = std::exchange(line, "");
    }
    EXPECT_EQ(out ? pclose(out) : -1, 0) << command;
    return last.empty() ? nlohmann::json() : nlohmann::json::parse(last)["probes"];
}
