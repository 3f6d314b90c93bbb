/* A weston module that gives a headless compositor a seat with a pointer
 * and a keyboard and drives them from lines written to a FIFO, so a test
 * can play a Wayland client through the compositor's own input path:
 * the events reach the client as wl_pointer and wl_keyboard events, with
 * focus, activation and popups handled by the shell as for a real mouse.
 *
 * Load with: weston --modules=/path/seat-driver.so, SEAT_DRIVER_FIFO=path.
 * With SEAT_DRIVER_DECORATIONS=server the compositor also announces the
 * xdg-decoration manager and answers every window's decoration with the
 * server-side mode, as compositors that draw frames do (weston draws none:
 * the windows then have no frame at all).
 * Commands, one per line:
 *   move X Y           pointer to global (logical) coordinates
 *   button CODE 1|0    press or release a button (evdev code, 272 = left)
 *   key CODE 1|0       press or release a key (evdev code)
 *   windows APP_ID FILE  write "x y width height title" of every mapped
 *                        window with that app id to FILE, a line each,
 *                        top of the stack first
 */
#include <errno.h>
#include <fcntl.h>
#include <stdbool.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include <libweston/libweston.h>
#include <wayland-server.h>
/* weston 10's desktop API is a library of its own; newer ones (14 on
 * Debian 13) have it in libweston. */
#if __has_include(<libweston/desktop.h>)
#include <libweston/desktop.h>
#else
#include <libweston-desktop/libweston-desktop.h>
#endif

/* WESTON_HAS_COORDS, from the build: positions are weston_coord pairs of
 * doubles (weston 14), not the plain numbers of weston 10. */

/* Exported by libweston for its backends; the header that declares them is
 * not installed. */
void weston_seat_init(struct weston_seat* seat, struct weston_compositor* ec, const char* seat_name);
int weston_seat_init_pointer(struct weston_seat* seat);
int weston_seat_init_keyboard(struct weston_seat* seat, struct xkb_keymap* keymap);
#ifdef WESTON_HAS_COORDS
void notify_motion_absolute(struct weston_seat* seat, const struct timespec* time,
                            struct weston_coord_global pos);
#else
void notify_motion_absolute(struct weston_seat* seat, const struct timespec* time, double x, double y);
#endif
void notify_button(struct weston_seat* seat, const struct timespec* time, int32_t button,
                   enum wl_pointer_button_state state);
void notify_key(struct weston_seat* seat, const struct timespec* time, uint32_t key,
                enum wl_keyboard_key_state state, enum weston_key_state_update update_state);
void notify_pointer_frame(struct weston_seat* seat);

int wet_module_init(struct weston_compositor* compositor, int* argc, char* argv[]);

struct driver {
    struct weston_compositor* compositor;
    struct weston_seat seat;
    int fd;
    char line[4096];
    size_t used;
};

/* Where a view's surface lies in the compositor's space. */
static void view_position(struct weston_view* view, int* x, int* y) {
#ifdef WESTON_HAS_COORDS
    *x = (int)view->geometry.pos_offset.x;
    *y = (int)view->geometry.pos_offset.y;
#else
    *x = (int)view->geometry.x;
    *y = (int)view->geometry.y;
#endif
}

static void move_pointer(struct weston_seat* seat, const struct timespec* time, double x, double y) {
#ifdef WESTON_HAS_COORDS
    struct weston_coord_global pos = {.c = {.x = x, .y = y}};
    notify_motion_absolute(seat, time, pos);
#else
    notify_motion_absolute(seat, time, x, y);
#endif
}

static void write_windows(struct driver* d, const char* app_id, const char* path) {
    /* Written beside and renamed, so the reader never sees half a list. */
    char tmp[4200];
    snprintf(tmp, sizeof tmp, "%s.part", path);
    FILE* f = fopen(tmp, "w");
    if (!f) return;
    struct weston_view* view;
    wl_list_for_each(view, &d->compositor->view_list, link) {
        struct weston_surface* surface = view->surface;
        if (!weston_surface_is_desktop_surface(surface) || !weston_surface_is_mapped(surface)) continue;
        struct weston_desktop_surface* ds = weston_surface_get_desktop_surface(surface);
        const char* id = weston_desktop_surface_get_app_id(ds);
        if (!id || strcmp(id, app_id) != 0) continue;
        const char* title = weston_desktop_surface_get_title(ds);
        struct weston_geometry g = weston_desktop_surface_get_geometry(ds);
        int x, y;
        view_position(view, &x, &y);
        fprintf(f, "%d %d %d %d %s\n", x + g.x, y + g.y, g.width, g.height, title ? title : "");
    }
    fclose(f);
    rename(tmp, path);
}

/* xdg-decoration, version 1, written out here: the protocol's XML is not
 * installed with weston. An object argument left untyped is not checked. */
static const struct wl_interface toplevel_decoration_interface;
static const struct wl_interface* get_decoration_types[] = {&toplevel_decoration_interface, NULL};
static const struct wl_message manager_requests[] = {
    {"destroy", "", NULL},
    {"get_toplevel_decoration", "no", get_decoration_types},
};
static const struct wl_interface decoration_manager_interface = {
    "zxdg_decoration_manager_v1", 1, 2, manager_requests, 0, NULL,
};
static const struct wl_message decoration_requests[] = {
    {"destroy", "", NULL},
    {"set_mode", "u", NULL},
    {"unset_mode", "", NULL},
};
static const struct wl_interface* configure_types[] = {NULL};
static const struct wl_message decoration_events[] = {
    {"configure", "u", configure_types},
};
static const struct wl_interface toplevel_decoration_interface = {
    "zxdg_toplevel_decoration_v1", 1, 3, decoration_requests, 1, decoration_events,
};
enum { DECORATION_CONFIGURE = 0, MODE_SERVER_SIDE = 2 };

static void destroy_resource(struct wl_client* client, struct wl_resource* resource) {
    (void)client;
    wl_resource_destroy(resource);
}
/* Whatever the client asks for, the compositor decides: server side. */
static void set_mode(struct wl_client* client, struct wl_resource* resource, uint32_t mode) {
    (void)client;
    (void)mode;
    wl_resource_post_event(resource, DECORATION_CONFIGURE, (uint32_t)MODE_SERVER_SIDE);
}
static void unset_mode(struct wl_client* client, struct wl_resource* resource) {
    set_mode(client, resource, 0);
}
static const struct {
    void (*destroy)(struct wl_client*, struct wl_resource*);
    void (*set_mode)(struct wl_client*, struct wl_resource*, uint32_t);
    void (*unset_mode)(struct wl_client*, struct wl_resource*);
} decoration_impl = {destroy_resource, set_mode, unset_mode};

static void get_toplevel_decoration(struct wl_client* client, struct wl_resource* manager, uint32_t id,
                                    struct wl_resource* toplevel) {
    (void)toplevel;
    struct wl_resource* decoration =
        wl_resource_create(client, &toplevel_decoration_interface, wl_resource_get_version(manager), id);
    if (!decoration) {
        wl_client_post_no_memory(client);
        return;
    }
    wl_resource_set_implementation(decoration, &decoration_impl, NULL, NULL);
    set_mode(client, decoration, 0);
}
static const struct {
    void (*destroy)(struct wl_client*, struct wl_resource*);
    void (*get_toplevel_decoration)(struct wl_client*, struct wl_resource*, uint32_t, struct wl_resource*);
} manager_impl = {destroy_resource, get_toplevel_decoration};

static void bind_decoration_manager(struct wl_client* client, void* data, uint32_t version, uint32_t id) {
    (void)data;
    struct wl_resource* manager = wl_resource_create(client, &decoration_manager_interface, (int)version, id);
    if (!manager) {
        wl_client_post_no_memory(client);
        return;
    }
    wl_resource_set_implementation(manager, &manager_impl, NULL, NULL);
}

static void run_command(struct driver* d, char* cmd) {
    struct timespec now;
    weston_compositor_get_time(&now);
    double x, y;
    int code, down;
    char app_id[256], path[3800];
    if (sscanf(cmd, "move %lf %lf", &x, &y) == 2) {
        move_pointer(&d->seat, &now, x, y);
        notify_pointer_frame(&d->seat);
    } else if (sscanf(cmd, "button %d %d", &code, &down) == 2) {
        notify_button(&d->seat, &now, code,
                      down ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
        notify_pointer_frame(&d->seat);
    } else if (sscanf(cmd, "key %d %d", &code, &down) == 2) {
        notify_key(&d->seat, &now, (uint32_t)code,
                   down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED,
                   STATE_UPDATE_AUTOMATIC);
    } else if (sscanf(cmd, "windows %255s %3799s", app_id, path) == 2) {
        write_windows(d, app_id, path);
    } else {
        weston_log("seat-driver: unknown command '%s'\n", cmd);
    }
}

static int on_readable(int fd, uint32_t mask, void* data) {
    struct driver* d = data;
    (void)mask;
    for (;;) {
        ssize_t n = read(fd, d->line + d->used, sizeof d->line - 1 - d->used);
        if (n <= 0) break;
        d->used += (size_t)n;
        char* start = d->line;
        char* end;
        while ((end = memchr(start, '\n', d->used - (size_t)(start - d->line)))) {
            *end = '\0';
            run_command(d, start);
            start = end + 1;
        }
        d->used -= (size_t)(start - d->line);
        memmove(d->line, start, d->used);
        if (d->used == sizeof d->line - 1) d->used = 0; /* a line too long: dropped */
    }
    return 0;
}

int wet_module_init(struct weston_compositor* compositor, int* argc, char* argv[]) {
    (void)argc;
    (void)argv;
    const char* fifo = getenv("SEAT_DRIVER_FIFO");
    if (!fifo) {
        weston_log("seat-driver: SEAT_DRIVER_FIFO is not set\n");
        return -1;
    }
    struct driver* d = calloc(1, sizeof *d);
    if (!d) return -1;
    d->compositor = compositor;
    /* Opened for writing too, so the FIFO never reads as closed between
     * the test's writes. */
    d->fd = open(fifo, O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (d->fd < 0) {
        weston_log("seat-driver: cannot open %s: %s\n", fifo, strerror(errno));
        free(d);
        return -1;
    }
    weston_seat_init(&d->seat, compositor, "default");
    weston_seat_init_pointer(&d->seat);
    weston_seat_init_keyboard(&d->seat, NULL);
    wl_event_loop_add_fd(wl_display_get_event_loop(compositor->wl_display), d->fd,
                         WL_EVENT_READABLE, on_readable, d);
    const char* decorations = getenv("SEAT_DRIVER_DECORATIONS");
    if (decorations && strcmp(decorations, "server") == 0 &&
        !wl_global_create(compositor->wl_display, &decoration_manager_interface, 1, d, bind_decoration_manager)) {
        weston_log("seat-driver: cannot announce the decoration manager\n");
        return -1;
    }
    weston_log("seat-driver: reading %s\n", fifo);
    return 0;
}
