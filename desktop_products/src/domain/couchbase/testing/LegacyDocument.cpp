/*
 * Encodes a JSON record as Fleece and wraps it in a tree of one live revision, using the
 * production writer, so tests get matching bytes.
 */
#include "domain/couchbase/testing/LegacyDocument.h"

#include "domain/couchbase/detail/Fleece.h"
#include "domain/couchbase/detail/RevisionTree.h"

namespace couchbase::testing {

std::string legacyDocumentBody(const QJsonObject& record, std::uint64_t sequence) {
  using detail::Revision;
  return detail::writeRevisionTree(
      {{"1-a", Revision::kNoParent, Revision::kLeaf | Revision::kHasBody, sequence,
        detail::encodeFleece(record)}});
}

}  // namespace couchbase::testing
