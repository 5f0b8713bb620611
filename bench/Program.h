#pragma once

#include "platform/core/Value.h"

#include <sys/types.h>

#include <cstdio>

namespace bench {

/// A child process that answers each line with a line of JSON, as the driver and the floor do. A measurement owns it;
/// the end of its input ends it.
class Program final {
public:
    explicit Program(std::vector<std::string> arguments);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    /// Throws unless the answer is "ok".
    core::Value ask(const std::string& line);
    /// What it prints next, without the line's end. Throws once it has ended.
    std::string line();
    /// For a program that does not end with its input.
    void terminate();

    /// Of all its threads, so far.
    double cpuSeconds() const;
    double memoryMb() const { return statusMb("VmRSS:"); }
    double peakMemoryMb() const { return statusMb("VmHWM:"); }

private:
    double statusMb(std::string_view key) const;

    pid_t _pid = 0;
    std::FILE* _input = nullptr;
    std::FILE* _output = nullptr;
};

} // namespace bench
