#!/usr/bin/env python3
"""Display servers that take connections and never answer.

Usage: mute_server.py FIRST_DISPLAY WAYLAND_SOCKET_PATH

Claims the first free X display number from FIRST_DISPLAY on (its lock file,
as X servers keep them, the abstract socket libxcb tries first on Linux and,
where the folder is there, the socket under /tmp/.X11-unix), listens on the
Wayland socket path, prints the display number and then holds every
connection open without a word. Ends, removing what it made, when its
standard input closes.
"""
import os
import select
import socket
import sys


def claim_display(first):
    for number in range(first, first + 100):
        lock = f"/tmp/.X{number}-lock"
        try:
            fd = os.open(lock, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
        except FileExistsError:
            continue
        # The form X servers write: a server that finds it sees a live holder.
        os.write(fd, f"{os.getpid():10d}\n".encode())
        os.close(fd)
        listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            listener.bind(f"\0/tmp/.X11-unix/X{number}")
        except OSError:
            listener.close()
            os.unlink(lock)
            continue
        return number, lock, [listener] + socket_file(number)
    sys.exit("no free X display number")


def socket_file(number):
    path = f"/tmp/.X11-unix/X{number}"
    if not os.path.isdir("/tmp/.X11-unix") or os.path.lexists(path):
        return []
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    try:
        listener.bind(path)
    except OSError:
        listener.close()
        return []
    return [listener]


def main():
    number, lock, listeners = claim_display(int(sys.argv[1]))
    wayland_path = sys.argv[2]
    try:
        wayland = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        wayland.bind(wayland_path)
        listeners.append(wayland)
        for listener in listeners:
            listener.listen(16)
        print(number, flush=True)
        held = []
        while True:
            ready, _, _ = select.select([sys.stdin] + listeners, [], [])
            if sys.stdin in ready and not sys.stdin.buffer.read1(4096):
                return
            held += [listener.accept()[0] for listener in listeners if listener in ready]
    finally:
        os.unlink(lock)
        for listener in listeners:
            path = listener.getsockname()
            if isinstance(path, str) and path and os.path.exists(path):
                os.unlink(path)


if __name__ == "__main__":
    main()
