#pragma once

// Runs the program in the QApplication that main() created: fonts, icon, the main window and its
// start-up, then the event loop. Returns the exit code.
namespace shell {

int run();

} // namespace shell
