/*
 * Empties a share's state, wiping the credentials first, while their memory can still be reached.
 */
#include "domain/sharetocloud/services/ShareableProject.h"

void ShareableProject::clear() {
  m_cloudData.multipartCredentials.wipe();
  m_cloudData = cloud::entities::ShareableProjectData();
  m_orthoLayerFilePath.clear();
  m_indexLayerFilePath.clear();
  m_dsmLayerFilePath.clear();
  m_startTime = QDateTime();
}
