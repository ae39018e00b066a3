/// Whether the texts on screen are in the device's language.
#pragma once

#include <string>
#include <vector>

namespace support {

class Harness;

/// One sentence for each text, paragraph or line on screen that is English where the device speaks another
/// language: a text of the English string table, of the system's English sheets, or of what the services
/// answer an English player, which this device's table, sheets or services say differently. Names, numbers
/// and whatever every language writes alike pass.
std::vector<std::string> wrongLanguageFaults(Harness& harness);

}  // namespace support
