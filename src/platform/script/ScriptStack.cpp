// The script stack (see the header): a context of its own on a reserved region, entered with
// swapcontext and left when the work returns. Under AddressSanitizer each switch is announced,
// so that it follows the change of stack.

#include "platform/script/ScriptStack.h"

#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#include <exception>
#include <new>

// GCC tells an AddressSanitizer build by __SANITIZE_ADDRESS__, clang by __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define VK_ANNOUNCE_SWITCHES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VK_ANNOUNCE_SWITCHES 1
#endif
#endif
#if defined(VK_ANNOUNCE_SWITCHES)
#include <sanitizer/common_interface_defs.h>
#endif

namespace vk {

namespace {

constexpr std::size_t stackSize = std::size_t(1) << 30;

struct Region {
    char* base = nullptr; // the guard page; the stack proper follows it
    std::size_t page = 0;
    char* bottom() const { return base + page; }
};

const Region& region()
{
    static const Region r = [] {
        Region made;
        made.page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        void* p = mmap(nullptr, stackSize + made.page, PROT_READ | PROT_WRITE,
            MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
        if (p == MAP_FAILED)
            throw std::bad_alloc();
        made.base = static_cast<char*>(p);
        mprotect(made.base, made.page, PROT_NONE);
        return made;
    }();
    return r;
}

struct Switch {
    ucontext_t caller {};
    ucontext_t callee {};
    const std::function<void()>* work = nullptr;
    std::exception_ptr error;
#if defined(VK_ANNOUNCE_SWITCHES)
    void* callerFakeStack = nullptr;
    const void* callerBottom = nullptr;
    std::size_t callerSize = 0;
#endif
};

thread_local Switch* running = nullptr;

void enter()
{
    Switch& s = *running;
#if defined(VK_ANNOUNCE_SWITCHES)
    __sanitizer_finish_switch_fiber(nullptr, &s.callerBottom, &s.callerSize);
#endif
    try {
        (*s.work)();
    } catch (...) {
        s.error = std::current_exception();
    }
#if defined(VK_ANNOUNCE_SWITCHES)
    // Leaving for good: no fake stack of this context to keep.
    __sanitizer_start_switch_fiber(nullptr, s.callerBottom, s.callerSize);
#endif
    // Returning resumes the caller through uc_link.
}

} // namespace

std::size_t ScriptStackSize()
{
    return stackSize;
}

void OnScriptStack(const std::function<void()>& work)
{
    if (running != nullptr) {
        work();
        return;
    }
    const Region& r = region();
    Switch s;
    s.work = &work;
    getcontext(&s.callee);
    s.callee.uc_stack.ss_sp = r.bottom();
    s.callee.uc_stack.ss_size = stackSize;
    s.callee.uc_link = &s.caller;
    makecontext(&s.callee, &enter, 0);
    running = &s;
#if defined(VK_ANNOUNCE_SWITCHES)
    __sanitizer_start_switch_fiber(&s.callerFakeStack, r.bottom(), stackSize);
#endif
    swapcontext(&s.caller, &s.callee);
#if defined(VK_ANNOUNCE_SWITCHES)
    __sanitizer_finish_switch_fiber(s.callerFakeStack, nullptr, nullptr);
#endif
    running = nullptr;
    // The pages a deep run touched go back to the system; the reservation stays.
    madvise(r.bottom(), stackSize, MADV_DONTNEED);
    if (s.error)
        std::rethrow_exception(s.error);
}

} // namespace vk
