/// An X server of a test's own, with no window manager, and the hand that works it.
#pragma once

#include <string>
#include <vector>

#include "program/process.hpp"

namespace support {

class VirtualScreen {
public:
    explicit VirtualScreen(int width = 800, int height = 664);
    ~VirtualScreen();

    /// For the environment of a program that should open its window here.
    const std::string& variable() const { return variable_; }

    /// Gives what xdotool printed.
    std::string xdotool(std::vector<std::string> arguments) const;
    /// Waits for the window titled "Pellora", and gives its id.
    std::string findWindow() const;
    /// Waits for a message box titled "Pellora", whose title xdotool cannot read, and gives its id. The
    /// game's window is no such box.
    std::string findMessageBox() const;
    /// Whether a window is shown at all.
    bool showsAnyWindow() const;
    void click(const std::string& window, int x, int y) const;
    /// Asks as a window manager's close button does.
    void close(const std::string& window) const;
    /// Whether the middle of the window shows anything but black.
    bool isPainted(const std::string& window) const;
    /// Waits until the middle of the screen does, or does not, to within a millisecond or so.
    void awaitPainted(bool painted) const;
    /// Tells the window that its picture was lost, as when another has passed over it.
    void expose(const std::string& window) const;

private:
    Process server_;
    std::string name_;
    std::string variable_;
};

}  // namespace support
