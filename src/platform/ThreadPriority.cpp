#include "platform/ThreadPriority.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tv {

void giveWayToOtherThreads() {
    // On Linux the nice value belongs to a thread; lowering it needs no
    // right, and a failure leaves the thread as it was.
    constexpr int kNice = 10;
    const auto thread = static_cast<id_t>(::syscall(SYS_gettid));
    const int now = ::getpriority(PRIO_PROCESS, thread);
    if (now < kNice) (void)::setpriority(PRIO_PROCESS, thread, kNice);
}

}  // namespace tv
