#include "DwgReading.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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

std::optional<fs::path> findScript()
{
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return std::nullopt;
    const fs::path folder = self.parent_path();
    for (const fs::path& candidate : { folder / "vrkdtodwg-dwg" / "dwg2dxf.mjs",
             folder.parent_path() / "share" / "vorkanda" / "vrkdtodwg-dwg" / "dwg2dxf.mjs" })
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

    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0)
        return { false, true, std::string("node could not be started: ") + std::strerror(errno) + "." };
    if (child == 0) {
        // Node goes with this program, also when this program is killed at its caller's time-out.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127);
        const int nothing = ::open("/dev/null", O_RDONLY);
        if (nothing >= 0)
            ::dup2(nothing, STDIN_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return { false, true, "node could not be waited for." };
    if (WIFSIGNALED(status))
        return { false, true, "node ended by signal " + std::to_string(WTERMSIG(status)) + "." };
    if (WEXITSTATUS(status) == 127)
        return { false, true, "node could not be started." };
    // The script said why on the error output.
    return { WEXITSTATUS(status) == 0, WEXITSTATUS(status) != DwgReadingMissing, "" };
}

} // namespace vrkd
