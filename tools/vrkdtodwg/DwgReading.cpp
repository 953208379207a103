#include "DwgReading.h"

#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vrkd {

namespace {

namespace fs = std::filesystem;

bool isProgram(const fs::path& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

// A relative folder of PATH would resolve against whatever folder this program runs in.
std::optional<fs::path> findNode()
{
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        if (folder.empty() || folder.front() != '/')
            continue;
        const fs::path candidate = fs::path(folder) / "node";
        if (isProgram(candidate))
            return candidate;
    }
    return std::nullopt;
}

// The resident memory of a process in bytes; 0 when it cannot be read.
long long residentBytes(pid_t process)
{
    std::ifstream statm("/proc/" + std::to_string(process) + "/statm");
    long long pages = 0, resident = 0;
    if (!(statm >> pages >> resident))
        return 0;
    return resident * ::sysconf(_SC_PAGESIZE);
}

// The memory the reading of a DWG file of that size may take: a gigabyte, and a hundred times the
// file. A damaged file can make the reading loop on, taking 40 MB more every second, up to the
// 4 GB its WebAssembly memory can hold.
long long memoryLimit(const std::string& input)
{
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(input, ec);
    return (1LL << 30) + (ec ? 0 : 100 * static_cast<long long>(size));
}

// Reads what is there to read of the pipe into `said`, up to a megabyte (the rest goes); true
// once the pipe is closed.
bool drain(int pipe, std::string& said)
{
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(pipe, buffer, sizeof buffer);
        if (got > 0) {
            if (said.size() < (1u << 20))
                said.append(buffer, static_cast<size_t>(got));
            continue;
        }
        if (got == 0)
            return true;
        if (errno == EINTR)
            continue;
        return errno != EAGAIN && errno != EWOULDBLOCK;
    }
}

// Whether node's error output tells that it ran out of memory: its own heap ("JavaScript heap
// out of memory"), or an allocation the system refused.
bool outOfMemory(const std::string& said)
{
    for (const char* sign : { "out of memory", "Out of memory", "Allocation failed", "Cannot allocate",
             "std::bad_alloc" })
        if (said.find(sign) != std::string::npos)
            return true;
    return false;
}

std::optional<fs::path> findScript()
{
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return std::nullopt;
    // Beside the program in the build folder; installed, the program lies in
    // <prefix>/libexec/vorkanda/ (or <prefix>/bin/) and the script under <prefix>/share/vorkanda/.
    const fs::path folder = self.parent_path();
    const fs::path installed = fs::path("share") / "vorkanda" / "vrkdtodwg-dwg" / "dwg2dxf.mjs";
    for (const fs::path& candidate : { folder / "vrkdtodwg-dwg" / "dwg2dxf.mjs",
             folder.parent_path().parent_path() / installed, folder.parent_path() / installed })
        if (fs::is_regular_file(candidate, ec))
            return candidate;
    return std::nullopt;
}

} // namespace

DwgRead DwgToDxf(const std::string& input, const std::string& output)
{
    const std::optional<fs::path> node = findNode();
    if (!node)
        return { false, false, "Node.js (the program node) is not installed." };
    const std::optional<fs::path> script = findScript();
    if (!script)
        return { false, false, "its DWG reading (vrkdtodwg-dwg/dwg2dxf.mjs) is not installed beside it." };

    std::vector<std::string> arguments = { node->string(), script->string(), input, output };
    std::vector<char*> argv;
    for (std::string& a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    // Node's error output comes through a pipe, to be looked at before it is passed on.
    int errors[2];
    if (::pipe2(errors, O_CLOEXEC) != 0)
        return { false, true, std::string("node could not be started: ") + std::strerror(errno) + "." };
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(errors[0]);
        ::close(errors[1]);
        return { false, true, std::string("node could not be started: ") + std::strerror(errno) + "." };
    }
    if (child == 0) {
        // Node goes with this program, also when this program is killed at its caller's time-out.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127);
        const int nothing = ::open("/dev/null", O_RDONLY);
        if (nothing >= 0)
            ::dup2(nothing, STDIN_FILENO);
        ::dup2(errors[1], STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(errors[1]);
    ::fcntl(errors[0], F_SETFL, ::fcntl(errors[0], F_GETFL) | O_NONBLOCK);
    std::string said;
    bool closed = false;
    // Node is watched while it reads: a reading past its memory is ended.
    const long long limit = memoryLimit(input);
    int status = 0;
    for (;;) {
        closed = closed || drain(errors[0], said);
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child)
            break;
        if (ended < 0 && errno != EINTR) {
            ::close(errors[0]);
            return { false, true, "node could not be waited for." };
        }
        if (residentBytes(child) > limit) {
            ::kill(child, SIGKILL);
            while (::waitpid(child, &status, 0) < 0 && errno == EINTR) { }
            ::close(errors[0]);
            return { false, true,
                "the drawing is damaged: its reading took more than " + std::to_string(limit >> 20)
                    + " MB of memory." };
        }
        ::usleep(20'000);
    }
    // What node wrote last, up to its end.
    ::fcntl(errors[0], F_SETFL, ::fcntl(errors[0], F_GETFL) & ~O_NONBLOCK);
    while (!closed)
        closed = drain(errors[0], said);
    ::close(errors[0]);
    const bool failed = WIFSIGNALED(status) || WEXITSTATUS(status) != 0;
    if (failed && outOfMemory(said))
        return { false, true, "the drawing could not be converted: there was not enough memory to read it." };
    std::fwrite(said.data(), 1, said.size(), stderr);
    if (WIFSIGNALED(status))
        return { false, true, "node ended by signal " + std::to_string(WTERMSIG(status)) + "." };
    if (WEXITSTATUS(status) == 127)
        return { false, true, "node could not be started." };
    // The script said why on the error output.
    return { WEXITSTATUS(status) == 0, WEXITSTATUS(status) != DwgReadingMissing, "" };
}

} // namespace vrkd
