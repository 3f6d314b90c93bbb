#!/usr/bin/env python3
"""Display servers that take connections and never answer.

Usage: mute_server.py FIRST_DISPLAY WAYLAND_SOCKET_PATH

Claims the first free X display number from FIRST_DISPLAY on (its lock file,
as X servers keep them, and the abstract socket libxcb tries first on Linux,
so nothing is made under /tmp/.X11-unix), listens on the Wayland socket path,
prints the display number and then holds every connection open without a
word. Ends, removing what it made, when its standard input closes.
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
        return number, lock, listener
    sys.exit("no free X display number")


def main():
    number, lock, x11 = claim_display(int(sys.argv[1]))
    wayland_path = sys.argv[2]
    try:
        wayland = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        wayland.bind(wayland_path)
        for listener in (x11, wayland):
            listener.listen(16)
        print(number, flush=True)
        held = []
        while True:
            ready, _, _ = select.select([sys.stdin, x11, wayland], [], [])
            if sys.stdin in ready and not sys.stdin.buffer.read1(4096):
                return
            for listener in (x11, wayland):
                if listener in ready:
                    held.append(listener.accept()[0])
    finally:
        os.unlink(lock)
        if os.path.exists(wayland_path):
            os.unlink(wayland_path)


if __name__ == "__main__":
    main()
