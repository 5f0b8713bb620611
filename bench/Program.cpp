/*
 * Runs a child program with its standard input and output on two pipes and talks to it a line at a
 * time. A question is written and flushed, then the next line is read and parsed as the answer, so
 * calls must follow one another strictly. CPU time and memory come from the system by process id,
 * which stays valid until the destructor has waited for the child.
 */
#include "Program.h"

#include "platform/core/Json.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace bench {

Program::Program(std::vector<std::string> arguments)
{
    int input[2], output[2];
    // Close-on-exec keeps these ends out of other children. One that held a copy of the input's
    // write end would keep this child from seeing its input end. The duplicates made below lose
    // the flag.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    // The path is used as given, without a search of PATH.
    const int failure = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure)
        throw std::runtime_error("cannot start " + arguments[0]);
    // With its own copy of the output's write end still open, the parent would never read an end
    // of file.
    close(input[0]);
    close(output[1]);
    _input = fdopen(input[1], "w");
    _output = fdopen(output[0], "r");
}

Program::~Program()
{
    // Closing the input comes first, since the wait would otherwise never return for a child that
    // is still reading.
    std::fclose(_input);
    waitpid(_pid, nullptr, 0);
    std::fclose(_output);
}

core::Value Program::ask(const std::string& line)
{
    fmt::print(_input, "{}\n", line);
    std::fflush(_input);
    std::string text;
    try {
        text = this->line();
    } catch (const std::runtime_error&) {
        throw std::runtime_error(fmt::format("the program ended at \"{}\"", line));
    }
    core::Value answer = core::parseJson(text);
    if (!answer["ok"].toBool())
        throw std::runtime_error(fmt::format("\"{}\" failed: {}", line, text));
    return answer;
}

std::string Program::line()
{
    std::string text;
    // An int tells EOF from a byte of 255. An unfinished last line is dropped and throws.
    for (int letter = 0; (letter = std::getc(_output)) != '\n'; text += static_cast<char>(letter))
        if (letter == EOF)
            throw std::runtime_error("the program has ended");
    return text;
}

void Program::terminate()
{
    kill(_pid, SIGTERM);
}

double Program::cpuSeconds() const
{
    clockid_t clock = 0;
    timespec time{};
    if (clock_getcpuclockid(_pid, &clock) != 0 || clock_gettime(clock, &time) != 0)
        throw std::runtime_error("cannot read the program's CPU time");
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double Program::statusMb(std::string_view key) const
{
    std::ifstream status(fmt::format("/proc/{}/status", _pid));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key))
            return std::stod(line.substr(key.size())) * 1024 / 1e6;
    throw std::runtime_error("cannot read the program's memory");
}

} // namespace bench
