#pragma once
// A client library opened at run time: Qt's own platform plugins load the
// window systems' libraries the same way, and the game needs no link to them.
#include <dlfcn.h>

class RuntimeLibrary {
public:
    explicit RuntimeLibrary(const char* szName) : m_p(::dlopen(szName, RTLD_LAZY | RTLD_LOCAL)) {}
    ~RuntimeLibrary() {
        if (m_p) ::dlclose(m_p);
    }
    RuntimeLibrary(const RuntimeLibrary&) = delete;
    RuntimeLibrary& operator=(const RuntimeLibrary&) = delete;
    template <typename F>
    F* Function(const char* szName) const {
        return m_p ? reinterpret_cast<F*>(::dlsym(m_p, szName)) : nullptr;
    }

private:
    void* m_p;
};
