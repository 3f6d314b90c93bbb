#pragma once
// Finding an EGL display that works without any window system.
#include <EGL/egl.h>
#include <string>

// The name of an EGL error code, e.g. "EGL_BAD_MATCH".
std::string EglErrorName(EGLint nError);

// Whether the space-separated extension list names pszName (a null list
// names nothing).
bool HasExtension(const char* pszList, const char* pszName);

// Opens and initialises the first display that answers, in this order:
// Mesa's surfaceless platform, the first usable EGL device, the default
// display. EGL_NO_DISPLAY when none does, with the last failure in strWhy.
EGLDisplay OpenHeadlessDisplay(std::string& strWhy);
