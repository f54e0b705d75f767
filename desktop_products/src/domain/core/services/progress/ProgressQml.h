#pragma once

namespace progress {

// Makes the progress bar (qrc:/qml/GlobalProgressBar.qml) loadable. It uses
// the types of "com.velmora.Style".
void initQmlResources();

}  // namespace progress
