/* Preloaded into a test (LD_PRELOAD) to make the calls that force data to the
 * disk fail on demand. INJECT_SYNC names the fault: "fdatasync" or "fsync" make
 * that call fail with EIO; "stall" makes fdatasync never return, so the test can
 * kill a save half way. Unset, both calls do their work. */
#define _GNU_SOURCE
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <unistd.h>

static int injected(const char* fault)
{
    const char* wanted = getenv("INJECT_SYNC");
    return wanted && strcmp(wanted, fault) == 0;
}

int fdatasync(int fd)
{
    if (injected("stall"))
        for (;;)
            pause();
    if (injected("fdatasync")) {
        errno = EIO;
        return -1;
    }
    return (int)syscall(SYS_fdatasync, fd);
}

int fsync(int fd)
{
    if (injected("fsync")) {
        errno = EIO;
        return -1;
    }
    return (int)syscall(SYS_fsync, fd);
}
