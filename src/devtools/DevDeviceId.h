#pragma once
// The developer options on the device id of the data folder: store one (--dev-device-id), print
// the stored one (--dev-print-device-id), so that a script can replay the road of a known player.
#include <string>

// Stores the id when it is not empty, then prints the stored id (or that none is stored) on
// stdout. Returns the exit code: 0, or 1 with a line on stderr when the project configuration
// does not load or the stored id does not decipher.
int RunDevDeviceId(const std::string& newId);
