/* Preloaded into a test (LD_PRELOAD) to make the calls that force data to the
 * disk fail on demand. INJECT_SYNC names the fault: "fdatasync" or "fsync" make
 * that call fail with EIO; "stall" makes fdatasync never return, so the test can
 * kill a save half way; "fchmod" makes setting a file's permissions fail with
 * EPERM, as on a FAT disk. Unset, the calls do their work. INJECT_TMPFILE=fail
 * makes the file system refuse files without a name, as some do. */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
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

int fchmod(int fd, mode_t mode)
{
    if (injected("fchmod")) {
        errno = EPERM;
        return -1;
    }
    return (int)syscall(SYS_fchmod, fd, mode);
}

static int opened(int folder, const char* path, int flags, va_list rest)
{
    const mode_t mode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(rest, mode_t) : 0;
    const char* refuse = getenv("INJECT_TMPFILE");
    if ((flags & O_TMPFILE) == O_TMPFILE && refuse && strcmp(refuse, "fail") == 0) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return (int)syscall(SYS_openat, folder, path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const int file = opened(folder, path, flags, rest);
    va_end(rest);
    return file;
}

int openat64(int folder, const char* path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const int file = opened(folder, path, flags, rest);
    va_end(rest);
    return file;
}
