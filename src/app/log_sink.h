#pragma once
// The program's log, through spdlog in a file of its own so that main.cpp builds quickly.

// Sends the runtime's log to standard error (standard output carries what was asked for: the state
// dump): warnings and errors, and with `verbose` the details too.
void logToStandardError(bool verbose);
