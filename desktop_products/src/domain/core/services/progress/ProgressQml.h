#pragma once

namespace progress {

// Makes the progress bar (qrc:/qml/GlobalProgressBar.qml) loadable and its
// backend known to QML as "ProgressBackend". The bar uses the types of
// "com.velmora.Style".
void registerQmlTypes();

}  // namespace progress
