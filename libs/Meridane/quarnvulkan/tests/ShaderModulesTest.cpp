/*
 * Checks the embedded SPIR-V programs from two sides. The table test needs no device: it runs the
 * bytes of each expected program through summarise and compares the header words, the entry point
 * and one capability with a fixed list. The cache test takes the device context from its fixture
 * and asks a ShaderModuleCache for modules by the same file names. Both rely on exact names, so
 * renaming a program means changing this file too.
 */
#include "Meridane/quarnvulkan/include/quarnvulkan/ShaderModules.h"

#include "Meridane/quarnvulkan/testing/VulkanTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>

namespace quarn::vulkan {
namespace {

using testing::VulkanTest;

// What a test reads from a SPIR-V module: header words, entry points and capabilities.
struct SpirvSummary {
  std::uint32_t magic = 0;
  std::uint32_t version = 0;
  std::vector<std::pair<std::uint32_t, std::string>> entryPoints;  // execution model, name
  std::set<std::uint32_t> capabilities;
};

// Copies the bytes into 32-bit words, skips the five header words and steps from instruction to
// instruction by the length each one states. A remainder of one to three bytes is dropped, and
// input of fewer than two words throws std::out_of_range from at().
SpirvSummary summarise(std::vector<std::uint8_t> const& bytes) {
  std::vector<std::uint32_t> words(bytes.size() / 4);
  // Copying avoids reading words through a byte pointer that may be misaligned. The words take the
  // byte order of the host.
  std::memcpy(words.data(), bytes.data(), words.size() * 4);
  SpirvSummary summary;
  summary.magic = words.at(0);
  summary.version = words.at(1);
  constexpr std::uint32_t kOpCapability = 17;
  constexpr std::uint32_t kOpEntryPoint = 15;
  for (std::size_t i = 5; i < words.size();) {
    // The first word of an instruction packs its length above its opcode: 0x00020011 is two words
    // long with opcode 17, a capability.
    const std::uint32_t count = words[i] >> 16;
    const std::uint32_t opcode = words[i] & 0xFFFF;
    // A length of 0 would keep the loop on the same word for ever, and one past the end would let
    // the reads below leave the vector.
    if (count == 0 || i + count > words.size()) {
      ADD_FAILURE() << "malformed instruction at word " << i;
      break;
    }
    if (opcode == kOpCapability) summary.capabilities.insert(words[i + 1]);
    if (opcode == kOpEntryPoint) {
      // The name starts in the fourth word, after the execution model and the id of the function,
      // and ends with a null byte.
      summary.entryPoints.emplace_back(words[i + 1], reinterpret_cast<const char*>(&words[i + 3]));
    }
    i += count;
  }
  return summary;
}

TEST(EmbeddedShaderModules, holdTheThirteenProgramsAsValidSpirvWithOneMainEach) {
  constexpr std::uint32_t kVertex = 0, kFragment = 4, kCompute = 5;
  const std::map<std::string, std::uint32_t> expected = {{"blend.vert.spv", kVertex},
                                                         {"blend.deghost.frag.spv", kFragment},
                                                         {"blend.frag.spv", kFragment},
                                                         {"blend.full.frag.spv", kFragment},
                                                         {"map.vert.spv", kVertex},
                                                         {"map.dsm.frag.spv", kFragment},
                                                         {"map.dsm.occ.frag.spv", kFragment},
                                                         {"matching.comp.spv", kCompute},
                                                         {"occlusion_pyramid.comp.spv", kCompute},
                                                         {"sample.vert.spv", kVertex},
                                                         {"sample.frag.spv", kFragment},
                                                         {"mesh.vert.spv", kVertex},
                                                         {"map.mesh.frag.spv", kFragment}};
  ShaderModuleTable const& table = embeddedShaderModules();
  // Equal sizes together with the lookup of each expected name rule out an extra program in the
  // table.
  ASSERT_EQ(table.size(), expected.size());
  constexpr std::uint32_t kDynamicInputAttachmentIndexing = 5303;
  for (auto const& [name, model] : expected) {
    SCOPED_TRACE(name);
    ASSERT_EQ(table.count(name), 1u);
    std::vector<std::uint8_t> const& code = table.at(name);
    // Checked first because summarise would silently drop a partial word.
    ASSERT_EQ(code.size() % 4, 0u);
    const SpirvSummary summary = summarise(code);
    EXPECT_EQ(summary.magic, 0x07230203u);
    EXPECT_EQ(summary.version, 0x00010000u) << "SPIR-V 1.0 for Vulkan 1.0";
    ASSERT_EQ(summary.entryPoints.size(), 1u);
    EXPECT_EQ(summary.entryPoints[0].first, model);
    EXPECT_EQ(summary.entryPoints[0].second, "main");
    EXPECT_EQ(summary.capabilities.count(kDynamicInputAttachmentIndexing),
              name == "blend.deghost.frag.spv" ? 1u : 0u);
  }
}

class ShaderModuleCacheTest : public VulkanTest {};

TEST_F(ShaderModuleCacheTest, createsEachModuleOnceAndRefusesUnknownNames) {
  ShaderModuleCache cache;
  const vk::ShaderModule first = cache.getShaderModule(base(), "map.vert.spv");
  EXPECT_TRUE(first);
  EXPECT_EQ(cache.getShaderModule(base(), "map.vert.spv"), first);
  EXPECT_NE(cache.getShaderModule(base(), "sample.vert.spv"), first);
  // The second attempt shows that a refused name leaves nothing behind in the cache that a later
  // call could return.
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    EXPECT_THROW(cache.getShaderModule(base(), "map.vert"), std::out_of_range);
  }
}

}  // namespace
}  // namespace quarn::vulkan
