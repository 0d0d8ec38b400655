#pragma once
// Finding another program's top-level window on the X display, for the benchmarks that watch it from outside.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <string>

// The viewable top-level window of that name, or 0.
inline Window FindWindow(Display* display, const std::string& name) {
    Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (!XQueryTree(display, root, &root, &parent, &children, &count)) return 0;
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        char* title = nullptr;
        if (XFetchName(display, children[i], &title) && title != nullptr) {
            XWindowAttributes attributes{};
            if (name == title && XGetWindowAttributes(display, children[i], &attributes) &&
                attributes.map_state == IsViewable)
                found = children[i];
            XFree(title);
        }
    }
    if (children) XFree(children);
    return found;
}

inline int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }  // the window may go away between calls
