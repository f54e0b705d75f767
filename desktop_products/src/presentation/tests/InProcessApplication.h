#pragma once

// What the programs that run an edition's real window in process prepare
// before start-up: the cloud test server's authority among the trusted
// ones, and the survey's orthomosaic as a processed one looks.

#include <QString>

namespace presentation::testing {

// Makes the cloud client, which trusts the compiled-in authorities alone,
// trust `certificate` too: it is mounted among them as a resource file
// (compiled by rcc into `folder`) before the client first reads them.
// Answers what went wrong, empty when it is mounted.
QString trustTestAuthority(const QString& certificate, const QString& folder);

// The preview's white surround made transparent, as a processed
// orthomosaic's collar is: its alpha band then holds the footprint alone.
bool maskWhiteCollar(const QString& orthomosaic);

}  // namespace presentation::testing
