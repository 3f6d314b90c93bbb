// Two requests to an X display that a window manager or another program
// would make. "x_request close WINDOW-ID" asks the window to close as a
// window manager does (WM_DELETE_WINDOW of its protocols). "x_request
// primary" prints the text of the primary selection, asked from its owner:
// a round trip through that program, so what it prints is what the program
// holds after every key it has been sent.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int Close(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    return 0;
}

int PrintPrimary(Display* display) {
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom property = XInternAtom(display, "ORBWIRE_PRIMARY", False);
    XConvertSelection(display, XA_PRIMARY, XInternAtom(display, "UTF8_STRING", False), property, window,
                      CurrentTime);
    XEvent event{};
    do XNextEvent(display, &event);
    while (event.type != SelectionNotify);
    if (event.xselection.property == None) return 1;  // no owner, or it refused
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* text = nullptr;
    XGetWindowProperty(display, window, property, 0, 1 << 16, False, AnyPropertyType, &type, &format,
                       &count, &left, &text);
    if (text) std::fwrite(text, 1, count, stdout);
    XFree(text);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool bClose = argc == 3 && std::strcmp(argv[1], "close") == 0;
    const bool bPrimary = argc == 2 && std::strcmp(argv[1], "primary") == 0;
    if (!bClose && !bPrimary) {
        std::fprintf(stderr, "usage: x_request close WINDOW-ID | x_request primary\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 1;
    const int nStatus = bClose ? Close(display, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)))
                               : PrintPrimary(display);
    XCloseDisplay(display);
    return nStatus;
}
