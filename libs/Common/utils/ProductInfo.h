#pragma once

#include <string>

// The application's name and version text, for library code that must name
// the software producing something. Set once during start-up, before other
// threads read them (no lock).
namespace quarn::product_info {

// Initially "VelmoraOstrel".
void setApplicationName(const std::string& name);
std::string getApplicationName();

// Initially "00.00.00+0 (0000000)".
void setFormattedVersionString(const std::string& version);
std::string getFormattedVersionString();

}  // namespace quarn::product_info
