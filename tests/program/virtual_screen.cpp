/*
 * Runs an Xvfb server for as long as the object lives and works it from two sides. xdotool, run as
 * a child process with DISPLAY set, searches by title and moves the pointer, while short-lived
 * Xlib connections list windows, read pixels and send events. Window ids travel as decimal
 * strings, so what a find method gives can go straight into click, close, isPainted or expose. The
 * constructor has to learn the display's number before anything can connect.
 */
#include "program/virtual_screen.hpp"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <memory>
#include <stdexcept>
#include <vector>

namespace support {
namespace {

using namespace std::chrono_literals;

std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

auto connectTo(const std::string& name) {
    // The deleter closes the connection when the caller's scope ends, and is not run for a null
    // pointer, so the throw below closes nothing.
    std::unique_ptr<Display, decltype(&XCloseDisplay)> connection(XOpenDisplay(name.c_str()), XCloseDisplay);
    if (!connection) throw std::runtime_error("Cannot reach the display " + name);
    return connection;
}

bool middleIsPainted(Display* connection, Window window) {
    XWindowAttributes shape{};
    XGetWindowAttributes(connection, window, &shape);
    XImage* image =
        XGetImage(connection, window, shape.width / 2, shape.height / 2, 1, 1, AllPlanes, ZPixmap);
    // The mask keeps the low 24 bits, which hold the colour, so a pixel of 0xff000000 still counts
    // as black.
    const bool painted = (XGetPixel(image, 0, 0) & 0xffffffU) != 0;
    XDestroyImage(image);
    return painted;
}

/// The shown windows at the top of the screen.
std::vector<Window> shownWindows(Display* connection) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    std::vector<Window> shown;
    if (XQueryTree(connection, XDefaultRootWindow(connection), &root, &parent, &children, &count) == 0)
        return shown;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(connection, children[i], &attributes) != 0 &&
            attributes.map_state == IsViewable) {
            shown.push_back(children[i]);
        }
    }
    XFree(children);
    return shown;
}

std::string titleOf(Display* connection, Window window) {
    XTextProperty property{};
    const Atom name = XInternAtom(connection, "_NET_WM_NAME", False);
    if (XGetTextProperty(connection, window, &property, name) == 0 || property.value == nullptr) return "";
    std::string title(reinterpret_cast<const char*>(property.value), property.nitems);
    XFree(property.value);
    return title;
}

bool isDialog(Display* connection, Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* value = nullptr;
    const Atom windowType = XInternAtom(connection, "_NET_WM_WINDOW_TYPE", False);
    // Asks for one item at most, so only the first type that the window lists counts. A window
    // without the property also gives Success, which is why the value and the count are looked at
    // too.
    if (XGetWindowProperty(connection, window, windowType, 0, 1, False, XA_ATOM, &type, &format, &count,
                           &left, &value) != Success ||
        value == nullptr) {
        return false;
    }
    // Xlib hands over items of format 32 as longs, the size of an Atom, whatever their size on the
    // wire.
    const bool dialog = count == 1 && *reinterpret_cast<Atom*>(value) ==
                                          XInternAtom(connection, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    XFree(value);
    return dialog;
}

}  // namespace

VirtualScreen::VirtualScreen(int width, int height)
    : server_({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
               std::to_string(width) + "x" + std::to_string(height) + "x24"}) {
    // With -displayfd 1 the server picks a free number and prints it once it is ready: "99\n"
    // makes the name ":99" and the variable "DISPLAY=:99". Connections here come and go, and
    // without -noreset the server would reset itself whenever the last one closed.
    if (!server_.waitForOutput("\n")) throw std::runtime_error("Xvfb did not start: " + server_.errors());
    name_ = ":" + firstLine(server_.output());
    variable_ = "DISPLAY=" + name_;
}

VirtualScreen::~VirtualScreen() {
    server_.signal(SIGTERM);
    server_.wait();
}

std::string VirtualScreen::xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    Process tool(arguments, {variable_});
    // After the insertion arguments[1] is the caller's first word, so the list must not be empty.
    if (tool.wait() != 0) throw std::runtime_error("xdotool " + arguments[1] + " failed: " + tool.errors());
    return tool.output();
}

std::string VirtualScreen::findWindow() const {
    return firstLine(xdotool({"search", "--sync", "--onlyvisible", "--name", "^Pellora$"}));
}

std::string VirtualScreen::findMessageBox() const {
    const auto connection = connectTo(name_);
    Window found = 0;
    const bool shown = eventually([&] {
        for (const Window window : shownWindows(connection.get())) {
            // The title alone would also match the game's window. The search goes on after a
            // match, and since XQueryTree lists windows from the bottom up, the topmost box wins.
            if (titleOf(connection.get(), window) == "Pellora" && isDialog(connection.get(), window))
                found = window;
        }
        return found != 0;
    });
    if (!shown) throw std::runtime_error("No message box came up");
    return std::to_string(found);
}

bool VirtualScreen::showsAnyWindow() const {
    return !shownWindows(connectTo(name_).get()).empty();
}

void VirtualScreen::click(const std::string& window, int x, int y) const {
    // Both commands go in one run, so the click follows the move directly. The position counts
    // from the window's corner.
    xdotool({"mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"});
}

void VirtualScreen::close(const std::string& window) const {
    const auto connection = connectTo(name_);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::stoul(window);
    event.xclient.message_type = XInternAtom(connection.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection.get(), "WM_DELETE_WINDOW", False));
    // With no event mask the message goes to the client that created the window, which may then
    // close it or not. Closing the connection on return sends out what is still buffered.
    XSendEvent(connection.get(), event.xclient.window, False, NoEventMask, &event);
}

bool VirtualScreen::isPainted(const std::string& window) const {
    return middleIsPainted(connectTo(name_).get(), std::stoul(window));
}

void VirtualScreen::awaitPainted(bool painted) const {
    const auto connection = connectTo(name_);
    const Window screen = XDefaultRootWindow(connection.get());
    // An image of the root window includes the windows that lie over it, so no window id is
    // needed. One connection serves all the tries, which keeps them quick enough for the 1ms
    // interval.
    if (!eventually([&] { return middleIsPainted(connection.get(), screen) == painted; }, 1ms)) {
        throw std::runtime_error("The screen did not change");
    }
}

void VirtualScreen::expose(const std::string& window) const {
    const auto connection = connectTo(name_);
    XEvent event{};
    event.xexpose.type = Expose;
    event.xexpose.window = std::stoul(window);
    // Only clients that asked for exposure events on this window get it. The count stays 0, which
    // means that no further ones follow.
    XSendEvent(connection.get(), event.xexpose.window, False, ExposureMask, &event);
}

}  // namespace support
