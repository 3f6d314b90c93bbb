/*
 * Settles through the environment which buses the process will use. When no session bus is found,
 * the accessibility bus's address is first read from the X server, over a short connection of its
 * own through libxcb, and stored in AT_SPI_BUS_ADDRESS. Then the session bus address is set to one
 * that cannot connect, whether or not the first step found anything.
 */
#include "session_bus.h"

#include <QByteArray>
#include <QFileInfo>
#include <QtGlobal>

#include <cstdlib>

#include "display_check.h"
#include "runtime_library.h"

namespace {

// An address libdbus cannot use: the connection fails at once, quietly,
// where an unset one would autolaunch.
constexpr const char* kNoBus = "disabled:";

bool HasSessionBus() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
    // The user bus libdbus takes when no address is given.
    const QString strRuntime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // A relative folder does not count, and the socket's file only has to exist: nothing connects
    // to it here.
    return strRuntime.startsWith(QLatin1Char('/')) && QFileInfo(strRuntime + QLatin1String("/bus")).exists();
}

// The AT_SPI_BUS property of the display's screen's root window, or nothing.
QByteArray PublishedAccessibilityBus() {
    // A server that takes connections and never answers would hold the
    // start: only one that answered the display check is asked.
    const QByteArray display = AnsweringX11Display();
    if (display.isEmpty()) return {};
    const RuntimeLibrary xcb("libxcb.so.1");
    // These types repeat libxcb's binary layout, as its headers are not used: field order and
    // sizes must match the library's. Screen holds only the first field of a longer struct, so
    // step through screens with xcb_screen_next, never by pointer arithmetic.
    struct InternCookie { unsigned int n; };
    struct PropertyCookie { unsigned int n; };
    struct AtomReply { unsigned char type, pad; unsigned short seq; unsigned int length, atom; };
    struct Screen { unsigned int root; };
    struct ScreenIterator { Screen* data; int rem; int index; };
    auto* pConnect = xcb.Function<void*(const char*, int*)>("xcb_connect");
    auto* pHasError = xcb.Function<int(void*)>("xcb_connection_has_error");
    auto* pDisconnect = xcb.Function<void(void*)>("xcb_disconnect");
    auto* pIntern = xcb.Function<InternCookie(void*, unsigned char, unsigned short, const char*)>("xcb_intern_atom");
    auto* pInternReply = xcb.Function<AtomReply*(void*, InternCookie, void**)>("xcb_intern_atom_reply");
    auto* pSetup = xcb.Function<const void*(void*)>("xcb_get_setup");
    auto* pRoots = xcb.Function<ScreenIterator(const void*)>("xcb_setup_roots_iterator");
    auto* pNext = xcb.Function<void(ScreenIterator*)>("xcb_screen_next");
    auto* pGet = xcb.Function<PropertyCookie(void*, unsigned char, unsigned int, unsigned int, unsigned int,
                                             unsigned int, unsigned int)>("xcb_get_property");
    auto* pGetReply = xcb.Function<void*(void*, PropertyCookie, void**)>("xcb_get_property_reply");
    auto* pValue = xcb.Function<void*(const void*)>("xcb_get_property_value");
    auto* pLength = xcb.Function<int(const void*)>("xcb_get_property_value_length");
    // A library that did not open gives null for each function, so that case ends here too.
    if (!pConnect || !pHasError || !pDisconnect || !pIntern || !pInternReply || !pSetup || !pRoots || !pNext ||
        !pGet || !pGetReply || !pValue || !pLength)
        return {};
    int nScreen = 0;
    void* pConnection = pConnect(display.constData(), &nScreen);
    QByteArray address;
    if (pConnection && pHasError(pConnection) == 0) {
        ScreenIterator screens = pRoots(pSetup(pConnection));
        // The display's name picks the screen: ":0.1" sets nScreen to 1 and moves on once. If the
        // screens run out, rem is 0 and the property is not asked for.
        for (int i = 0; i < nScreen && screens.rem > 0; ++i) pNext(&screens);
        // The 1 asks for the atom only if it exists already, so a server without it answers atom
        // 0; 10 is the length of the name.
        AtomReply* pAtom = pInternReply(pConnection, pIntern(pConnection, 1, 10, "AT_SPI_BUS"), nullptr);
        if (pAtom && pAtom->atom && screens.rem > 0) {
            constexpr unsigned int kString = 31;  // XCB_ATOM_STRING
            // The length counts units of four bytes, so up to 4096 bytes are read. The 0 after the
            // connection leaves the property in place.
            void* pReply = pGetReply(pConnection, pGet(pConnection, 0, screens.data->root, pAtom->atom, kString, 0, 1024), nullptr);
            if (pReply) {
                // The value lies inside the reply, so it is copied before the reply is freed.
                address = QByteArray(static_cast<const char*>(pValue(pReply)), pLength(pReply));
                std::free(pReply);
            }
        }
        std::free(pAtom);
    }
    // A connection that failed is still an object to be released, hence no error test here.
    if (pConnection) pDisconnect(pConnection);
    return address;
}

}  // namespace

void StartNoSessionBus() {
    if (HasSessionBus()) return;
    const bool bReaderWanted = qEnvironmentVariable("NO_AT_BRIDGE") != QLatin1String("1");
    if (bReaderWanted && qEnvironmentVariableIsEmpty("AT_SPI_BUS_ADDRESS")) {
        const QByteArray address = PublishedAccessibilityBus();
        if (!address.isEmpty()) qputenv("AT_SPI_BUS_ADDRESS", address);
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", kNoBus);
}
