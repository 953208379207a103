// A stand-in for the converter program, built with the tests: called as the converter is
// (input output VERSION KIND), it does what the first line of its input file asks:
//   fail <text>  writes <text> to its error output and exits with code 3
//   hang         sleeps for a minute
//   spawn <file> starts a child process, writes its own process id and the child's to <file>
//                (one line, "<own> <child>"), and both sleep for a minute, as a converter that
//                hands its work to a script that never ends
//   crash        aborts
//   garbage      writes a file that is no drawing and exits with code 0
//   nothing      writes nothing and exits with code 0
//   say <a>|<b>  writes the lines a, b ... to its error output and the rest of its input (after
//                this first line) to the output, and exits with code 0
//   memory <m> <t>  maps m MB that it never touches and writes into t MB more, waits a second
//                (three when it wrote), then writes the rest of its input to the output and exits
//                with code 0
// and otherwise copies the input to the output as it is. A first line that begins with a DWG
// version tag and a blank ("AC1015 say converted"), as a file the program takes for a DWG
// drawing begins, asks what follows the tag.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <thread>

#include <sys/mman.h>
#include <sys/types.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: " << argv[0] << " input output VERSION KIND\n";
        return 2;
    }
    std::ifstream input(argv[1], std::ios::binary);
    if (!input) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 4;
    }
    const std::string contents((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    std::string demand = contents.substr(0, contents.find('\n'));
    // What follows the first line.
    const std::string rest = contents.substr(std::min(contents.size(), demand.size() + 1));
    if (demand.size() > 7 && demand.rfind("AC1", 0) == 0 && demand[6] == ' ')
        demand.erase(0, 7);

    if (demand.rfind("fail ", 0) == 0) {
        std::cerr << demand.substr(5) << "\n";
        return 3;
    }
    if (demand == "hang") {
        std::this_thread::sleep_for(std::chrono::minutes(1));
        return 0;
    }
    if (demand.rfind("spawn ", 0) == 0) {
        const pid_t child = fork();
        if (child == 0) {
            std::this_thread::sleep_for(std::chrono::minutes(1));
            _exit(0);
        }
        std::ofstream(demand.substr(6)) << getpid() << ' ' << child << '\n';
        std::this_thread::sleep_for(std::chrono::minutes(1));
        return 0;
    }
    if (demand == "crash")
        std::abort();
    if (demand == "nothing")
        return 0;

    std::ofstream output(argv[2], std::ios::binary | std::ios::trunc);
    if (demand.rfind("memory ", 0) == 0) {
        const size_t mapped = std::stoul(demand.substr(7)) << 20;
        const size_t touched = std::stoul(demand.substr(demand.rfind(' ') + 1)) << 20;
        for (const bool write : { false, true }) {
            const size_t bytes = write ? touched : mapped;
            if (bytes == 0)
                continue;
            void* memory
                = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
            if (memory == MAP_FAILED)
                return 6;
            for (size_t at = 0; write && at < bytes; at += 4096)
                static_cast<volatile char*>(memory)[at] = 1;
        }
        std::this_thread::sleep_for(std::chrono::seconds(touched > 0 ? 3 : 1));
        output << rest;
    } else if (demand.rfind("say ", 0) == 0) {
        std::string said = demand.substr(4);
        for (char& c : said)
            if (c == '|')
                c = '\n';
        std::cerr << said << "\n";
        output << rest;
    } else if (demand == "garbage") {
        output << "\x01\x02 this is no drawing \xff\n";
    } else {
        output << contents;
    }
    return output ? 0 : 5;
}
