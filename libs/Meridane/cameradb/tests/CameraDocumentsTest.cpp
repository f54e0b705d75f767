/*
 * Checks the built-in camera documents: the full XML must equal the data file on disk, the empty
 * template must keep its exact text, and a parse of the full XML must find the expected version,
 * cameras, rigs and mappings. The version and the counts are written out here, so a change of the
 * data file has to change them too.
 */
#include "Meridane/cameradb/include/cameradb/CameraDocuments.h"

#include <gtest/gtest.h>
#include <rapidxml/rapidxml.hpp>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace quarn::cameradb {
namespace {

using Node = rapidxml::xml_node<char>;

std::size_t countChildren(const Node* parent, const char* name) {
  std::size_t n = 0;
  for (const Node* c = parent->first_node(name); c != nullptr; c = c->next_sibling(name)) ++n;
  return n;
}

TEST(CameraDocuments, builtInTextIsTheDataFileByteForByte) {
  std::ifstream file(QUARN_CAMERADB_XML, std::ios::binary);
  const std::string expected((std::istreambuf_iterator<char>(file)), {});
  // A file that could not be opened reads as empty text, so this stops the test before the
  // comparison.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(getFullXMLstr(), expected);
}

TEST(CameraDocuments, emptyTemplateIsTheFixedText) {
  EXPECT_EQ(getEmptyXMLstr(),
            "<cameraModelDB><cameras></cameras><mappings></mappings></cameraModelDB>");
  EXPECT_EQ(getEmptyXMLstr().size(), 71u);
}

TEST(CameraDocuments, builtInDocumentHoldsItsEntries) {
  std::string text = getFullXMLstr();
  std::vector<char> buffer(text.begin(), text.end());
  // rapidxml parses in place and needs a writable, zero-terminated buffer; the nodes point into
  // it, so it must outlive them.
  buffer.push_back('\0');
  rapidxml::xml_document<char> doc;
  doc.parse<rapidxml::parse_default>(buffer.data());
  const Node* root = doc.first_node("cameraModelDB");
  ASSERT_NE(root, nullptr);
  EXPECT_STREQ(root->first_node("version")->value(), "19");
  const Node* cameras = root->first_node("cameras");
  EXPECT_EQ(countChildren(cameras, "camera"), 55u);
  EXPECT_EQ(countChildren(root->first_node("rigs"), "rig"), 2u);
  EXPECT_EQ(countChildren(root->first_node("mappings"), "mapping"), 5u);
  std::set<std::string> names;
  for (const Node* c = cameras->first_node("camera"); c != nullptr; c = c->next_sibling("camera")) {
    // insert returns false in second for a name already in the set, so a duplicate camera name
    // fails here.
    EXPECT_TRUE(names.insert(c->first_attribute("name")->value()).second);
    EXPECT_NE(c->first_node("bandConfig"), nullptr);
  }
}

}  // namespace
}  // namespace quarn::cameradb
